/*
 * Checks which addresses the link opener hands to the host and what it traces for each decision.
 * The fixture installs a handler that only collects addresses, so the tests open nothing on the
 * machine, and they compare that list with the lines counted in the trace. An accepted address
 * must reach the handler unchanged, while a refused one must leave a warning and go no further.
 */
#include "engine/device/LinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

class LinkOpenerTest : public ::testing::Test {
protected:
    LinkOpenerTest() : opener(world.AddModule<engine::LinkOpener>(world.GetTrace(), world.Log())) {
        // The handler captures the fixture and runs only when a test opens an address, by which
        // time the list has been constructed.
        opener.SetHandler([this](const std::string& address) { handed.push_back(address); });
    }

    [[nodiscard]] std::size_t TraceCount(std::string_view text) {
        std::size_t count = 0;
        for (const std::string& line : world.GetTrace().Lines()) {
            // Counts lines that contain the text, not occurrences, so a line that holds it twice
            // counts once.
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    engine::TypeRegistry types;
    engine::World world{types, 1};
    engine::LinkOpener& opener;
    std::vector<std::string> handed;
};

TEST_F(LinkOpenerTest, OpensWebAddressesAndHandsThemToTheHostAsTheyAre) {
    const std::vector<std::string> addresses = {"https://example.org/tiptoe?x=1#top", "http://example.org",
                                                "HTTPS://Example.org"};
    for (const std::string& address : addresses) {
        EXPECT_TRUE(opener.Open(address)) << address;
        EXPECT_EQ(TraceCount("device open \"" + address + "\""), 1u) << address;
    }
    // The scheme is accepted in capitals, yet the spelling must arrive as it was given, and in the
    // order of the calls.
    EXPECT_EQ(handed, addresses);
    EXPECT_EQ(TraceCount("warning"), 0u);
}

TEST_F(LinkOpenerTest, RefusesEverythingElseWithAWarningAndOpensNothing) {
    // Covers missing and foreign schemes, missing slashes or host, and spaces, quotes and control
    // characters. The last entry gives its length, 20 characters plus the null and the x, because
    // a plain literal would end at the null and leave an acceptable address.
    const std::vector<std::string> refused = {
        "",
        "example.org",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.org",
        "ftp://example.org",
        "https:example.org",
        "https://",
        "https:///path",
        " https://example.org",
        "https://example.org/a b",
        "https://example.org/\"; rm -rf ~",
        "https://example.org/\n",
        std::string("https://example.org/\0x", 22),
    };
    for (const std::string& address : refused) {
        EXPECT_FALSE(opener.Open(address)) << address;
        EXPECT_FALSE(engine::LinkOpener::Problem(address).empty()) << address;
    }
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(TraceCount("device open"), 0u);
    // One warning for each refused address, the empty one included.
    EXPECT_EQ(TraceCount("warning link \""), refused.size());
}

}  // namespace

/*
 * Checks that the quality module accepts only levels 0 and 1, keeps its level on any other value
 * tried, and traces one line for each real change or refusal. The cases run through a single
 * module, and the traced messages are compared in order afterwards.
 */
#include "engine/device/QualitySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Each line's words from the channel on, without the time.
std::vector<std::string> Messages(engine::World& world) {
    std::vector<std::string> messages;
    for (const std::string& line : world.GetTrace().Lines()) {
        // Skips leading spaces, then the time, then the spaces after it: "  0.50 device quality 0"
        // becomes "device quality 0". It works whatever the width of the time.
        messages.push_back(
            line.substr(line.find_first_not_of(' ', line.find(' ', line.find_first_not_of(' ')))));
    }
    return messages;
}

TEST(QualitySettingsTest, KeepsTheLevelOnValuesOutsideLowAndNormal) {
    engine::TypeRegistry types;
    engine::World world{types, 1};
    auto& quality = world.AddModule<engine::QualitySettings>(world.GetTrace(), world.Log());
    EXPECT_EQ(quality.Level(), engine::QualitySettings::Normal);

    struct Case {
        int level;
        bool accepted;
        int after;
    };
    // Each expected level depends on the cases before it, so their order matters. The first write
    // repeats the starting level and the fifth repeats 0; those two trace nothing, which leaves
    // four messages from six writes.
    for (const Case& c : {Case{1, true, 1}, Case{0, true, 0}, Case{2, false, 0}, Case{-1, false, 0},
                          Case{0, true, 0}, Case{1, true, 1}}) {
        EXPECT_EQ(quality.SetLevel(c.level), c.accepted) << c.level;
        EXPECT_EQ(quality.Level(), c.after) << c.level;
    }

    const std::vector<std::string> messages = Messages(world);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "device quality 0");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(messages[1].rfind("warning graphics quality level 2 does not exist", 0), 0u) << messages[1];
    EXPECT_EQ(messages[2].rfind("warning graphics quality level -1 does not exist", 0), 0u) << messages[2];
    EXPECT_EQ(messages[3], "device quality 1") << "a set to the current level traces nothing";
}

}  // namespace

/*
 * Runs a world holding an AudioSystem module and checks its named decibel parameters through
 * return values and through the text trace. The fixture exposes two parameters, the tests set and
 * read them, and the helper filters the world's trace down to one channel so that exact messages
 * can be compared. Accepted sets appear on the "audio" channel and refused ones on "error".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

using Strings = std::vector<std::string>;

namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() {
        audio.ExposeParameter("Music");
        audio.ExposeParameter("Sounds", -10.f);
    }
    /// The messages of one channel, without time stamps.
    Strings Lines(std::string_view channel) {
        Strings result;
        // The trailing space makes the tag match a whole channel word, so a longer channel name
        // with the same beginning is not picked up.
        const std::string tag = std::string(channel) + " ";
        for (const std::string& line : world.GetTrace().Lines()) {
            const auto at = line.find(' ', line.find_first_not_of(' ')) + 1;  // after the time stamp
            if (line.compare(at, tag.size(), tag) == 0) {
                result.push_back(line.substr(at + tag.size()));
            }
        }
        return result;
    }

    // Members initialise in this order: the registry before the world that is built with it, and
    // the world before the module reference the constructor body uses.
    engine::TypeRegistry types;
    engine::World world{types, 7};
    engine::AudioSystem& audio = world.AddModule<engine::AudioSystem>(world);
};

TEST_F(AudioMixerTest, ExposedParametersStartAtTheirValueAndEverySetIsTraced) {
    EXPECT_EQ(audio.GetFloat("Music"), 0.f);
    EXPECT_EQ(audio.GetFloat("Sounds"), -10.f);
    audio.ExposeParameter("Sounds", 5.f);
    EXPECT_EQ(audio.GetFloat("Sounds"), -10.f) << "exposing again keeps the value";

    EXPECT_TRUE(audio.SetFloat("Music", -80.f));
    // Setting the value it already has still succeeds and writes a second identical line; the
    // expected list also shows that exposing writes none.
    EXPECT_TRUE(audio.SetFloat("Music", -80.f));
    EXPECT_TRUE(audio.SetFloat("Sounds", 0.f));
    EXPECT_EQ(audio.GetFloat("Music"), -80.f);
    EXPECT_EQ(Lines("audio"),
              (Strings{"mixer \"Music\" -80.0 dB", "mixer \"Music\" -80.0 dB", "mixer \"Sounds\" 0.0 dB"}));
}

TEST_F(AudioMixerTest, UnknownNamesAndNonFiniteValuesAreRefusedWithAClearError) {
    EXPECT_FALSE(audio.SetFloat("music", -80.f));
    EXPECT_FALSE(audio.SetFloat("Music", NAN));
    // Reading an unknown name yields an empty optional and logs nothing, as the count of two
    // errors below confirms.
    EXPECT_EQ(audio.GetFloat("music"), std::nullopt);
    EXPECT_EQ(audio.GetFloat("Music"), 0.f);
    EXPECT_TRUE(Lines("audio").empty());
    const Strings errors = Lines("error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "audio mixer SetFloat: no exposed parameter \"music\" (exposed: \"Music\", \"Sounds\"); check "
              "the name or expose it with AudioSystem::ExposeParameter");
    EXPECT_NE(errors[1].find("\"Music\" was given a non-finite value"), std::string::npos) << errors[1];
}

}  // namespace

/*
 * Drives AudioSource components by stepping a world in fixed frames and compares their state and
 * trace lines with hand-computed times. A source's playback moves only when the world steps and an
 * AudioSystem module is present, so the tests alternate calls on the source with batches of
 * frames. Main clip and one-shots are tracked separately but share the listener pause and the
 * "audio" trace channel. Parameterised suites cover frame rates, time scales and refused input,
 * and the last tests cover a world without the system and the registered type names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

using Strings = std::vector<std::string>;

namespace {

constexpr float Frame = 1.f / 60.f;

/// Lines of one trace channel as "time message", e.g. "1.000 end \"voice\" source \"mom\"".
Strings ChannelLines(engine::World& world, std::string_view channel) {
    Strings result;
    const std::string tag = std::string(channel) + " ";
    for (const std::string& line : world.GetTrace().Lines()) {
        const auto first = line.find_first_not_of(' ');
        // The padding before the stamp is skipped first; otherwise the search would stop at a
        // leading space instead of the one that ends the time.
        const auto at = line.find(' ', first) + 1;  // after the time stamp
        if (line.compare(at, tag.size(), tag) == 0) {
            // The first part keeps the space after the stamp, so dropping the channel word turns "
            // 1.000 audio end ..." into "1.000 end ...".
            result.push_back(line.substr(first, at - first) + line.substr(at + tag.size()));
        }
    }
    return result;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        engine::RegisterAudioTypes(types);
        MakeClip(voice, "voice", 1.f);
        MakeClip(step, "step", 0.5f);
        // The tests start with a one-second main clip assigned but not playing; "step" is half as
        // long, so the two end on different frames.
        source.SetClip(&voice);
    }

    static void MakeClip(engine::AudioClip& clip, std::string name, float length) {
        clip.SetName(std::move(name));
        clip.SetLength(length);
    }
    // Steps whole frames; at the default length 30 frames are 0.5 s and 60 frames are 1 s, which
    // is how the expected stamps are worked out.
    void Frames(int count, float seconds = Frame) {
        for (int i = 0; i < count; ++i) {
            world.Step(seconds);
        }
    }
    Strings Audio() { return ChannelLines(world, "audio"); }

    // Clips first: they outlive the world, whose teardown stops the sources.
    engine::AudioClip voice;
    engine::AudioClip step;
    engine::TypeRegistry types;
    engine::World world{types, 7};
    // The module has to be in the world for playback to advance, even in tests that never use this
    // reference.
    engine::AudioSystem& audio = world.AddModule<engine::AudioSystem>(world);
    engine::AudioSource& source = world.CreateGameObject("mom").AddComponent<engine::AudioSource>();
};

struct EndCase {
    float frameSeconds;
    float timeScale;
    float length;
    // For a 0.25 s clip at 0.1 s per frame the sums are 0.1, 0.2 and 0.3, so the value is 3.
    int framesToEnd;  // first frame whose accumulated real time reaches the length
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.length << " s clip, frames of " << c.frameSeconds << " s, time scale " << c.timeScale;
}

// Inherits the fixture and the parameter interface, so each case gets a fresh world and its own
// clips.
class ClipEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEndTest, EndsAfterItsLengthInRealTimeAndNotBefore) {
    const EndCase& c = GetParam();
    voice.SetLength(c.length);
    // Scaled time must not matter: with scale 0 the clip still ends, and with scale 2 it ends no
    // sooner.
    world.Time().SetTimeScale(c.timeScale);
    source.Play();

    // Stops one frame short of the end, so the next single step has to be the one that finishes
    // the clip.
    Frames(c.framesToEnd - 1, c.frameSeconds);
    EXPECT_TRUE(source.IsPlaying()) << "ended early";
    Frames(1, c.frameSeconds);
    EXPECT_FALSE(source.IsPlaying());
    char endTime[32];
    // The end is stamped with the time of the frame that notices it, not with the clip length:
    // 0.25 s at 0.1 s per frame gives "0.300".
    std::snprintf(endTime, sizeof endTime, "%.3f", c.framesToEnd * static_cast<double>(c.frameSeconds));
    EXPECT_EQ(Audio(), (Strings{"0.000 play \"voice\" source \"mom\"",
                                std::string(endTime) + " end \"voice\" source \"mom\""}));
    Frames(10, c.frameSeconds);
    EXPECT_EQ(Audio().size(), 2u) << "a clip ends once";
}

// The 0.3 s case sits on a rounding edge: three times 0.1f is, in exact arithmetic, slightly less
// than 0.3f, yet the clip must end on the third frame. The last case has a frame longer than the
// whole clip.
INSTANTIATE_TEST_SUITE_P(FrameRatesAndTimeScales, ClipEndTest,
                         ::testing::Values(EndCase{Frame, 1.f, 1.f, 60}, EndCase{Frame, 0.f, 1.f, 60},
                                           EndCase{0.1f, 1.f, 0.25f, 3}, EndCase{0.1f, 1.f, 0.3f, 3},
                                           EndCase{0.7f, 0.f, 2.1f, 3}, EndCase{0.25f, 2.f, 0.1f, 1}));

TEST_F(AudioSourceTest, AClipStartedMidFrameEndsItsLengthAfterItsPlayLine) {
    // Started in frame 1's completion phase: frame 1 must not count towards the clip.
    world.Post(1, [&] { source.Play(); });
    // Frame 1 starts the clip and the 60 frames after it make up its second. Counting frame 1 as
    // well would end it at 1.000 instead of 1.017.
    Frames(61);
    EXPECT_EQ(Audio(),
              (Strings{"0.017 play \"voice\" source \"mom\"", "1.017 end \"voice\" source \"mom\""}));
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    source.Stop();
    EXPECT_TRUE(Audio().empty()) << "stopping a silent source traces nothing";

    source.Play();
    source.PlayOneShot(&step);
    Frames(10);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShotCount(), 0u);
    // Runs well past both clip lengths, so an end line left over from a stopped sound would show
    // up in the trace.
    Frames(120);
    EXPECT_EQ(
        Audio(),
        (Strings{"0.000 play \"voice\" source \"mom\"", "0.000 one-shot \"step\" source \"mom\" volume 1.00",
                 "0.167 stop \"voice\" source \"mom\"", "0.167 stop \"step\" source \"mom\""}));
}

// The first play would have ended at 1.000, 15 frames after the restart at 0.750. The second must
// run its full second to 1.750, and the restart itself writes no stop line.
TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    source.Play();
    Frames(45);
    source.Play();
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.f);
    Frames(59);
    EXPECT_TRUE(source.IsPlaying()) << "the first play's end must not cut the second short";
    Frames(1);
    EXPECT_EQ(Audio(), (Strings{"0.000 play \"voice\" source \"mom\"", "0.750 play \"voice\" source \"mom\"",
                                "1.750 end \"voice\" source \"mom\""}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheMainClipAlone) {
    // Uses the same clip as the main slot on purpose: IsPlaying must follow the main slot, not
    // whether its clip is sounding somewhere.
    source.PlayOneShot(&voice);
    source.PlayOneShot(&step, 0.5f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), engine::Ref<engine::AudioClip>(&voice));
    EXPECT_EQ(source.PlayingOneShotCount(), 2u);

    Frames(30);
    EXPECT_EQ(source.PlayingOneShotCount(), 1u);
    source.Play();  // the main clip starts while a one-shot still sounds
    // At 1.000 the "voice" one-shot ends while the main "voice", started at 0.500, is only halfway
    // through.
    Frames(30);
    EXPECT_EQ(source.PlayingOneShotCount(), 0u);
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot's end is not the main clip's";
    EXPECT_EQ(Audio(), (Strings{"0.000 one-shot \"voice\" source \"mom\" volume 1.00",
                                "0.000 one-shot \"step\" source \"mom\" volume 0.50",
                                "0.500 end \"step\" source \"mom\"", "0.500 play \"voice\" source \"mom\"",
                                "1.000 end \"voice\" source \"mom\""}));
}

TEST_F(AudioSourceTest, OneShotsBeyondTheLimitStopTheOldest) {
    // The oldest one-shot is the only "voice" among the "step" sounds, so the name in the stop
    // line proves which one was dropped.
    source.PlayOneShot(&voice);
    for (std::size_t i = 1; i < engine::AudioSource::MaxOneShots; ++i) {
        source.PlayOneShot(&step);
    }
    EXPECT_EQ(source.PlayingOneShotCount(), engine::AudioSource::MaxOneShots);
    source.PlayOneShot(&step);
    EXPECT_EQ(source.PlayingOneShotCount(), engine::AudioSource::MaxOneShots);
    const Strings lines = Audio();
    ASSERT_GE(lines.size(), 2u);
    // The stop is written before the line of the new one-shot, so it is the last but one.
    EXPECT_EQ(lines[lines.size() - 2], "0.000 stop \"voice\" source \"mom\"");
}

TEST_F(AudioSourceTest, ListenerPauseFreezesEverySoundAndResumeGoesOn) {
    source.Play();
    source.PlayOneShot(&step);
    // A quarter second passes before the pause, leaving 0.25 s of "step" and 0.75 s of "voice" to
    // play afterwards.
    Frames(15);
    audio.SetListenerPaused(true);
    audio.SetListenerPaused(true);
    // The trace clock runs on for these 10 s while playback stands still, hence the resume at
    // 10.250 and the ends at 10.500 and 11.000.
    Frames(600);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.25f, 1e-4f);
    EXPECT_EQ(source.PlayingOneShotCount(), 1u);

    audio.SetListenerPaused(false);
    Frames(15);
    EXPECT_EQ(source.PlayingOneShotCount(), 0u);
    Frames(30);
    EXPECT_FALSE(source.IsPlaying());
    const Strings lines = Audio();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "0.250 listener paused") << "a repeated pause is not traced";
    EXPECT_EQ(lines[3], "10.250 listener resumed");
    EXPECT_EQ(lines[4], "10.500 end \"step\" source \"mom\"");
    EXPECT_EQ(lines[5], "11.000 end \"voice\" source \"mom\"");
}

TEST_F(AudioSourceTest, PlayWhilePausedStartsButWaitsForTheResume) {
    audio.SetListenerPaused(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Frames(120);
    // None of the two paused seconds count, so the clip still needs its full 60 frames after the
    // resume.
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.f);
    audio.SetListenerPaused(false);
    Frames(59);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipStartsOverAndNeverEnds) {
    voice.SetLength(0.5f);
    source.SetLoop(true);
    source.Play();
    Frames(100);
    EXPECT_TRUE(source.IsPlaying());
    // 100 frames are about 1.667 s; three full rounds of 0.5 s are taken off, leaving about 0.167
    // s into the fourth.
    EXPECT_NEAR(source.PlaybackTime(), 100.f / 60.f - 1.5f, 1e-4f);
    // Only the play line exists, since starting over writes neither an end nor another play.
    EXPECT_EQ(Audio().size(), 1u);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneAndVolumeStaysWithinRange) {
    source.Play();
    source.SetClip(&voice);
    EXPECT_TRUE(source.IsPlaying()) << "the same clip again changes nothing";
    // A different clip stops the current one but does not start by itself; Play has to be called
    // again.
    source.SetClip(&step);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio().back(), "0.000 stop \"voice\" source \"mom\"");

    // Pairs of given and stored volume: values are clamped to 0..1, and NaN becomes 0 rather than
    // being kept.
    const std::initializer_list<std::pair<float, float>> volumes = {
        {0.3f, 0.3f}, {1.5f, 1.f}, {-2.f, 0.f}, {NAN, 0.f}};
    for (const auto& [given, stored] : volumes) {
        source.SetVolume(given);
        EXPECT_FLOAT_EQ(source.Volume(), stored) << "given " << given;
    }
    source.SetVolume(0.5f);
    source.PlayOneShot(&step, 0.5f);
    // The traced volume is the source's 0.5 times the one-shot's 0.5.
    EXPECT_EQ(Audio().back(), "0.000 one-shot \"step\" source \"mom\" volume 0.25") << "effective volume";
}

TEST_F(AudioSourceTest, DisablingSilencesAndPlayOnAwakePlaysOnEveryEnable) {
    engine::GameObject& music = world.CreateGameObject("music");
    // Deactivated before the component is added, so clip, loop and play-on-awake can be set before
    // the source is first enabled.
    music.SetActive(false);
    auto& looped = music.AddComponent<engine::AudioSource>();
    looped.SetClip(&voice);
    looped.SetLoop(true);
    looped.SetPlayOnAwake(true);
    EXPECT_FALSE(looped.IsPlaying()) << "an inactive source stays silent";

    music.SetActive(true);
    EXPECT_TRUE(looped.IsPlaying());
    Frames(30);
    music.SetActive(false);
    EXPECT_FALSE(looped.IsPlaying());
    music.SetActive(true);
    // Enabling again begins a new play at 0 instead of resuming at the 0.5 s reached before.
    EXPECT_FLOAT_EQ(looped.PlaybackTime(), 0.f);
    EXPECT_EQ(Audio(),
              (Strings{"0.000 play \"voice\" source \"music\"", "0.500 stop \"voice\" source \"music\"",
                       "0.500 play \"voice\" source \"music\""}));
}

TEST_F(AudioSourceTest, DestroyedSourcesStopAndLeaveTheClock) {
    source.Play();
    // Destruction takes effect during the next step, which is why the stop is stamped 0.017 and
    // not 0.000. The remaining frames pass the clip's end without an end line, and only the trace
    // is read from here on.
    world.Destroy(source.GetGameObject());
    Frames(120);
    EXPECT_EQ(Audio(),
              (Strings{"0.000 play \"voice\" source \"mom\"", "0.017 stop \"voice\" source \"mom\""}));
}

struct RefusedCase {
    const char* what;
    float clipLength;  // < 0: no clip at all
    // Also selects the channel: refusals on an active source are errors, those on an inactive one
    // are warnings.
    bool active;
    const char* expectedInMessage;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.what;
}

class RefusedPlayTest : public AudioSourceTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPlayTest, IsReportedAndPlaysNothing) {
    const RefusedCase& c = GetParam();
    engine::AudioClip odd;
    MakeClip(odd, "odd", c.clipLength);
    // A NaN length compares false with 0 and therefore still assigns the clip, so that case tests
    // the length and not a missing clip.
    source.SetClip(c.clipLength < 0.f ? nullptr : &odd);
    source.GetGameObject().SetActive(c.active);
    source.Play();
    source.PlayOneShot(c.clipLength < 0.f ? nullptr : &odd);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShotCount(), 0u);
    const Strings warnings = ChannelLines(world, c.active ? "error" : "warning");
    // One message comes from Play and one from PlayOneShot; only the first is checked for its
    // wording.
    ASSERT_EQ(warnings.size(), 2u) << c.what;
    EXPECT_NE(warnings[0].find("AudioSource on 'mom' Play"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.expectedInMessage), std::string::npos) << warnings[0];
    EXPECT_TRUE(Audio().empty());
    source.SetClip(nullptr);  // `odd` dies before the world
}

INSTANTIATE_TEST_SUITE_P(BadInput, RefusedPlayTest,
                         ::testing::Values(RefusedCase{"no clip", -1.f, true, "no clip"},
                                           RefusedCase{"zero length", 0.f, true, "length 0"},
                                           RefusedCase{"NaN length", NAN, true, "give it a \"length\""},
                                           RefusedCase{"inactive", 1.f, false, "inactive or disabled"}));

TEST(AudioSourceWithoutSystemTest, KeepsItsStateButNeverAdvances) {
    engine::AudioClip clip;
    clip.SetName("voice");
    clip.SetLength(0.1f);
    engine::TypeRegistry types;
    engine::World world(types, 1);
    auto& source = world.CreateGameObject("boy").AddComponent<engine::AudioSource>();
    source.SetClip(&clip);
    source.Play();
    // Ten times the clip's 0.1 s length, so a source that advanced without the module would have
    // ended long before.
    for (int i = 0; i < 60; ++i) {
        world.Step(Frame);
    }
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.f);
    source.Stop();
    EXPECT_EQ(ChannelLines(world, "audio"),
              (Strings{"0.000 play \"voice\" source \"boy\"", "1.000 stop \"voice\" source \"boy\""}));
}

TEST(AudioTypesTest, RegistersTheContentNamesAndFields) {
    engine::TypeRegistry types;
    engine::RegisterAudioTypes(types);
    const engine::TypeInfo* clip = types.Find("AudioClip");
    const engine::TypeInfo* source = types.Find("AudioSource");
    // Fatal checks, because the pointers are dereferenced below.
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(clip->Kind(), engine::TypeKind::Asset);
    EXPECT_EQ(source->Kind(), engine::TypeKind::Component);
    for (const char* field : {"length", "file"}) {
        EXPECT_NE(clip->FindField(field), nullptr) << field;
    }
    // Fields and methods are looked up by these exact strings, so renaming one in the registration
    // fails here.
    for (const char* field : {"clip", "volume", "loop", "playOnAwake"}) {
        EXPECT_NE(source->FindField(field), nullptr) << field;
    }
    for (const char* method : {"Play", "Stop", "SetVolume"}) {
        EXPECT_NE(source->FindMethod(method), nullptr) << method;
    }
}

}  // namespace

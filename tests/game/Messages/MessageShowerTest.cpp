/*
 * Plays spoken lines through the message shower and reads from the trace when subtitles appear and
 * vanish, which clip sounds on which speaker, and when the task text is rewritten. Setup loads the
 * scene, hands the speakers to the shower and picks Russian, after which each test drives the
 * shower directly or through a speaker. Timing tests search from a mark or from an earlier hit,
 * because the same "subtitle hide" line is written for different messages.
 */
#include "game/Messages/MessageShower.h"

#include "game/Infrastructure/Entry.h"
#include "game/Messages/SpeakerClient.h"
#include "support/GameFixture.h"

namespace {

using game::Language;

class MessageShowerTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/messages.json");
        Frames(1);
        shower = Find<game::MessageShower>();
        ASSERT_TRUE(shower && game::Entry::Instance);
        // Registers the scene's speakers with the shower by hand, before a test sends a line that
        // needs a voice.
        for (const auto& object : World().Objects()) {
            if (auto* client = object->GetComponent<game::SpeakerClient>()) {
                client->Register(*shower);
            }
        }
        // Fixes the language, so the expected texts and clips do not depend on the one the game
        // started in.
        SetLanguage(Language::Russian);
    }
    void SetLanguage(Language language) { game::Entry::Instance->GetLocalizationService().Change(language); }
    game::MessageData& Line(std::string_view key) {
        return Asset<game::MessageData>("data/lines.json#" + std::string(key));
    }
    engine::Ref<game::MessageData> Ref(std::string_view key) {
        return engine::Ref<game::MessageData>(Line(key));
    }
    // The number of lines so far is also the index of the next one, so a search from here sees
    // only what is written later.
    std::size_t Mark() { return World().GetTrace().Lines().size(); }

    game::MessageShower* shower = nullptr;
};

TEST_F(MessageShowerTest, ListPacingUsesTheClipWhileTheSubtitleHidesByTheClipThatPlayed) {
    SetLanguage(Language::English);
    const std::size_t mark = Mark();
    const double start = World().Time().RealtimePrecise();
    shower->ShowMessageList({Ref("two"), Ref("three")}, 0.5f);
    // Long enough for the whole list: "two" shows at 0 s and hides at 1 + 1 = 2 s, "three" shows
    // at 2 + 0.5 = 2.5 s and hides at 2.5 + 0.5 + 1 = 4 s.
    Seconds(6.f);
    // "two": clip 2 s, English clip 1 s; "three": clip 3 s, English clip 0.5 s.
    EXPECT_NEAR(TimeOf("subtitle show \"two (English)\"", mark) - start, 0.0, 1e-3);
    EXPECT_NEAR(TimeOf("subtitle hide", mark) - start, 2.0, 0.02) << "English clip + 1 s";
    const double second = TimeOf("subtitle show \"three (English)\"", mark) - start;
    EXPECT_NEAR(second, 2.5, 0.02) << "clip 2 s + delay 0.5 s";
    // The next search starts at the second subtitle; from the first mark it would find the hide at
    // 2 s again.
    const std::size_t secondShown = IndexOf("subtitle show \"three (English)\"", mark);
    EXPECT_NEAR(TimeOf("subtitle hide", secondShown) - start, 4.0, 0.02) << "English clip 0.5 s + 1 s";
    EXPECT_EQ(TraceCount("audio one-shot \"two_en\""), 1u);
}

TEST_F(MessageShowerTest, RussianPlaysTheMainClipOnTheSpeakerOfTheLinesType) {
    auto* boy = Find<game::SpeakerClient>();  // the boy's client says a Dad line
    // The client only passes the line on: the voice must come from the source "Dad", chosen by the
    // line's own type.
    boy->SayPhrase(Line("dad"));
    EXPECT_EQ(TraceCount("one-shot \"dad_ru\" source \"Dad\""), 1u);
    EXPECT_EQ(TraceCount("subtitle show \"dad (Russian)\" speaker Dad"), 1u);
}

TEST_F(MessageShowerTest, SameSpeakerCutsItsFirstVoiceOtherSpeakersOverlap) {
    shower->ShowMessage(Line("two"));
    Frames(6);
    shower->ShowMessage(Line("mom"));
    EXPECT_EQ(TraceCount("stop \"two_ru\""), 0u) << "a Mom line leaves the boy's voice alone";
    shower->ShowMessage(Line("three"));
    EXPECT_EQ(TraceCount("stop \"two_ru\" source \"Boy\""), 1u);
    const std::size_t mark = Mark();
    // The new line's clip lasts 3 s, so its subtitle is due to hide after 4 s, between the checks
    // at 3.9 s and 4.1 s. A timer left over from "two" would fire about 3 s after that line was
    // shown, inside this wait. TimeOf gives -1 when nothing is found.
    Seconds(3.9f);
    EXPECT_EQ(TimeOf("subtitle hide", mark), -1.0) << "hides 1 s after the second clip, not the first";
    Seconds(0.2f);
    EXPECT_GT(TimeOf("subtitle hide", mark), 0.0);
}

TEST_F(MessageShowerTest, InterupMutesEveryLineUntilContinue) {
    shower->ShowMessageList({Ref("two"), Ref("three")}, 0.f);
    Frames(6);
    shower->Interup(Line("mom"));
    EXPECT_EQ(TraceCount("subtitle show \"mom (Russian)\""), 1u);
    shower->ShowMessage(Line("dad"));
    // Far longer than the 2 s clip after which "three" would have followed with no delay, so its
    // absence means that the list was dropped.
    Seconds(6.f);
    EXPECT_EQ(TraceCount("subtitle show \"three"), 0u) << "the list never continues";
    EXPECT_EQ(TraceCount("subtitle show \"dad"), 0u) << "muted";
    shower->Interup(Line("dad"));
    EXPECT_EQ(TraceCount("subtitle show \"dad"), 0u) << "a second Interup shows nothing";
    // Lifts the mute but replays nothing: the final count of 1 comes from the message sent after
    // it, not from the two swallowed before.
    shower->Continue();
    shower->ShowMessage(Line("dad"));
    EXPECT_EQ(TraceCount("subtitle show \"dad"), 1u);
}

TEST_F(MessageShowerTest, TaskLineFollowsTheLanguageUntilCleared) {
    engine::Ref<game::InteractableLocalization> task(
        Asset<game::InteractableLocalization>("data/lines.json#task_text"));
    EXPECT_TRUE(shower->IsEmpty());
    shower->ShowTask(task);
    EXPECT_EQ(TraceCount("task set \"task (Russian)\""), 1u);
    EXPECT_FALSE(shower->IsEmpty());
    SetLanguage(Language::Spanish);
    EXPECT_EQ(TraceCount("task set \"task (Spanish)\""), 1u);
    shower->ClearTask();
    SetLanguage(Language::German);
    SetLanguage(Language::French);
    EXPECT_TRUE(shower->IsEmpty());
    // One line from ShowTask and one from the change to Spanish; the two changes after ClearTask
    // add none.
    EXPECT_EQ(TraceCount("task set"), 2u);
}

TEST_F(MessageShowerTest, ASpeakerRegisteredTwicePlaysOnce) {
    // Setup has registered this client already. The pattern below names no source, so a second
    // playback on whichever speaker would raise the count to 2.
    Find<game::SpeakerClient>()->Register(*shower);  // the boy again
    shower->ShowMessage(Line("two"));
    EXPECT_EQ(TraceCount("one-shot \"two_ru\""), 1u);
}

TEST_F(MessageShowerTest, ASubtitleOnScreenKeepsItsLanguage) {
    shower->ShowMessage(Line("two"));
    // The change affects later lines only; the text already on screen is neither shown again nor
    // rewritten.
    SetLanguage(Language::French);
    EXPECT_EQ(TraceCount("subtitle show \"two (French)\""), 0u);
    EXPECT_EQ(TraceCount("text \"Subtitle\" \"two (Russian)\""), 1u);
}

TEST_F(MessageShowerTest, ADestroyedShowerNoLongerHearsLanguageChanges) {
    shower->ShowTask(engine::Ref<game::InteractableLocalization>(
        Asset<game::InteractableLocalization>("data/lines.json#task_text")));
    World().Destroy(shower->GetGameObject());
    Frames(1);
    SetLanguage(Language::German);
    // The one line is from ShowTask itself. A listener left behind would have answered the change
    // to German with a second.
    EXPECT_EQ(TraceCount("task set"), 1u);
}

TEST_F(MessageShowerTest, EmptyListShowsNothing) {
    shower->ShowMessageList({}, 1.f);
    Frames(2);
    EXPECT_EQ(TraceCount("subtitle"), 0u);
}

}  // namespace

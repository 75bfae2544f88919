/*
 * Plays the intro cutscene up to the loading of act 1 and checks its order and timing by trace
 * lines. SetUp loads the first scene, waits until the entry object exists, then loads the cutscene
 * and keeps the time of its start line. The tests let time pass, click buttons by object name and
 * compare later trace times with that start or with the click. Where earlier lines could match as
 * well, the search begins at a mark taken just before the click.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

// The intro cutscene of the game's own content, reached from the menu. Lines play in Russian (no
// device language), so every wait below is the length of the line's `clip`: 2.4 s, 2.8 s, 1.8 s.
class CutsceneTest : public testing_support::GameFixture {
protected:
    CutsceneTest() : GameFixture(TIPTOE_DEFAULT_CONTENT_DIR, false, std::nullopt) {}

    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(2.5f);
        ASSERT_TRUE(game::Entry::Instance);
        ASSERT_TRUE(app.Content().LoadScene("scenes/cutscene.json"));
        Frames(1);
        ASSERT_EQ(TraceCount("cutscene start"), 1u);
        start = TimeOf("cutscene start");
    }

    void Click(const std::string& name) {
        // Invokes the event directly, without checking that the button is active or visible. FAIL
        // is reached when no object has the name, and it leaves only this helper, so the calling
        // test goes on.
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                object->GetComponent<engine::Button>()->OnClick().Invoke();
                return;
            }
        }
        FAIL() << "no button " << name;
    }
    bool Active(const std::string& name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                return object->ActiveInHierarchy();
            }
        }
        return false;
    }

    double start = 0.0;
};

TEST_F(CutsceneTest, WithoutInputTheDialogueRunsThenTheDiaryWaitsForever) {
    Seconds(30.f);
    const std::size_t first = IndexOf("subtitle show");
    EXPECT_NEAR(TimeOf("subtitle show") - start, 1.5, 0.02);
    EXPECT_NE(World().GetTrace().Lines()[first].find("speaker Boy"), std::string::npos);
    // Starts one line after the first match, since the same text searched from the beginning would
    // find the first subtitle again.
    const std::size_t second = IndexOf("subtitle show", first + 1);
    // 1.5 s before the first line, its 2.4 s clip and a pause of 1.0 s put the second line at 4.9
    // s. Its 2.8 s clip ends at 7.7 s, and the diary follows without a further pause.
    EXPECT_NEAR(TimeOf("subtitle show", first + 1) - start, 1.5 + 2.4 + 1.0, 0.02);
    EXPECT_NE(World().GetTrace().Lines()[second].find("speaker Mom"), std::string::npos);
    EXPECT_NEAR(TimeOf("cutscene diary shown") - start, 1.5 + 2.4 + 1.0 + 2.8, 0.02);
    EXPECT_TRUE(Active("Diary"));
    EXPECT_EQ(TraceCount("subtitle show"), 2u);
    EXPECT_EQ(TraceCount("scene load asked scenes/act1.json"), 0u);
}

TEST_F(CutsceneTest, CloseShutsTheDiarySaysTheLastLineThenLoadsActOne) {
    // 8 s lies past the 7.7 s at which the diary appears, so the click finds it open.
    Seconds(8.f);
    const std::size_t mark = World().GetTrace().Lines().size();
    Click("CloseButton");
    const double closed = TimeOf("cutscene close", mark);
    Seconds(8.f);
    EXPECT_NEAR(TimeOf("animation \"Diary\" state \"Closed\"", mark) - closed, 1.0 / 60.0, 0.02);
    EXPECT_NEAR(TimeOf("subtitle show", mark) - closed, 1.0, 0.02);
    // A wait of 1.0 s, the last line's 1.8 s clip and another 1.0 s: the curtain starts 3.8 s
    // after the click.
    EXPECT_NEAR(TimeOf("curtain fade-in begin", mark) - closed, 1.0 + 1.8 + 1.0, 0.02);
    EXPECT_EQ(TraceCount("scene loaded scenes/act1.json"), 1u);
    EXPECT_EQ(game::Entry::Instance->Level, game::Level::Home);
}

TEST_F(CutsceneTest, SkipHidesItselfAndLoadsActOneWhileTheDialogueGoesOn) {
    Seconds(0.5f);
    const std::size_t mark = World().GetTrace().Lines().size();
    Click("SkipButton");
    EXPECT_FALSE(Active("SkipButton"));
    // IndexOf gives the number of lines when nothing matches, so a smaller index means the line
    // exists. No frame has run since the click, so the fade-in begins within the click itself.
    EXPECT_LT(IndexOf("curtain fade-in begin", mark), World().GetTrace().Lines().size());
    // 0.5 s and 1.2 s make 1.7 s, just past the first line's 1.5 s.
    Seconds(1.2f);
    EXPECT_EQ(TraceCount("subtitle show"), 1u) << "the first line still comes behind the curtain";
    Seconds(3.f);
    EXPECT_EQ(TraceCount("scene loaded scenes/act1.json"), 1u);
    EXPECT_EQ(TraceCount("cutscene diary shown"), 0u) << "act 1 replaced the scene first";
}

TEST_F(CutsceneTest, SecondCloseDuringTheFadeInStillLoadsActOneOnce) {
    Seconds(8.f);
    Click("CloseButton");
    // Falls within the 1.0 s wait before the last line, so each close goes on to show that line:
    // two subtitles, yet one finished load.
    Seconds(0.5f);
    Click("CloseButton");
    Seconds(8.f);
    EXPECT_EQ(TraceCount("animation \"Diary\" state \"Closed\""), 1u) << "the second trigger finds it closed";
    EXPECT_EQ(TraceCount("subtitle show \"Готово"), 2u);
    EXPECT_EQ(TraceCount("scene loaded scenes/act1.json"), 1u);
}

// Once the curtain is opaque a second request runs its load at once; with a slow load the first is
// still on its way, and two loads would build act 1 twice.
TEST_F(CutsceneTest, SkipWhileTheCloseIsLoadingActOneReplacesThatLoad) {
    // Makes a load last 30 frames, which leaves a span between asking for act 1 and having it, in
    // which the skip can be clicked.
    app.Content().SetLatencyFrames(30);
    Seconds(8.f);
    Click("CloseButton");
    // Goes frame by frame so that the skip comes right after the load is asked for. The frame
    // limit ends the loop if that does not happen.
    while (TraceCount("scene load asked scenes/act1.json") == 0 && World().Time().FrameCount() < 100000) {
        Frames(1);
    }
    Click("SkipButton");
    Seconds(3.f);
    EXPECT_EQ(TraceCount("scene load asked scenes/act1.json"), 2u);
    EXPECT_EQ(TraceCount("scene load dropped scenes/act1.json"), 1u);
    EXPECT_EQ(TraceCount("scene loaded scenes/act1.json"), 1u);
    EXPECT_EQ(TraceCount("error"), 0u);
}

}  // namespace

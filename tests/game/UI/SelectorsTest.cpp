/*
 * Exercises the difficulty and graphics dropdowns against the state they work on: the root's
 * Complexity, the device's quality level and the current language. A pick travels from a dropdown
 * to the root or the device, while a language change comes the other way and refills the options,
 * selecting by the stored choice. A refill must not count as a pick, so several checks demand that
 * no difficulty or quality line is traced. Pick raises only the change list; where the dropdown's
 * own value matters too, a test calls SetValue first.
 */
#include "engine/device/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

using game::Complexity;
using game::Language;

// Entries Easy, Normal ("Normal"), Normal again ("Hard"); texts end in the language's first two
// letters ("Easy en", "One life fr"). The graphics texts are "Low xx" and "Normal xx".
class SelectorsTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/selectors.json");
        Frames(1);
        ASSERT_TRUE(game::Entry::Instance);
    }
    game::Entry& Root() { return *game::Entry::Instance; }
    game::LocalizationService& Service() { return Root().GetLocalizationService(); }
    engine::Dropdown& Difficulty() { return On<engine::Dropdown>("ComplexityDropdown"); }
    engine::Dropdown& Graphics() { return On<engine::Dropdown>("GraphicsDropdown"); }
    std::string Description() { return On<engine::TextLabel>("Description").Text(); }
    engine::QualitySettings& Quality() { return *World().FindModule<engine::QualitySettings>(); }
    /// A user's pick as the dropdown reports it: through its change list.
    void Pick(engine::Dropdown& dropdown, int index) { dropdown.OnValueChanged().Invoke(index); }
};

TEST_F(SelectorsTest, FirstDisplaySelectsTheFirstEntryOfNormalWithItsDescription) {
    EXPECT_EQ(Difficulty().Options(), (std::vector<std::string>{"Easy en", "Normal en", "Hard en"}));
    // Index 1 is the first of the two entries that stand for Normal, the difficulty the root
    // already holds.
    EXPECT_EQ(Difficulty().Value(), 1);
    EXPECT_EQ(Description(), "One life en");
    EXPECT_EQ(Root().Complexity, Complexity::Normal);
    EXPECT_EQ(TraceCount("difficulty chosen"), 0u) << "a fill writes nothing back";
    EXPECT_EQ(Graphics().Options(), (std::vector<std::string>{"Low en", "Normal en"}));
    EXPECT_EQ(Graphics().Value(), engine::QualitySettings::Normal);
    EXPECT_EQ(TraceCount("device quality"), 0u);
}

TEST_F(SelectorsTest, APickWritesTheDifficultyAtOnceAndARefillSelectsTheFirstEntryOfIt) {
    Pick(Difficulty(), 0);
    EXPECT_EQ(Root().Complexity, Complexity::Easy);
    EXPECT_EQ(Description(), "Three lives en");
    EXPECT_EQ(TraceCount("difficulty chosen \"Easy\""), 1u);

    Difficulty().SetValue(2);  // as the user's pick leaves it
    Pick(Difficulty(), 2);
    EXPECT_EQ(Root().Complexity, Complexity::Normal);
    EXPECT_EQ(Description(), "Also one life en");
    // The root stores Normal, not index 2, so the refill cannot tell the two Normal entries apart
    // and moves the selection from Hard to index 1.
    Service().Change(Language::French);
    EXPECT_EQ(Difficulty().Value(), 1) << "the first entry of Normal";
    EXPECT_EQ(Description(), "One life fr");
}

TEST_F(SelectorsTest, ALanguageChangeRefillsBothAndKeepsDifficultyAndQuality) {
    Difficulty().SetValue(0);
    Pick(Difficulty(), 0);
    Graphics().SetValue(0);
    Pick(Graphics(), 0);
    ASSERT_EQ(Quality().Level(), 0);
    EXPECT_EQ(TraceCount("device quality 0"), 1u);

    // From here only the refill is counted: both lists get new texts, both stay at index 0, and
    // neither choice is written back.
    const std::size_t mark = Mark();
    Service().Change(Language::German);
    EXPECT_EQ(Difficulty().Options(), (std::vector<std::string>{"Easy ge", "Normal ge", "Hard ge"}));
    EXPECT_EQ(Difficulty().Value(), 0);
    EXPECT_EQ(Description(), "Three lives ge");
    EXPECT_EQ(Graphics().Options(), (std::vector<std::string>{"Low ge", "Normal ge"}));
    EXPECT_EQ(Graphics().Value(), 0);
    EXPECT_EQ(Root().Complexity, Complexity::Easy);
    EXPECT_EQ(Quality().Level(), 0);
    EXPECT_EQ(CountFrom(mark, "ui dropdown \"ComplexityDropdown\" options 3"), 1u) << "one batch";
    EXPECT_EQ(CountFrom(mark, "ui dropdown \"GraphicsDropdown\" options 2"), 1u);
    EXPECT_EQ(CountFrom(mark, "difficulty chosen"), 0u);
    EXPECT_EQ(CountFrom(mark, "device quality"), 0u);
}

TEST_F(SelectorsTest, TheGraphicsOptionIsTheQualityLevel) {
    // Two changes in a row fill the list twice; options appended without clearing the old ones
    // would number more than 2.
    Service().Change(Language::Russian);
    Service().Change(Language::Russian);
    ASSERT_EQ(Graphics().Options().size(), 2u) << "two options, however often it fills";
    Pick(Graphics(), 0);
    EXPECT_EQ(Quality().Level(), engine::QualitySettings::Low);
    Pick(Graphics(), 1);
    EXPECT_EQ(Quality().Level(), engine::QualitySettings::Normal);
    // The one switch to level 1 comes from the second pick; the two refills set no level.
    EXPECT_EQ(TraceCount("device quality 1"), 1u);
}

TEST_F(SelectorsTest, DestroyedSelectorsNoLongerFollowTheLanguageOrTheirDropdowns) {
    // Counted beforehand because others may listen to the service as well; only the difference of
    // two belongs to the selectors.
    const std::size_t listening = Service().OnChangeLanguage.Count();
    World().Destroy(Object("Difficulty"));
    World().Destroy(Object("Graphics"));
    // The frame lets the destruction take effect before the listeners are counted.
    Frames(1);
    EXPECT_EQ(Service().OnChangeLanguage.Count(), listening - 2);
    const std::size_t mark = Mark();
    Service().Change(Language::Spanish);
    // The dropdowns are objects of their own and outlive the selectors. They still report picks,
    // but nothing carries these on to the root or the device.
    Pick(Difficulty(), 0);
    Pick(Graphics(), 0);
    EXPECT_EQ(Difficulty().Options().front(), "Easy en");
    EXPECT_EQ(Root().Complexity, Complexity::Normal);
    EXPECT_EQ(Quality().Level(), engine::QualitySettings::Normal);
    EXPECT_EQ(CountFrom(mark, "ui dropdown"), 0u);
    EXPECT_EQ(CountFrom(mark, "error"), 0u);
}

// Data the checks cannot see: a pick the entries do not cover, a difficulty without an entry,
// a level the dropdown has no option for.
TEST_F(SelectorsTest, IncompleteDataKeepsTheChoiceAndSaysSo) {
    // Valid picks are 0 to 2. One past the end and a negative index are both turned away, and root
    // and description stay as they were.
    Pick(Difficulty(), 3);
    Pick(Difficulty(), -1);
    EXPECT_EQ(Root().Complexity, Complexity::Normal);
    EXPECT_EQ(Description(), "One life en");
    EXPECT_EQ(TraceCount("option 3 names none of the 3 difficulty entries; the difficulty stays Normal"), 1u);

    // Practice has no entry here, so the refill finds no index to select. The texts still change,
    // and the root keeps Practice instead of falling back to a listed difficulty.
    Root().SetComplexity(Complexity::Practice);
    Service().Change(Language::Turkish);
    EXPECT_EQ(Difficulty().Options().front(), "Easy tu") << "the options still follow the language";
    EXPECT_EQ(Difficulty().Value(), 1) << "the selection stays";
    EXPECT_EQ(TraceCount("no entry for the difficulty Practice; the selection stays as it was"), 1u);
    EXPECT_EQ(Root().Complexity, Complexity::Practice);

    // The graphics list has indices 0 and 1, so index 2 brings one warning and leaves level and
    // dropdown at 1.
    Pick(Graphics(), 2);
    EXPECT_EQ(Quality().Level(), engine::QualitySettings::Normal);
    EXPECT_EQ(TraceCount("warning graphics quality level 2"), 1u);
    EXPECT_EQ(Graphics().Value(), 1);
}

}  // namespace

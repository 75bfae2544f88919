/*
 * Follows text labels through their life in a scene: shown, started late, disabled, destroyed,
 * given new texts, or wired wrongly in the content. Most tests change the language through the
 * service held by the application root and then read the text of the label on screen. The listener
 * count of the change event shows whether labels join and leave it in step with being enabled,
 * disabled and destroyed. The last test loads a faulty scene and compares the reported errors.
 */
#include "game/Localization/LocalizationText.h"

#include "engine/ui/TextLabel.h"
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

using game::Language;

class LocalizationTextTest : public testing_support::GameSceneFixture {
protected:
    // The frame gives the scene's components their start before a test looks at them. The final
    // check matters because Service() goes through the root without testing it; when it fails,
    // GoogleTest skips the test body.
    void SetUp() override {
        Load("scenes/labels.json");
        Frames(1);
        ASSERT_TRUE(game::Entry::Instance);
    }
    game::LocalizationService& Service() { return game::Entry::Instance->GetLocalizationService(); }
    std::string Shown(const std::string& label) { return On<engine::TextLabel>(label).Text(); }
};

struct ShownCase {
    Language language;
    const char* caption;
};

// The caption's list starts with French and ends with a second French entry: the first wins.
TEST_F(LocalizationTextTest, ALabelShownFollowsEveryChangeWithTheFirstEntryOfTheLanguage) {
    EXPECT_EQ(Shown("Caption"), "Hello");
    EXPECT_EQ(TraceCount("ui text \"Caption\""), 0u) << "the start language matches the content text";
    // No step repeats the language before it, and the label starts in English, so each step is a
    // real change and must write one text line. French comes twice to show that a return finds the
    // first entry again.
    const ShownCase cases[] = {{Language::Russian, "Привет"},  {Language::French, "Bonjour"},
                               {Language::Turkish, "Merhaba"}, {Language::Spanish, "Hola"},
                               {Language::Portuguese, "Olá"},  {Language::German, "Hallo"},
                               {Language::English, "Hello"},   {Language::French, "Bonjour"}};
    for (const ShownCase& shown : cases) {
        // A fresh mark per step is needed: "Bonjour" is expected twice, so a count over the whole
        // trace would give 2 at the last step.
        const std::size_t mark = Mark();
        Service().Change(shown.language);
        EXPECT_EQ(Shown("Caption"), shown.caption) << game::LanguageName(shown.language);
        EXPECT_EQ(CountFrom(mark, "ui text \"Caption\" \"" + std::string(shown.caption) + "\""), 1u);
    }
    EXPECT_EQ(TraceCount("warning"), 0u);
}

TEST_F(LocalizationTextTest, ALabelThatStartsAfterAChangeShowsTheLanguageAtOnce) {
    // The late label is not running yet and misses this change, so it can only show German by
    // asking for the current language when it starts.
    Service().Change(Language::German);
    EXPECT_EQ(Shown("LateCaption"), "") << "not started while its panel is off";
    Object("LatePanel").SetActive(true);
    Frames(1);
    EXPECT_EQ(Shown("LateCaption"), "Später");
    Service().Change(Language::Spanish);
    EXPECT_EQ(Shown("LateCaption"), "Luego");
}

TEST_F(LocalizationTextTest, ADisabledLabelIsNotCalledAndCatchesUpWhenEnabledAgain) {
    // Counts are compared with this baseline, so the test does not depend on how many other
    // listeners the scene has.
    const std::size_t listening = Service().OnChangeLanguage.Count();
    auto& label = On<game::LocalizationText>("Caption");
    label.SetEnabled(false);
    EXPECT_EQ(Service().OnChangeLanguage.Count(), listening - 1);
    Service().Change(Language::Russian);
    EXPECT_EQ(Shown("Caption"), "Hello");
    // No frame runs between this and the next check, so the text must be refreshed during the
    // enabling itself.
    label.SetEnabled(true);
    EXPECT_EQ(Shown("Caption"), "Привет");
    EXPECT_EQ(Service().OnChangeLanguage.Count(), listening) << "listens once, however often it is enabled";
    // Switching the object off and on must remove and add listeners in pairs; one removal left out
    // would push the count above the baseline.
    Object("UI").SetActive(false);
    Object("UI").SetActive(true);
    EXPECT_EQ(Service().OnChangeLanguage.Count(), listening);
}

TEST_F(LocalizationTextTest, ADestroyedLabelLeavesTheEventAndLaterChangesRaiseNoError) {
    const std::size_t listening = Service().OnChangeLanguage.Count();
    ASSERT_GE(listening, 1u);
    const std::size_t mark = Mark();  // the bare root's missing scene loader is logged before
    World().Destroy(Object("Caption"));
    Frames(1);
    EXPECT_EQ(Service().OnChangeLanguage.Count(), listening - 1);
    Service().Change(Language::French);
    EXPECT_EQ(CountFrom(mark, "error"), 0u);

    // The kept root outlives the scene; the scene's labels leave with it.
    Object("LatePanel").SetActive(true);
    // The late label starts in this frame and is now the only listener, the caption being gone.
    // Without it the zero after the next scene load would prove nothing.
    Frames(1);
    ASSERT_EQ(Service().OnChangeLanguage.Count(), 1u);
    Load("scenes/labels_plain.json");
    Frames(1);
    EXPECT_EQ(Service().OnChangeLanguage.Count(), 0u);
    Service().Change(Language::German);
    EXPECT_EQ(CountFrom(mark, "error"), 0u);
}

TEST_F(LocalizationTextTest, SetLocalizationShowsTheNewTextsInTheCurrentLanguage) {
    Service().Change(Language::Turkish);
    // The new texts must appear without a language change. Turkish stands second in the list, so
    // showing simply the first entry would fail here.
    On<game::LocalizationText>("Caption").SetLocalization(
        {{Language::English, "Bye"}, {Language::Turkish, "Hoşça kal"}});
    EXPECT_EQ(Shown("Caption"), "Hoşça kal");
    Service().Change(Language::English);
    EXPECT_EQ(Shown("Caption"), "Bye");
    // A language the list lacks shows nothing, says so, and the label still follows.
    Service().Change(Language::German);
    EXPECT_EQ(Shown("Caption"), "");
    EXPECT_EQ(TraceCount("warning LocalizationText 'Caption' has no German text"), 1u);
    Service().Change(Language::Turkish);
    EXPECT_EQ(Shown("Caption"), "Hoşça kal");
}

// Has no SetUp of its own, unlike the fixture above, because the load itself is what is tested and
// must fail.
class LocalizationWiringTest : public testing_support::GameSceneFixture {};

TEST_F(LocalizationWiringTest, MiswiredLabelsAndButtonsFailTheLoadAtTheirFields) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/labels_miswired.json", &errors));
    // Neighbouring literals join into one string, so this list holds three errors, in the order in
    // which the load must report them.
    const std::vector<std::string> expected = {
        "scenes/labels_miswired.json:/objects/0/components/1/fields/_text: not set",
        "scenes/labels_miswired.json:/objects/0/components/1/fields/_translations: has no entry for Russian, "
        "Turkish, Spanish, Portuguese, German;",
        "scenes/labels_miswired.json:/objects/1/components/0/fields/_languageButton: not set; nothing "
        "switches "
        "the game to German",
    };
    // Stops the test on a different count, since the loop indexes errors by the length of
    // expected.
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Only the beginning is compared, so a message may carry further text after the expected
        // part.
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
}

}  // namespace

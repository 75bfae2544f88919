/*
 * Follows a language button from its click to the text on a label. Click invokes the engine
 * button's listeners directly, the localization service changes language and raises
 * OnChangeLanguage, and the label shows the matching translation.
 */
#include "game/Localization/LocalizationButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

using game::Language;

class LocalizationButtonTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/labels.json");
        Frames(1);
        ASSERT_TRUE(game::Entry::Instance);
    }
    game::LocalizationService& Service() { return game::Entry::Instance->GetLocalizationService(); }
    void Click() { On<engine::Button>("FrenchButton").OnClick().Invoke(); }
};

TEST_F(LocalizationButtonTest, AClickSwitchesTheGameAndAClickOnTheCurrentLanguageRendersAgain) {
    int raised = 0;
    Service().OnChangeLanguage.Add([&](Language) { ++raised; });
    Click();
    EXPECT_EQ(Service().Current(), Language::French);
    EXPECT_EQ(TraceCount("language \"French\""), 1u);
    EXPECT_EQ(On<engine::TextLabel>("Caption").Text(), "Bonjour");
    // Taken after the first switch, so the label's change to French is not counted against the
    // second click.
    const std::size_t mark = Mark();
    Click();
    EXPECT_EQ(raised, 2) << "the current language still raises the change";
    EXPECT_EQ(CountFrom(mark, "language \"French\""), 1u);
    EXPECT_EQ(CountFrom(mark, "ui text"), 0u) << "the label renders again, unchanged";
}

TEST_F(LocalizationButtonTest, ADestroyedLanguageButtonLeavesTheClickList) {
    auto& button = On<engine::Button>("FrenchButton");
    const std::size_t listening = button.OnClick().ListenerCount();
    // Only the language component is destroyed. The engine button stays, so the reference remains
    // usable and its click can be shown to leave the game in English.
    World().Destroy(On<game::LocalizationButton>("FrenchButton"));
    Frames(1);
    EXPECT_EQ(button.OnClick().ListenerCount(), listening - 1);
    button.OnClick().Invoke();
    EXPECT_EQ(Service().Current(), Language::English);
}

}  // namespace

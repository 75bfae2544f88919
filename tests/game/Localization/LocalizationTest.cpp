#include "game/Localization/InteractableLocalization.h"
#include "game/Localization/LocalizationService.h"
#include "game/Localization/Translation.h"
#include "support/GameFixture.h"

namespace {

using game::Language;

struct StartLanguageCase {
    std::optional<std::string> device;
    Language expected;
};

class StartLanguageTest : public ::testing::TestWithParam<StartLanguageCase> {};

TEST_P(StartLanguageTest, DeviceLanguagePicksTheStartLanguage) {
    EXPECT_EQ(game::LocalizationService(GetParam().device).Current(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Devices, StartLanguageTest,
                         ::testing::Values(StartLanguageCase{"English", Language::English},
                                           StartLanguageCase{"French", Language::French},
                                           StartLanguageCase{"German", Language::German},
                                           StartLanguageCase{"Portuguese", Language::Portuguese},
                                           StartLanguageCase{"Spanish", Language::Spanish},
                                           StartLanguageCase{"Turkish", Language::Turkish},
                                           StartLanguageCase{"Russian", Language::Russian},
                                           StartLanguageCase{"Ukrainian", Language::Russian},
                                           StartLanguageCase{"Italian", Language::Russian},
                                           StartLanguageCase{"english", Language::Russian},
                                           StartLanguageCase{std::nullopt, Language::Russian}),
                         [](const ::testing::TestParamInfo<StartLanguageCase>& param) {
                             return param.param.device ? *param.param.device : std::string("NoneReported");
                         });

TEST(LocalizationServiceTest, ChangeToTheCurrentLanguageStillRaises) {
    game::LocalizationService service(std::string("German"));
    std::vector<Language> seen;
    service.OnChangeLanguage.Add([&](Language language) { seen.push_back(language); });
    service.Change(Language::German);
    service.Change(Language::French);
    EXPECT_EQ(seen, (std::vector<Language>{Language::German, Language::French}));
    EXPECT_EQ(service._current, Language::French);
}

class TranslateTest : public testing_support::GameSceneFixture {};

TEST_F(TranslateTest, FirstEntryOfTheLanguageWinsAndAMissingOneShowsEmptyWithALogLine) {
    const auto& text = Asset<game::InteractableLocalization>("data/lines.json#french_only");
    EXPECT_EQ(text.Text(Language::French, World().Log()), "Bonjour");
    EXPECT_EQ(TraceCount("warning"), 0u);
    EXPECT_EQ(text.Text(Language::German, World().Log()), "");
    EXPECT_EQ(TraceCount("warning InteractableLocalization 'french_only' has no German text"), 1u);
}

}  // namespace

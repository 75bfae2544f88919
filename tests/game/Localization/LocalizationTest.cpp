/*
 * Checks how the language service picks a start language, answers a change and refuses a bad
 * number, and how one text is looked up in its list of translations. The plain tests build their
 * own service and need no scene. The scene-based ones go through the trace, where a mark taken
 * just before the step under test keeps earlier lines out of the count. Two parameterised suites
 * supply the device names and the out-of-range numbers.
 */
#include <array>
#include <climits>

#include "engine/ui/TextLabel.h"
#include "game/Infrastructure/Entry.h"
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
    // Names are matched exactly, case included: "english" ends in Russian just like the
    // unsupported "Italian" and a device that reports nothing.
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
                             // GoogleTest builds the test's name from this, and a name may not be
                             // empty, so the case without a device needs a word of its own.
                             return param.param.device ? *param.param.device : std::string("NoneReported");
                         });

TEST(LocalizationServiceTest, ChangeToTheCurrentLanguageStillRaises) {
    game::LocalizationService service(std::string("German"));
    std::vector<Language> seen;
    // Appending instead of counting keeps the order too: the service starts in German, so the
    // first entry can only come from the change that alters nothing.
    service.OnChangeLanguage.Add([&](Language language) { seen.push_back(language); });
    service.Change(Language::German);
    service.Change(Language::French);
    EXPECT_EQ(seen, (std::vector<Language>{Language::German, Language::French}));
    EXPECT_EQ(service._current, Language::French);
}

// A language number outside the seven (a bad option index) changes nothing and says so.
class BadLanguageTest : public testing_support::GameSceneFixture,
                        public ::testing::WithParamInterface<int> {};

TEST_P(BadLanguageTest, IsIgnoredAndTheLanguageStays) {
    Load("scenes/labels.json");
    Frames(1);
    game::LocalizationService& service = game::Entry::Instance->GetLocalizationService();
    service.Change(Language::German);
    int raised = 0;
    service.OnChangeLanguage.Add([&](Language) { ++raised; });
    // Taken after the valid change to German, so whatever that change logs is not counted against
    // the bad one below.
    const std::size_t mark = Mark();
    service.Change(static_cast<Language>(GetParam()));
    EXPECT_EQ(service.Current(), Language::German);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(On<engine::TextLabel>("Caption").Text(), "Hallo");
    EXPECT_EQ(CountFrom(mark, "warning language " + std::to_string(GetParam()) +
                                  " is not one of the 7 languages (0 to 6); the language stays German"),
              1u);
    // The opening quote matters: the warning also contains "language ", but a number follows it
    // there, so this pattern finds only the line of a real change.
    EXPECT_EQ(CountFrom(mark, "language \""), 0u);
}

std::string BadLanguageName(const ::testing::TestParamInfo<int>& param) {
    // Same order as the values in the suite below, since the index picks the name. Words replace
    // the numbers because a minus sign is not allowed in a test name, and at() throws if a value
    // is added without a name.
    static constexpr std::array<const char*, 4> Names = {"MinusOne", "Seven", "Thousand", "IntMin"};
    return Names.at(param.index);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, BadLanguageTest, ::testing::Values(-1, 7, 1000, INT_MIN),
                         BadLanguageName);

TEST(LocalizationServiceTest, ABadLanguageWithoutOutputsIsStillIgnored) {
    game::LocalizationService service(std::string("Turkish"));
    // The languages are numbered 0 to 6, so their count, 7, is the first number past the end.
    service.Change(static_cast<Language>(game::LanguageCount));
    EXPECT_EQ(service.Current(), Language::Turkish);
}

class TranslateTest : public testing_support::GameSceneFixture {};

TEST_F(TranslateTest, FirstEntryOfTheLanguageWinsAndAMissingOneShowsEmptyWithALogLine) {
    const auto& text = Asset<game::InteractableLocalization>("data/lines.json#french_only");
    EXPECT_EQ(text.Text(Language::French, World().Log()), "Bonjour");
    // Has to come before the German lookup, because that one adds a warning and this count starts
    // at the beginning of the trace.
    EXPECT_EQ(TraceCount("warning"), 0u);
    EXPECT_EQ(text.Text(Language::German, World().Log()), "");
    EXPECT_EQ(TraceCount("warning InteractableLocalization 'french_only' has no German text"), 1u);
}

}  // namespace

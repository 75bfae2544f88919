/*
 * Writes small asset and scene files into a temporary content folder, runs app::CheckContent over
 * it and compares the formatted problems with the expected ones. List and AllBut build the
 * translation lists that go into the JSON, with one language left out or given an empty text. Each
 * test writes its file first and checks afterwards, since the check reads from disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ContentCheck.h"

namespace {

// Every text the player reads or hears: a language left out, or left empty, warns where the asset
// or the label is, naming the languages; a complete text says nothing.
class LocalizationCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "scenes");
    }
    // The folder name depends on the process alone, so tests run in one process share it, and a
    // file left behind would be checked by the next one.
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Entries for `languages` with text "x", then `tail` (raw JSON entries), as a translations list.
    static std::string List(std::vector<const char*> languages, const std::string& tail = "") {
        std::string list = "[";
        for (const char* language : languages) {
            // A size above 1 means an entry already follows the opening bracket, so a comma is
            // due. The tail below uses the same test, which keeps a list made of the tail alone
            // valid JSON.
            if (list.size() > 1) {
                list += ", ";
            }
            list += std::string(R"({"language": ")") + language + R"(", "translation": "x"})";
        }
        if (!tail.empty()) {
            list += (list.size() > 1 ? ", " : "") + tail;
        }
        return list + "]";
    }
    // A name that is not among the seven leaves them all in, which is how the tests build a
    // complete list.
    static std::vector<const char*> AllBut(const char* left) {
        std::vector<const char*> languages;
        for (const char* language :
             {"English", "Russian", "Turkish", "Spanish", "Portuguese", "French", "German"}) {
            if (std::string(language) != left) {
                languages.push_back(language);
            }
        }
        return languages;
    }

    /// The check's problems in `file`, formatted.
    std::vector<std::string> Problems(const std::string& file) {
        const app::ContentCheck check = app::CheckContent(dir);
        std::vector<std::string> problems;
        for (const engine::ContentError& problem : check.problems) {
            // The check covers the whole folder, so problems placed in other files are dropped
            // here.
            if (problem.Format().starts_with(file)) {
                problems.push_back(problem.Format());
            }
        }
        std::sort(problems.begin(), problems.end());  // by place: assets are read in no fixed order
        return problems;
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tiptoe_localization_check_" + std::to_string(::getpid()));
};

TEST_F(LocalizationCheckTest, TextAssetsWarnOfEachLanguageMissingOrEmpty) {
    // Used in two ways: as the only German entry it must warn, but after a German entry with
    // words, as in "readFirst", it must not, because the first entry of a language is the one
    // used.
    const std::string empty = R"({"language": "German", "translation": ""})";
    std::ofstream(dir / "data" / "texts.json") << R"({"kind": "assets", "assets": {
        "complete": {"type": "InteractableLocalization", "fields": {"translations": )"
                                               << List(AllBut("")) << R"(}},
        "noFrench": {"type": "InteractableLocalization", "fields": {"translations": )"
                                               << List(AllBut("French")) << R"(}},
        "emptyGerman": {"type": "InteractableLocalization", "fields": {"translations": )"
                                               << List(AllBut("German"), empty) << R"(}},
        "readFirst": {"type": "InteractableLocalization", "fields": {"translations": )"
                                               << List(AllBut(""), empty) << R"(}},
        "none": {"type": "InteractableLocalization", "fields": {"translations": []}}}})";
    // The temporary stream above closes at the end of its statement, so the file is complete on
    // disk before it is checked. Sorting puts "noFrench" before "none", as a capital F sorts ahead
    // of a small n.
    const std::vector<std::string> problems = Problems("data/texts.json");
    ASSERT_EQ(problems.size(), 3u) << "a later empty entry of a language is never read";
    EXPECT_EQ(problems[0],
              "data/texts.json:/assets/emptyGerman/translations: warning: has an empty text in German; "
              "write the words in that language");
    EXPECT_EQ(problems[1],
              "data/texts.json:/assets/noFrench/translations: warning: has no text in French; a reader in "
              "that language shows nothing");
    EXPECT_EQ(problems[2],
              "data/texts.json:/assets/none/translations: warning: has no text in English, Russian, "
              "Turkish, Spanish, Portuguese, French, German; a reader in that language shows nothing");
}

TEST_F(LocalizationCheckTest, ASpokenLineWarnsOfEachMissingClip) {
    std::ofstream(dir / "data" / "lines.json") << R"({"kind": "assets", "assets": {
        "text": {"type": "InteractableLocalization", "fields": {"translations": )"
                                               << List(AllBut("")) << R"(}},
        "clip": {"type": "AudioClip", "fields": {"length": 1}},
        "whole": {"type": "MessageData", "fields": {"subtitlesLocalization": "data/lines.json#text",
                  "clip": "data/lines.json#clip", "englishClip": "data/lines.json#clip"}},
        "mute": {"type": "MessageData", "fields": {"subtitlesLocalization": "data/lines.json#text"}}}})";
    // "whole" sets both clip fields, even to the same asset, and says nothing. "mute" has complete
    // subtitles but neither clip, so it gives one warning for each field.
    const std::vector<std::string> problems = Problems("data/lines.json");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(problems[0].starts_with("data/lines.json:/assets/mute/clip: warning: not set"))
        << problems[0];
    EXPECT_TRUE(problems[1].starts_with("data/lines.json:/assets/mute/englishClip: warning: not set"))
        << problems[1];
}

TEST_F(LocalizationCheckTest, ALabelWithAnEmptyTextWarnsAndOneWithoutALanguageIsRefused) {
    std::ofstream(dir / "scenes" / "labels.json")
        << R"({"kind": "scene", "objects": [
        {"id": "a", "components": [{"type": "TextLabel"}, {"type": "LocalizationText", "fields": {
          "_text": {"ref": "a", "component": "TextLabel"}, "_translations": )"
        << List(AllBut("Turkish"), R"({"language": "Turkish", "translation": ""})") << R"(}}]},
        {"id": "b", "components": [{"type": "TextLabel"}, {"type": "LocalizationText", "fields": {
          "_text": {"ref": "b", "component": "TextLabel"}, "_translations": )"
        << List(AllBut("Turkish")) << R"(}}]}]})";
    // Calls the check directly instead of through Problems, because the test also needs to know
    // whether each problem is a warning or an error.
    const app::ContentCheck check = app::CheckContent(dir);
    std::vector<std::string> problems;
    for (const engine::ContentError& problem : check.problems) {
        if (problem.Format().starts_with("scenes/labels.json")) {
            problems.push_back(std::string(problem.IsWarning() ? "warning " : "error ") + problem.Format());
        }
    }
    // The two labels differ only in Turkish: "a" has an entry with no words and gets a warning,
    // while "b" has no entry and gets an error. A text asset that lacks a language only warns, so
    // labels are held to a stricter rule.
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    EXPECT_TRUE(
        problems[0].starts_with("warning scenes/labels.json:/objects/0/components/1/fields/"
                                "_translations: warning: has an empty text in Turkish"))
        << problems[0];
    EXPECT_TRUE(
        problems[1].starts_with("error scenes/labels.json:/objects/1/components/1/fields/"
                                "_translations: has no entry for Turkish"))
        << problems[1];
}

}  // namespace

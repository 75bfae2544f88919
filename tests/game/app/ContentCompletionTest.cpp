/*
 * Drives Runner in-process through its check and play commands on a temporary copy of a fixture
 * folder, and looks at the exit code, the two text streams and the files left on disk. Each test
 * starts from a fresh copy, may add or replace files in it, runs a command and then reads files
 * back as JSON or as raw bytes. Both streams are emptied before each run, so assertions about a
 * report have to come before the next run. Snapshots of a whole folder show that a run changed
 * nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Runner.h"

namespace app {
namespace {

using Json = nlohmann::json;

// `tiptoe check --complete` end to end on a copy of tests/data/complete (never on the source tree):
// a scene with labels, a template instanced with and without an override of its list, and text
// assets, new, partial, with repeats, and complete.
class ContentCompletionTest : public ::testing::Test {
protected:
    // A folder of the same name may be left from a run that was cut short, so it is removed first.
    // dir is created before the copy because copying makes only the last folder of the target
    // path, not its parents. The test's name in the path keeps the tests apart.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tiptoe_completion_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        content = dir / "content";
        std::filesystem::create_directories(dir);
        std::filesystem::copy(std::filesystem::path(TIPTOE_TEST_DATA_DIR) / "complete", content,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int Run(RunCommand command, bool complete, const std::filesystem::path& folder) {
        RunOptions options;
        options.command = command;
        options.complete = complete;
        options.contentDir = folder.string();
        options.seconds = 0.5;
        out.str({});
        err.str({});
        return Runner(std::move(options)).Run(out, err);
    }
    int Complete() { return Run(RunCommand::Check, true, content); }

    // Binary mode keeps line ends as they are on disk, which the byte comparisons need. A file
    // that cannot be opened reads as an empty string, not as an error.
    std::string Read(const std::string& file) const {
        std::ifstream in(content / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces the whole file and closes it at the end of the statement, so the next run sees all
    // of it. The file's folder must exist already.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(content / file, std::ios::binary) << text;
    }
    Json Parse(const std::string& file) const { return Json::parse(Read(file)); }
    // Every file of `folder` by its path, with its text.
    static std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
        // Comparing two of these maps catches a changed, added or removed file at once. Folders
        // are not recorded, so an empty one left behind would not show.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[std::filesystem::relative(entry.path(), folder).generic_string()] =
                    std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return files;
    }

    // Parent of all that a test writes: the content copy, and beside it the shipped copy or the
    // link's target. Removing it cleans up everything.
    std::filesystem::path dir;
    std::filesystem::path content;
    std::ostringstream out;
    std::ostringstream err;
};

// "language:text" of each entry, in list order.
std::vector<std::string> Entries(const Json& list) {
    std::vector<std::string> entries;
    for (const Json& entry : list) {
        // A missing translation shows as "English:?" and an empty one as "English:", so the two
        // cannot be confused. A missing language makes at() throw.
        entries.push_back(entry.at("language").get<std::string>() + ":" + entry.value("translation", "?"));
    }
    return entries;
}

// True when every problem line of `report` is the warning of an empty text: what the completion
// leaves for the author to write.
bool OnlyEmptyTextWarnings(const std::string& report) {
    // An empty report has no line to object to and gives true; a single error line is enough for
    // false.
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(": warning: has an empty text in ") == std::string::npos) {
            return false;
        }
    }
    return true;
}

TEST_F(ContentCompletionTest, AppendsEachMissingLanguageInLanguageOrderAndKeepsEveryEntry) {
    // Shows that the fixture starts out failing, so the 0 after completion is the completion's
    // work.
    ASSERT_EQ(Run(RunCommand::Check, false, content), 1) << "the fixture's labels lack languages";
    ASSERT_EQ(Complete(), 0) << err.str();
    EXPECT_TRUE(OnlyEmptyTextWarnings(err.str())) << err.str();

    const Json texts = Parse("data/texts.json");
    const Json menu = Parse("scenes/menu.json");
    const Json sign = Parse("templates/sign.json");
    const auto at = [](const Json& document, const char* pointer) {
        return document.at(Json::json_pointer(pointer));
    };
    struct ListCase {
        const char* what;
        Json list;
        std::vector<std::string> expected;
    };
    // Entries already present keep their place and their repeats; the languages not found among
    // them follow in the fixed order English, Russian, Turkish, Spanish, Portuguese, French,
    // German. For the list German, English, German that leaves five to append, which makes eight
    // entries in all.
    const std::vector<ListCase> cases{
        {"a new asset",
         at(texts, "/assets/fresh/fields/translations"),
         {"English:", "Russian:", "Turkish:", "Spanish:", "Portuguese:", "French:", "German:"}},
        {"an asset with only French",
         at(texts, "/assets/french/fields/translations"),
         {"French:Bonjour", "English:", "Russian:", "Turkish:", "Spanish:", "Portuguese:", "German:"}},
        {"an asset with a repeat, out of order",
         at(texts, "/assets/twice/fields/translations"),
         {"German:Hallo", "English:Hello", "German:Servus",
          "Russian:", "Turkish:", "Spanish:", "Portuguese:", "French:"}},
        {"a label without fields",
         at(menu, "/objects/1/components/1/fields/_translations"),
         {"English:", "Russian:", "Turkish:", "Spanish:", "Portuguese:", "French:", "German:"}},
        {"a label with French twice",
         at(menu, "/objects/2/components/1/fields/_translations"),
         {"French:Bonjour", "French:Salut",
          "English:", "Russian:", "Turkish:", "Spanish:", "Portuguese:", "German:"}},
        {"an instance's override of the list",
         at(menu, "/objects/3/overrides/0/fields/_translations"),
         {"German:Tür", "English:", "Russian:", "Turkish:", "Spanish:", "Portuguese:", "French:"}},
        {"the template's own empty list",
         at(sign, "/objects/0/components/1/fields/_translations"),
         {"English:", "Russian:", "Turkish:", "Spanish:", "Portuguese:", "French:", "German:"}},
    };
    for (const ListCase& testCase : cases) {
        EXPECT_EQ(Entries(testCase.list), testCase.expected) << testCase.what;
    }

    // An unset label takes the TextLabel of its own object; a set one is kept.
    EXPECT_EQ(at(menu, "/objects/1/components/1/fields/_text"), Json({{"ref", "title"}}));
    EXPECT_EQ(at(menu, "/objects/2/components/1/fields/_text"), Json({{"ref", "caption"}}));
    EXPECT_EQ(at(sign, "/objects/0/components/1/fields/_text"), Json({{"ref", "sign"}}))
        << "completed once, in the template, not in the scene that instances it twice";
    EXPECT_FALSE(menu.contains(Json::json_pointer("/objects/4/overrides")));

    const std::string report = out.str();
    // Each text ends with its line break, so one language more at the end of a list would break
    // the match. Only added languages are named: six for the asset that had French. The order of
    // the lines is not checked.
    for (const char* line : {
             "completed data/texts.json:/assets/french (InteractableLocalization): appended English, "
             "Russian, "
             "Turkish, Spanish, Portuguese, German\n",
             "completed scenes/menu.json:/objects/1/components/1 (LocalizationText): _text set to the "
             "TextLabel "
             "of 'title'; appended English, Russian, Turkish, Spanish, Portuguese, French, German\n",
             "completed scenes/menu.json:/objects/3/overrides/0 (LocalizationText): appended English, "
             "Russian, "
             "Turkish, Spanish, Portuguese, French\n",
         }) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "in:\n" << report;
    }
    EXPECT_NE(report.find("checked 5 content files in " + content.string() + ": 0 errors, "),
              std::string::npos)
        << "the appended entries are empty texts, which warn: " << report;
    // An empty text is a warning and a missing language an error, so the plain check that gave 1
    // at the start now gives 0.
    EXPECT_EQ(Run(RunCommand::Check, false, content), 0) << err.str();
}

TEST_F(ContentCompletionTest, LaysNewEntriesOutLikeTheListTheyJoinAndChangesNothingElse) {
    // Three layouts in one file: a list on a single line with only Portuguese missing, a list with
    // one entry per line and the translation key first, and no list at all. The uneven key order
    // and spacing are the input under test, so reformatting this text would defeat it.
    Write("data/layout.json", R"({"kind": "assets", "assets": {
  "inline": {"type": "InteractableLocalization", "fields": {"translations": [{"language": "French", "translation": "Oui"}, {"language": "Russian", "translation": "Да"}, {"language": "English", "translation": "Yes"}, {"language": "German", "translation": "Ja"}, {"language": "Turkish", "translation": "Evet"}, {"language": "Spanish", "translation": "Sí"}]}},
  "textFirst": {"fields": {"translations": [
      {"translation": "Não", "language": "Portuguese"}
    ]}, "type": "InteractableLocalization"},
  "empty": {"type": "InteractableLocalization", "fields": {}}
}}
)");
    ASSERT_EQ(Complete(), 0) << err.str();
    // Comparing the whole text also guards the spacing between the lists, which a JSON comparison
    // would not. The entry added to inline stays on its line, textFirst repeats both the key order
    // and the six-space indent, and the list made for empty indents its entries two spaces deeper
    // than the line that holds it.
    EXPECT_EQ(Read("data/layout.json"), R"({"kind": "assets", "assets": {
  "inline": {"type": "InteractableLocalization", "fields": {"translations": [{"language": "French", "translation": "Oui"}, {"language": "Russian", "translation": "Да"}, {"language": "English", "translation": "Yes"}, {"language": "German", "translation": "Ja"}, {"language": "Turkish", "translation": "Evet"}, {"language": "Spanish", "translation": "Sí"}, {"language": "Portuguese", "translation": ""}]}},
  "textFirst": {"fields": {"translations": [
      {"translation": "Não", "language": "Portuguese"},
      {"translation": "", "language": "English"},
      {"translation": "", "language": "Russian"},
      {"translation": "", "language": "Turkish"},
      {"translation": "", "language": "Spanish"},
      {"translation": "", "language": "French"},
      {"translation": "", "language": "German"}
    ]}, "type": "InteractableLocalization"},
  "empty": {"type": "InteractableLocalization", "fields": {"translations": [
    {"language": "English", "translation": ""},
    {"language": "Russian", "translation": ""},
    {"language": "Turkish", "translation": ""},
    {"language": "Spanish", "translation": ""},
    {"language": "Portuguese", "translation": ""},
    {"language": "French", "translation": ""},
    {"language": "German", "translation": ""}
  ]}}
}}
)");
}

// A label with an empty "fields" object gets its TextLabel and its list in one object.
TEST_F(ContentCompletionTest, FillsAnEmptyFieldsObjectWithTheLabelAndTheList) {
    Write("scenes/bare.json", R"({"kind": "scene", "objects": [
  {"id": "caption", "components": [{"type": "TextLabel"}, {"type": "LocalizationText", "fields": {}}]}
]}
)");
    ASSERT_EQ(Complete(), 0) << err.str();
    // The reference uses the id of the object that holds both components. _text goes first, on the
    // same line, and the list follows with its entries two spaces deeper than the object's line.
    EXPECT_EQ(Read("scenes/bare.json"), R"({"kind": "scene", "objects": [
  {"id": "caption", "components": [{"type": "TextLabel"}, {"type": "LocalizationText", "fields": {"_text": {"ref": "caption"}, "_translations": [
    {"language": "English", "translation": ""},
    {"language": "Russian", "translation": ""},
    {"language": "Turkish", "translation": ""},
    {"language": "Spanish", "translation": ""},
    {"language": "Portuguese", "translation": ""},
    {"language": "French", "translation": ""},
    {"language": "German", "translation": ""}
  ]}}]}
]}
)");
}

TEST_F(ContentCompletionTest, LeavesCompleteFilesAsTheyAreByteForByte) {
    // Taken before the run: a file rewritten with the same bytes would pass the text comparison
    // but get a new time.
    const auto untouched = std::filesystem::last_write_time(content / "data/complete.json");
    ASSERT_EQ(Complete(), 0) << err.str();
    EXPECT_EQ(Snapshot(content).at("data/complete.json"),
              Snapshot(TIPTOE_TEST_DATA_DIR "/complete").at("data/complete.json"));
    EXPECT_EQ(std::filesystem::last_write_time(content / "data/complete.json"), untouched)
        << "never rewritten";
    EXPECT_EQ(out.str().find("data/complete.json"), std::string::npos);

    // Once complete, a second run finds nothing to do.
    const auto completed = Snapshot(content);
    ASSERT_EQ(Complete(), 0) << err.str();
    EXPECT_EQ(Snapshot(content), completed);
    // The report begins with the summary line, so no completed line came before it.
    EXPECT_TRUE(out.str().starts_with("checked 5 content files in " + content.string() + ": 0 errors"))
        << out.str();

    // The shipped content has every list complete.
    const std::filesystem::path shipped = dir / "shipped";
    // Copied so that a list found incomplete would be changed in the temporary folder, not in the
    // sources.
    std::filesystem::copy(TIPTOE_DEFAULT_CONTENT_DIR, shipped, std::filesystem::copy_options::recursive);
    const auto before = Snapshot(shipped);
    EXPECT_EQ(Run(RunCommand::Check, true, shipped), 0) << err.str();
    EXPECT_EQ(Snapshot(shipped), before);
    EXPECT_EQ(out.str().find("completed"), std::string::npos) << out.str();
}

TEST_F(ContentCompletionTest, WritesNoFileThatStillHasAnErrorAndSaysWhy) {
    // The key translation is an error that completion does not mend, while the empty translations
    // list beside it is one it could fill. The file must stay as it is all the same, because an
    // error holds back the whole file.
    const std::string broken = R"({"kind": "assets", "assets": {
  "typo": {"type": "InteractableLocalization", "fields": {"translation": [], "translations": []}}
}}
)";
    Write("data/broken.json", broken);
    EXPECT_EQ(Complete(), 1);
    EXPECT_EQ(Read("data/broken.json"), broken);
    EXPECT_NE(err.str().find("tiptoe: data/broken.json is not completed: 1 error remains in it"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("data/broken.json:/assets/typo/fields/translation: "), std::string::npos)
        << err.str();
    EXPECT_EQ(out.str().find("data/broken.json"), std::string::npos) << "nothing reported as completed";
    EXPECT_NE(out.str().find(": 1 error, "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("completed data/texts.json:/assets/fresh"), std::string::npos)
        << "the sound files are still completed";
}

TEST_F(ContentCompletionTest, AFailedWriteLeavesTheFileWholeAndExitsWithOne) {
    const std::string before = Read("data/texts.json");
    // The temporary file cannot be made where a folder has its name.
    std::filesystem::create_directories(content / "data/.texts.json.complete");
    // The folder made above has to carry the very name the writer uses for its temporary file;
    // with another name the write would succeed and this would give 0.
    EXPECT_EQ(Complete(), 1);
    EXPECT_EQ(Read("data/texts.json"), before);
    EXPECT_NE(err.str().find("tiptoe: cannot write data/texts.json: "), std::string::npos) << err.str();
    EXPECT_EQ(out.str().find("completed data/texts.json"), std::string::npos);
    // One file that cannot be written does not stop the others from being completed.
    EXPECT_NE(out.str().find("completed scenes/menu.json"), std::string::npos);
}

TEST_F(ContentCompletionTest, NeverWritesThroughALinkOutOfTheFolder) {
    const std::filesystem::path outside = dir / "outside.json";
    // The asset lacks every language, so there would be something to append if the link were
    // followed.
    std::ofstream(outside)
        << R"({"kind": "assets", "assets": {"far": {"type": "InteractableLocalization"}}})";
    std::filesystem::create_symlink(outside, content / "data/linked.json");
    const auto before = Snapshot(dir).at("outside.json");
    Complete();
    EXPECT_EQ(Snapshot(dir).at("outside.json"), before);
    // Renaming a new file over the link would leave the target intact too, yet put a regular file
    // in the link's place; this catches it.
    EXPECT_TRUE(std::filesystem::is_symlink(content / "data/linked.json"));
    EXPECT_EQ(out.str().find("far"), std::string::npos) << out.str();
}

TEST_F(ContentCompletionTest, PlayingIncompleteContentChangesNoFile) {
    Write("project.json", R"({"kind": "project", "firstScene": "scenes/start.json"})");
    Write("scenes/start.json",
          R"({"kind": "scene", "objects": [{"id": "ui", "components": [{"type": "Canvas"}]}]})");
    // Taken after both writes, so it holds the replaced project file. The fixture's incomplete
    // lists are still in the folder, so a run that completed them would show as a difference.
    const auto before = Snapshot(content);
    EXPECT_EQ(Run(RunCommand::Play, false, content), 0) << err.str();
    EXPECT_EQ(Snapshot(content), before);
}

}  // namespace
}  // namespace app

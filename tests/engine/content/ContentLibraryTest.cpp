/*
 * Exercises the content library on its own, without a world. It covers which paths are accepted,
 * how files are listed, where a syntax error is placed, and how long a loaded asset lives. Each
 * test writes a temporary folder and opens a library on it.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"

using content_test::Item;
using content_test::TempContent;

namespace {

TEST(ContentLibraryTest, ContentPathsStayInsideTheFolder) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"scenes/menu.json", true},
        {"a.json", true},
        {"", false},
        {"/etc/passwd", false},
        {"C:/x.json", false},
        {"scenes\\menu.json", false},
        {"../x.json", false},
        {"a/../../x.json", false},
        {"a//b.json", false},
        {"./a.json", false},
        {"a/", false},
    };
    for (const auto& [path, valid] : cases) {
        // CheckPath returns the problem as text, so an empty result means that the path is valid.
        EXPECT_EQ(engine::ContentLibrary::CheckPath(path).empty(), valid) << "'" << path << "'";
    }

    TempContent folder;
    // The file really exists one level up. The lookup therefore has to fail because of the path
    // rule, not because nothing was found.
    std::ofstream(folder.Outside() / "secret.json") << R"({"kind": "assets", "assets": {}})";
    engine::ContentLibrary library(folder.Dir());
    std::vector<engine::ContentError> errors;
    const auto lookup = library.FindDocument("../secret.json", "", errors);
    EXPECT_EQ(lookup.document, nullptr) << "a file outside the folder is never read";
    EXPECT_NE(lookup.problem.find("'..'"), std::string::npos) << lookup.problem;
}

TEST(ContentLibraryTest, ListsEveryJsonFileSortedAndReportsMalformedJsonWithItsPosition) {
    TempContent folder;
    folder.Write("scenes/b.json", "{}");
    folder.Write("a.json", "{}");
    folder.Write("scenes/deep/c.json", "{}");
    folder.Write("scenes/readme.txt", "");
    folder.Write("broken.json", "{\n  \"kind\": \"assets\",\n  \"assets\": {\"é\": tru}\n}");
    engine::ContentLibrary library(folder.Dir());
    // The files were written in a different order. The text file is left out, but broken.json is
    // listed although it cannot be parsed.
    EXPECT_EQ(library.ListFiles(),
              (std::vector<std::string>{"a.json", "broken.json", "scenes/b.json", "scenes/deep/c.json"}));

    std::vector<engine::ContentError> errors;
    EXPECT_EQ(library.FindDocument("broken.json", "assets", errors).document, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "broken.json");
    // Searching backwards from position 0 tests for a prefix. The column counts characters, not
    // bytes: with "é" as one, the brace after "tru" is column 22, while in UTF-8 bytes it would be
    // 23.
    EXPECT_EQ(errors[0].reason.rfind("malformed JSON at line 3, column 22: ", 0), 0u) << errors[0].reason;
}

TEST(ContentLibraryTest, AnAssetIsLoadedOncePerKeyAndLivesAsLongAsTheLibrary) {
    TempContent folder;
    folder.Write("data/items.json",
                 R"({"kind": "assets", "assets": {"key": {"type": "Item", "fields": {"_id": 4}}}})");
    engine::TypeRegistry types;
    content_test::RegisterTestTypes(types);
    // Declared outside the inner block so that it outlives the library and can show what becomes
    // of a reference then.
    engine::Ref<Item> held;
    {
        engine::ContentLibrary library(folder.Dir());
        std::vector<engine::ContentError> errors;
        const auto first = library.LoadAsset("data/items.json#key", types, errors);
        const auto again = library.LoadAsset("data/items.json#key", types, errors);
        ASSERT_NE(first.asset, nullptr) << first.problem;
        EXPECT_EQ(first.asset, again.asset);
        EXPECT_EQ(first.asset->Name(), "key");
        held = engine::Ref<Item>(dynamic_cast<Item*>(first.asset));
        ASSERT_TRUE(held);
        EXPECT_EQ(held->_id, 4);
        EXPECT_TRUE(errors.empty());

        // Without "#key" the path names a file and not an asset, and the message shows the form
        // that is needed.
        const auto wrong = library.LoadAsset("data/items.json", types, errors);
        EXPECT_EQ(wrong.asset, nullptr);
        EXPECT_NE(wrong.problem.find("\"file.json#key\""), std::string::npos) << wrong.problem;
    }
    EXPECT_FALSE(held) << "gone with the library";
}

}  // namespace

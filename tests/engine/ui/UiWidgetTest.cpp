/*
 * Checks the widgets that simply hold a value: a text, a picture name and a panel's alpha. Text
 * and picture changes are read back from the world's trace, where a line appears only if the value
 * differs from the one before, while alpha leaves no line. The last test checks the names under
 * which the types, fields and methods are registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAlpha.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTypes.h"

using Strings = std::vector<std::string>;

namespace {

class UiWidgetTest : public ::testing::Test {
protected:
    UiWidgetTest() { engine::RegisterUiTypes(types); }
    /// The "ui" channel's messages, without time stamps.
    Strings UiLines() {
        Strings result;
        for (const std::string& line : world.GetTrace().Lines()) {
            // Skips leading blanks and then the first word. In "  12 ui text" that word starts at
            // 2, the blank after it is at 4, and the channel name starts at 5.
            const auto at = line.find(' ', line.find_first_not_of(' ')) + 1;  // after the time stamp
            // The blank in the pattern keeps out channels whose names merely begin with "ui".
            if (line.compare(at, 3, "ui ") == 0) {
                result.push_back(line.substr(at + 3));
            }
        }
        return result;
    }

    engine::TypeRegistry types;
    engine::World world{types, 7};
    engine::GameObject& panel = world.CreateGameObject("TaskText");
};

TEST_F(UiWidgetTest, TextAndPictureChangesAreTracedOnlyWhenTheyChange) {
    auto& label = panel.AddComponent<engine::TextLabel>();
    auto& image = panel.AddComponent<engine::Image>();
    // Five calls give three lines: each repeat is silent, and the empty text counts as a change
    // after a filled one.
    for (const char* text : {"Find the key", "Find the key", "", "", "Hide"}) {
        label.SetText(text);
    }
    for (const char* sprite : {"end_home", "end_home", "end_school"}) {
        image.SetSprite(sprite);
    }
    EXPECT_EQ(label.Text(), "Hide");
    EXPECT_EQ(image.Sprite(), "end_school");
    EXPECT_EQ(UiLines(), (Strings{"text \"TaskText\" \"Find the key\"", "text \"TaskText\" \"\"",
                                  "text \"TaskText\" \"Hide\"", "sprite \"TaskText\" \"end_home\"",
                                  "sprite \"TaskText\" \"end_school\""}));
}

TEST_F(UiWidgetTest, PanelAlphaKeepsWhatItIsGivenAndTracesNothing) {
    auto& alpha = panel.AddComponent<engine::PanelAlpha>();
    EXPECT_FLOAT_EQ(alpha.Alpha(), 1.f);
    float stepped = 0.f;
    // Adding 0.025 over and over does not land exactly on 1 in float, so the last value stored is
    // a little above it.
    while (stepped < 1.f) {
        stepped += 0.025f;
        alpha.SetAlpha(stepped);
    }
    EXPECT_GT(alpha.Alpha(), 1.f) << "a fade that overshoots reads back its own value";
    // Values below zero are kept as they are too.
    alpha.SetAlpha(-0.5f);
    EXPECT_FLOAT_EQ(alpha.Alpha(), -0.5f);
    EXPECT_TRUE(UiLines().empty());
}

TEST_F(UiWidgetTest, RegistersTheContentNamesFieldsAndMethods) {
    struct Expected {
        const char* type;
        const char* field;
        const char* method;
    };
    for (const Expected& e :
         {Expected{"TextLabel", "text", "SetText"}, Expected{"PanelAlpha", "alpha", "SetAlpha"},
          Expected{"Image", "sprite", "SetSprite"}}) {
        const engine::TypeInfo* type = types.Find(e.type);
        // Ends the test on a missing type, since the checks below use the pointer.
        ASSERT_NE(type, nullptr) << e.type;
        EXPECT_EQ(type->Kind(), engine::TypeKind::Component);
        EXPECT_NE(type->FindField(e.field), nullptr) << e.type << "." << e.field;
        EXPECT_NE(type->FindMethod(e.method), nullptr) << e.type << "." << e.method;
    }
}

}  // namespace

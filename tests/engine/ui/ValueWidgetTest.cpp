/*
 * Tests the slider, toggle and dropdown through simulated touches and mouse clicks as well as
 * through calls from code. The widgets have two outputs that the tests keep apart: listeners hear
 * only of changes made by the user, while the trace also shows changes made by code. Input is
 * queued, a frame is stepped, and the lines written since the last read are taken from the trace
 * through a cursor the fixture keeps. The final test drives no widgets: it writes a small project
 * to a temporary folder and checks which values the validator refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentValidator.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/content/ContentTestTypes.h"

using Strings = std::vector<std::string>;

namespace {

/// A world with pointer routing. Widgets are made on 200 x 40 rectangles with their bottom-left
/// corner at `at`; traced lines are read without their time stamps.
class ValueWidgetTest : public ::testing::Test {
protected:
    ValueWidgetTest() { engine::RegisterUiTypes(types); }

    template <class T>
    T& Make(const std::string& name, glm::vec2 at) {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition({at.x, at.y, 0.f});
        auto& area = object.AddComponent<engine::RectArea>();
        area.SetSize({200.f, 40.f});
        // With the pivot in the corner, the object's position is the bottom-left corner, so a
        // widget at (100, 100) covers x [100, 300) and y [100, 140).
        area.SetPivot({0.f, 0.f});
        return object.AddComponent<T>();
    }

    void Step() { world.Step(1.f / 60.f); }
    /// A touch goes down at `down`, is held a frame, moves to `up` and lifts there.
    void Touch(glm::vec2 down, glm::vec2 up) {
        // The id can be used again on each call, because the touch has been lifted by the time the
        // method returns.
        input.BeginTouch(3, down);
        Step();
        // The move and the lift fall in the same frame, so a widget has to see the new position
        // before it lets go of the pointer.
        input.MoveTouch(3, up);
        input.EndTouch(3);
        Step();
    }
    /// The mouse's left button goes down at `down` and comes up at `up` a frame later.
    void Mouse(glm::vec2 down, glm::vec2 up) {
        input.MoveMouseTo(down);
        input.PressMouseButton(engine::MouseButton::Left);
        Step();
        input.MoveMouseTo(up);
        input.ReleaseMouseButton(engine::MouseButton::Left);
        Step();
    }
    void Click(glm::vec2 at) { Touch(at, at); }

    /// The trace lines written since the last call, without their time stamps.
    Strings TakeLines() {
        Strings taken;
        const auto& lines = world.GetTrace().Lines();
        // The cursor ends up behind the last line, so each line is returned once. Calls that
        // ignore the result serve to drop the lines written by the setup.
        for (; _read < lines.size(); ++_read) {
            const std::string& line = lines[_read];
            // Cuts off leading blanks and the time stamp but keeps the channel word, so that "ui"
            // and "error" lines can both be compared.
            const std::size_t start = line.find_first_not_of(' ');
            const std::size_t words = line.find(' ', start);
            taken.push_back(line.substr(words + 1));
        }
        return taken;
    }

    engine::TypeRegistry types;
    engine::World world{types, 3};
    // Has to be added before the routing module, which throws when the world has no input system.
    engine::InputSystem& input = world.AddModule<engine::InputSystem>(world.Time(), world.Log());
    engine::UiInputModule& routing = world.AddModule<engine::UiInputModule>(world);

private:
    std::size_t _read = 0;
};

// Slider ---------------------------------------------------------------------------------------

TEST_F(ValueWidgetTest, ASliderFollowsThePointerAlongItsWidthAndReportsEachChange) {
    auto& slider = Make<engine::Slider>("Sens", {100.f, 100.f});
    // The range becomes 10 to 30 over a width of 200 pixels, so a pointer at x = 150 gives 10 + 20
    // x 50 / 200 = 15 and one at x = 200 gives 20.
    slider.SetMinimum(10.f);
    slider.SetMaximum(30.f);
    slider.SetValue(10.f);
    std::vector<float> reported;
    slider.OnValueChanged().AddListener([&](float value) { reported.push_back(value); });
    (void)TakeLines();

    input.BeginTouch(3, {150.f, 120.f});  // a quarter of the way
    Step();
    input.MoveTouch(3, {400.f, 110.f});  // far past the right end: the maximum
    Step();
    input.MoveTouch(3, {200.f, 500.f});  // halfway, high above: a held pointer still drives it
    input.EndTouch(3);
    Step();
    // The last value is reported although the finger moved and lifted within one frame.
    EXPECT_EQ(reported, (std::vector<float>{15.f, 30.f, 20.f}));
    EXPECT_EQ(TakeLines(),
              (Strings{"ui slider \"Sens\" 15.00", "ui slider \"Sens\" 30.00", "ui slider \"Sens\" 20.00"}));

    // The right edge itself is outside the rectangle, so the press has to land just left of it.
    // The release at 300 then counts as 200 / 200 of the width.
    Mouse({300.f - 1e-4f, 120.f}, {300.f, 120.f});  // lifted on the right edge: exactly the maximum
    EXPECT_EQ(slider.Value(), 30.f);
    Mouse({99.f, 120.f}, {250.f, 120.f});  // went down beside it: not its pointer
    EXPECT_EQ(slider.Value(), 30.f);
    // Brings the slider to 20 first, so that the second click at the same place has nothing to
    // change.
    Click({200.f, 120.f});
    reported.clear();
    Click({200.f, 120.f});
    EXPECT_EQ(reported, std::vector<float>{}) << "a press that leaves the value as it is reports nothing";
}

TEST_F(ValueWidgetTest, ValuesSetByCodeAreClampedAndTracedButNotReported) {
    auto& slider = Make<engine::Slider>("Sens", {100.f, 100.f});
    int reports = 0;
    slider.OnValueChanged().AddListener([&](float) { ++reports; });
    (void)TakeLines();

    // The panel's order: minimum, then maximum, then value, from a range above the default one.
    slider.SetMinimum(200.f / 3.5f);
    // The value is lifted along with the limits: 200 / 3.5 = 57.14 is the first line traced below.
    EXPECT_EQ(slider.Maximum(), 200.f / 3.5f) << "a maximum below the new minimum is raised to it";
    slider.SetMaximum(400.f);
    slider.SetValue(200.f);
    slider.SetValue(200.f);
    slider.SetValue(1000.f);
    slider.SetMaximum(300.f);  // moves the value with it
    slider.SetMinimum(350.f);
    // Raising the maximum to 400 and repeating 200 write no line, because the value stays the
    // same. 1000 is cut to 400, the new maximum of 300 pulls the value down, and the minimum of
    // 350 pushes both the maximum and the value up.
    EXPECT_EQ(TakeLines(),
              (Strings{"ui slider \"Sens\" 57.14", "ui slider \"Sens\" 200.00", "ui slider \"Sens\" 400.00",
                       "ui slider \"Sens\" 300.00", "ui slider \"Sens\" 350.00"}));
    EXPECT_EQ(slider.Maximum(), 350.f);
    EXPECT_EQ(reports, 0);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Comparisons with NaN are false, so clamping could not be relied on to stop it. Each of the
    // three setters refuses a number that is not finite, logs an error and keeps what it had.
    slider.SetValue(nan);
    slider.SetMinimum(-inf);
    slider.SetMaximum(inf);
    EXPECT_EQ(slider.Value(), 350.f);
    EXPECT_EQ(slider.Minimum(), 350.f);
    EXPECT_EQ(slider.Maximum(), 350.f);
    const Strings lines = TakeLines();
    // The count must hold first, since an empty list would pass the loop below without a single
    // check.
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.starts_with("error Slider.Set") && line.find("'Sens'") != std::string::npos &&
                    line.find("not finite") != std::string::npos)
            << line;
    }
}

// Toggle ---------------------------------------------------------------------------------------

TEST_F(ValueWidgetTest, AToggleFlipsOnAClickAndReportsOnlyUserFlips) {
    auto& toggle = Make<engine::Toggle>("Music", {100.f, 100.f});
    std::vector<bool> reported;
    toggle.OnValueChanged().AddListener([&](bool isOn) { reported.push_back(isOn); });

    // Set by code: the first call writes one trace line, the repeat writes none, and neither is
    // reported.
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    // The toggle is on at this point, so the touch turns it off and the mouse turns it on again.
    // These are the two reports expected below.
    Click({150.f, 120.f});
    Mouse({150.f, 120.f}, {150.f, 120.f});
    Touch({150.f, 120.f}, {300.f, 120.f});  // lifted on the right edge: outside
    // Lifted at y = 90, below the bottom edge at 100, so the press does not become a click.
    Mouse({150.f, 120.f}, {150.f, 90.f});
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    EXPECT_EQ(TakeLines(),
              (Strings{"ui toggle \"Music\" on", "ui toggle \"Music\" off", "ui toggle \"Music\" on"}));
    EXPECT_TRUE(toggle.IsOn());
}

// Dropdown -------------------------------------------------------------------------------------

/// A dropdown "Language" at (100, 300) with three options, and a button "Behind" where its list's
/// second row lies, enabled before it.
class DropdownTest : public ValueWidgetTest {
protected:
    // The dropdown is a member and so is made before this body runs. The button then goes to y
    // [220, 260), exactly where the second row of the open list lies.
    DropdownTest() {
        auto& behind = Make<engine::Button>("Behind", {100.f, 220.f});
        behind.OnClick().AddListener([this] { ++behindClicks; });
        dropdown.AddOptions(English);
        dropdown.OnValueChanged().AddListener([this](int index) { reported.push_back(index); });
        (void)TakeLines();
    }

    // The middle of a row. Rows hang below the header's lower edge at y = 300 and are 40 high, so
    // row 0 has its middle at 280, row 1 at 240 and row 2 at 200.
    static glm::vec2 Row(int index) { return {150.f, 300.f - 40.f * static_cast<float>(index) - 20.f}; }

    inline static const Strings English{"English", "Russian", "Turkish"};
    // A point inside the closed dropdown's own rectangle, which covers y [300, 340).
    static constexpr glm::vec2 Header{150.f, 320.f};
    engine::Dropdown& dropdown = Make<engine::Dropdown>("Language", {100.f, 300.f});
    std::vector<int> reported;
    int behindClicks = 0;
};

TEST_F(DropdownTest, AClickOpensTheListAndAClickOnARowPicksIt) {
    // Row 1 and the button share this point: the click goes to the button while the list is closed
    // and to the list once it is open.
    Click(Row(1));
    EXPECT_EQ(behindClicks, 1) << "a closed list lies over nothing";
    Click(Header);
    EXPECT_TRUE(dropdown.IsOpen());
    Click(Row(1));
    EXPECT_EQ(behindClicks, 1) << "an open list lies on top of what is behind it";
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);

    Click(Header);
    Mouse(Row(2), Row(0));  // lifted on another row: no pick
    // The list is still open here, because a press and a release on different rows neither pick
    // nor close.
    Click(Row(1));          // the option already selected: closes only
    Click(Header);
    Click(Header);          // closes
    Click({150.f, 180.f});  // below the last row: nothing there
    EXPECT_EQ(reported, std::vector<int>{1});
    // Closing is traced before the selection that caused it. Picking the option already selected
    // leaves only the "closed" line.
    EXPECT_EQ(TakeLines(),
              (Strings{"ui click \"Behind\"", "ui dropdown \"Language\" open",
                       "ui dropdown \"Language\" closed", "ui dropdown \"Language\" selected 1 \"Russian\"",
                       "ui dropdown \"Language\" open", "ui dropdown \"Language\" closed",
                       "ui dropdown \"Language\" open", "ui dropdown \"Language\" closed"}));

    Click(Header);
    // Switching the object off closes the list, and switching it on again does not bring it back.
    dropdown.GetGameObject().SetActive(false);
    dropdown.GetGameObject().SetActive(true);
    EXPECT_FALSE(dropdown.IsOpen()) << "a list does not outlive its panel";
}

TEST_F(DropdownTest, CodeChangesAreTracedNotReportedAndBadIndicesRefused) {
    dropdown.SetValue(2);
    // The repeat writes nothing. Of the next two, 3 is one past the last index and -1 lies before
    // the first; both are refused with an error, and the 2 stays.
    dropdown.SetValue(2);
    dropdown.SetValue(3);
    dropdown.SetValue(-1);
    EXPECT_EQ(dropdown.Value(), 2);
    // Refilled in another language: the choice stays, its caption changes.
    dropdown.ClearOptions();
    const Strings french{"Anglais", "Russe", "Turc"};
    // The index 2 outlived the emptied list, so it now names "Turc", and a selection line follows
    // the line with the option count.
    dropdown.AddOptions(french);
    dropdown.ClearOptions();
    // The index is still 2 but there is just one option, so only the count is traced.
    dropdown.AddOptions(std::vector<std::string>{"Bas"});
    // Adding no options changes nothing and writes no line.
    dropdown.AddOptions(std::vector<std::string>{});
    EXPECT_EQ(reported, std::vector<int>{});
    const Strings lines = TakeLines();
    // Guards the fixed positions read below: one selection, two errors and five lines from
    // refilling the list.
    ASSERT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "ui dropdown \"Language\" selected 2 \"Turkish\"");
    for (int i : {1, 2}) {
        EXPECT_TRUE(lines[static_cast<std::size_t>(i)].starts_with(
            "error Dropdown.SetValue on 'Language' refused index"))
            << lines[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(Strings(lines.begin() + 3, lines.end()),
              (Strings{"ui dropdown \"Language\" options 0", "ui dropdown \"Language\" options 3",
                       "ui dropdown \"Language\" selected 2 \"Turc\"", "ui dropdown \"Language\" options 0",
                       "ui dropdown \"Language\" options 1"}))
        << "a selection that names no option has no caption to trace";
    EXPECT_EQ(dropdown.SelectedText(), "");
}

// Content ----------------------------------------------------------------------------------------

TEST(ValueWidgetContentTest, ACheckRefusesAValueOutsideItsRangeOrOptions) {
    content_test::TempContent folder;
    folder.Write("project.json", R"({"kind": "project", "firstScene": "scenes/a.json"})");
    // The objects "good" and "empty" must pass: a value equal to the maximum is inside the range,
    // and a dropdown without options is accepted while its value is left at the default.
    folder.Write("scenes/a.json", R"({"kind": "scene", "objects": [
        {"id": "good", "components": [{"type": "RectArea"},
            {"type": "Slider", "fields": {"minimum": 1, "maximum": 3, "value": 3}},
            {"type": "Dropdown", "fields": {"options": ["Low", "Normal"], "value": 1}}]},
        {"id": "empty", "components": [{"type": "Dropdown"}]},
        {"id": "bad", "components": [
            {"type": "Slider", "fields": {"minimum": 2, "maximum": 1, "value": 1.5}},
            {"type": "Slider", "fields": {"value": 2}},
            {"type": "Dropdown", "fields": {"options": ["Low", "Normal"], "value": 2}},
            {"type": "Dropdown", "fields": {"value": -1}}]}]})");
    content_test::ContentWorld content(folder.Dir());
    // The validator is handed this registry, so the widget types have to be in it before the check
    // runs.
    engine::RegisterUiTypes(content.types);
    Strings problems;
    for (const engine::ContentError& error : engine::ValidateContent(content.library, content.types)) {
        problems.push_back(error.Format());
    }
    // Positions in the paths count from zero, so objects/2 is the object "bad". The reversed range
    // gives one problem, for its maximum, and none for the value 1.5. The second slider names no
    // range, so its value of 2 is held against the default one. An index equal to the number of
    // options is already outside.
    EXPECT_EQ(
        problems,
        (Strings{"scenes/a.json:/objects/2/components/0/fields/maximum: lies below \"minimum\"; give the "
                 "range from its low end to its high end",
                 "scenes/a.json:/objects/2/components/1/fields/value: lies outside \"minimum\" to "
                 "\"maximum\"",
                 "scenes/a.json:/objects/2/components/2/fields/value: selects option 2, but there are 2 "
                 "options (the first is 0)",
                 "scenes/a.json:/objects/2/components/3/fields/value: selects option -1, but there are 0 "
                 "options (the first is 0)"}));
}

}  // namespace

/*
 * Checks that a row component places the rectangles of its child objects side by side from its own
 * left edge, centred on its height, whatever their pivots. Tests add cells under the bar, run a
 * frame and compare where the cells end up on screen. Changes to the children take effect through
 * the following frames, while a new spacing or enabling the row acts at once. The rest covers
 * frames without change, a disabled row and misuse that must be logged without stopping anything.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/TransformWatcher.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiTypes.h"

namespace {

/// Where a widget's rectangle lies on screen: its left edge and its vertical centre.
struct Placement {
    float left = 0.f;
    float centreY = 0.f;
    bool operator==(const Placement&) const = default;
};

// Lets the test library print a readable placement when a comparison fails. It is found because it
// stands in the same namespace as the type.
std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << "(left " << p.left << ", centre y " << p.centreY << ")";
}

// Takes the pivot out of the comparison. A cell 50 wide with a centred pivot at x 285 has xMin
// -25, so its left edge is 260.
Placement PlacementOf(const engine::RectArea& area) {
    const glm::vec2 pivot = area.ScreenPosition();
    const engine::UiRect rect = area.Rect();
    return {pivot.x + rect.xMin, pivot.y + rect.yMin + 0.5f * rect.height};
}

/// Counts the moves of the transforms it watches.
class MoveCounter final : public engine::TransformWatcher {
public:
    // A change of parent counts as a move too.
    void OnTransformChanged(engine::Transform& /*transform*/, bool /*reparented*/) override { ++moves; }
    int moves = 0;
};

/// A row "Bar" 500 x 80 pixels centred at (400, 300): its left edge at 150, spacing 10.
class RowLayoutTest : public ::testing::Test {
protected:
    RowLayoutTest() {
        engine::RegisterUiTypes(types);
        bar.GetTransform().SetPosition({400.f, 300.f, 0.f});
        // The row component was attached earlier, by the member initialiser, so it has to cope
        // with a rectangle that arrives after it.
        bar.AddComponent<engine::RectArea>().SetSize({500.f, 80.f});
        row.SetSpacing(10.f);
    }

    /// A child made at run time under the bar, as code makes one: attached first, then its rectangle.
    engine::RectArea& AddCell(const std::string& name, glm::vec2 size, glm::vec2 pivot) {
        engine::GameObject& cell = world.CreateGameObject(name, &bar.GetTransform());
        auto& area = cell.AddComponent<engine::RectArea>();
        // Size and pivot are set after the child has joined the bar, so the row must read them
        // when it arranges and not when the child arrives.
        area.SetSize(size);
        area.SetPivot(pivot);
        return area;
    }
    void Step() { world.Step(1.f / 60.f); }

    engine::TypeRegistry types;
    engine::World world{types, 5};
    engine::GameObject& bar = world.CreateGameObject("Bar");
    engine::RowLayout& row = bar.AddComponent<engine::RowLayout>();
};

TEST_F(RowLayoutTest, PlacesChildrenMadeAtRunTimeSideBySideByTheNextFrame) {
    engine::RectArea& a = AddCell("A", {100.f, 40.f}, {0.f, 0.f});
    engine::RectArea& b = AddCell("B", {50.f, 60.f}, {0.5f, 0.5f});
    engine::RectArea& c = AddCell("C", {80.f, 80.f}, {1.f, 1.f});
    // Only the depth matters here: the row overwrites x and y, while z must survive.
    c.GetTransform().SetLocalPosition({0.f, 0.f, -3.f});
    Step();
    // The bar's left edge is 400 - 250 = 150. A is 100 wide, so B starts at 150 + 100 + 10 = 260
    // and C at 260 + 50 + 10 = 320. Exact comparison works because a float holds these whole
    // numbers without rounding.
    EXPECT_EQ(PlacementOf(a), (Placement{150.f, 300.f}));
    EXPECT_EQ(PlacementOf(b), (Placement{260.f, 300.f}));
    EXPECT_EQ(PlacementOf(c), (Placement{320.f, 300.f}));
    EXPECT_FLOAT_EQ(c.GetTransform().LocalPosition().z, -3.f) << "depth is the child's own";

    row.SetSpacing(0.f);  // at once
    EXPECT_EQ(PlacementOf(b), (Placement{250.f, 300.f}));
    EXPECT_EQ(PlacementOf(c), (Placement{300.f, 300.f}));
}

TEST_F(RowLayoutTest, ReArrangesWhenAChildLeavesIsDeactivatedOrIsDestroyed) {
    engine::RectArea& a = AddCell("A", {100.f, 40.f}, {0.5f, 0.5f});
    engine::RectArea& b = AddCell("B", {100.f, 40.f}, {0.5f, 0.5f});
    engine::RectArea& c = AddCell("C", {100.f, 40.f}, {0.5f, 0.5f});
    Step();
    // Three cells of 100 with gaps of 10 start at 150, 260 and 370.
    ASSERT_EQ(PlacementOf(c).left, 370.f);

    a.GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(PlacementOf(b).left, 150.f) << "an inactive child is skipped";
    EXPECT_EQ(PlacementOf(c).left, 260.f);

    a.GetGameObject().SetActive(true);
    // A comes back as B leaves, so C is still second in the row and its edge stays at 260.
    b.GetTransform().SetParent(nullptr);
    Step();
    EXPECT_EQ(PlacementOf(a).left, 150.f);
    EXPECT_EQ(PlacementOf(c).left, 260.f) << "a child that left is out of the row";

    world.Destroy(a.GetGameObject());
    Step();  // detached at the end of this frame
    Step();
    EXPECT_EQ(PlacementOf(c).left, 150.f);
    EXPECT_EQ(world.Log().ErrorCount(), 0u);
}

TEST_F(RowLayoutTest, ASettledRowMovesNothingFrameAfterFrame) {
    engine::RectArea& a = AddCell("A", {100.f, 40.f}, {0.5f, 0.5f});
    AddCell("B", {100.f, 40.f}, {0.5f, 0.5f});
    Step();
    MoveCounter counter;
    // Attached only after the first frame, because that frame moves A to its place.
    a.GetTransform().AddWatcher(counter);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
    }
    EXPECT_EQ(counter.moves, 0);
    AddCell("C", {100.f, 40.f}, {0.5f, 0.5f});
    Step();
    EXPECT_EQ(counter.moves, 0) << "a child added behind it leaves it where it is";
    // The counter is a local and dies before the world does, so it has to be taken off the
    // transform first.
    a.GetTransform().RemoveWatcher(counter);
}

TEST_F(RowLayoutTest, ADisabledRowArrangesNothingUntilEnabledAgain) {
    row.SetEnabled(false);
    engine::RectArea& a = AddCell("A", {100.f, 40.f}, {0.5f, 0.5f});
    Step();
    // The cell sits at the bar's origin with a centred pivot, which gives 400 - 50 = 350.
    EXPECT_EQ(PlacementOf(a).left, 350.f) << "left where it was made, at the row's centre";
    row.SetEnabled(true);
    EXPECT_EQ(PlacementOf(a).left, 150.f);
}

TEST_F(RowLayoutTest, MistakesAreReportedAndNeverCrash) {
    engine::GameObject& bare = world.CreateGameObject("Bare");
    auto& bareRow = bare.AddComponent<engine::RowLayout>();
    world.CreateGameObject("Child", &bare.GetTransform()).AddComponent<engine::RectArea>();
    Step();
    // A second attempt, by a direct call this time, must not log the same mistake again.
    bareRow.Arrange();
    EXPECT_EQ(world.Log().ErrorCount(), 1u) << "the missing rectangle, once";

    // An infinite spacing is refused: the old 10 stays and one more error is logged.
    row.SetSpacing(std::numeric_limits<float>::infinity());
    EXPECT_EQ(row.Spacing(), 10.f);
    EXPECT_EQ(world.Log().ErrorCount(), 2u);

    // A row taken off its object while children come and go: nobody tells it any more.
    engine::RectArea& a = AddCell("A", {100.f, 40.f}, {0.5f, 0.5f});
    // Takes away the component alone; the bar and its children remain. The reference must not be
    // used past this point.
    world.Destroy(row);
    Step();
    AddCell("B", {100.f, 40.f}, {0.5f, 0.5f});
    a.GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(world.Log().ErrorCount(), 2u);
}

}  // namespace

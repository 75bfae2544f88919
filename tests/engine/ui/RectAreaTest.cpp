/*
 * Checks how a widget's rectangle follows from its size and pivot, and how screen points are taken
 * into it through the parent transforms. The first tests work in local space; later ones move the
 * parent and compare screen positions, once with a plain parent and once with a canvas, under
 * which the parent's pose no longer counts. The fixture makes a parent, a child and the child's
 * rectangle anew for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/UiTypes.h"

namespace {

// The object named "Canvas" is a plain parent until a test attaches the canvas component to it.
// The rectangle starts at 100 x 100 with a centred pivot.
class RectAreaTest : public ::testing::Test {
protected:
    RectAreaTest() { engine::RegisterUiTypes(types); }

    engine::TypeRegistry types;
    engine::World world{types, 5};
    engine::GameObject& canvas = world.CreateGameObject("Canvas");
    engine::GameObject& widget = world.CreateGameObject("Stick", &canvas.GetTransform());
    engine::RectArea& area = widget.AddComponent<engine::RectArea>();
};

TEST_F(RectAreaTest, TheLocalRectangleIsPlacedByThePivot) {
    struct Case {
        glm::vec2 pivot;
        float xMin, yMin;
    };
    area.SetSize({200.f, 80.f});
    // The pivot is the local origin, so the lower corner lies at minus pivot times size: pivot
    // (0.25, 1) on 200 x 80 gives (-50, -80).
    for (const Case& c : {Case{{0.5f, 0.5f}, -100.f, -40.f}, Case{{0.f, 0.f}, 0.f, 0.f},
                          Case{{1.f, 1.f}, -200.f, -80.f}, Case{{0.25f, 1.f}, -50.f, -80.f}}) {
        area.SetPivot(c.pivot);
        const engine::UiRect rect = area.Rect();
        EXPECT_FLOAT_EQ(rect.xMin, c.xMin) << "pivot x " << c.pivot.x;
        EXPECT_FLOAT_EQ(rect.yMin, c.yMin) << "pivot y " << c.pivot.y;
        EXPECT_FLOAT_EQ(rect.width, 200.f);
        EXPECT_FLOAT_EQ(rect.height, 80.f);
    }
}

TEST_F(RectAreaTest, LeftAndBottomEdgesAreInRightAndTopEdgesOut) {
    area.SetSize({100.f, 50.f});  // centred pivot: x in [-50, 50), y in [-25, 25)
    struct Case {
        glm::vec2 point;
        bool inside;
        const char* what;
    };
    for (const Case& c :
         {Case{{0.f, 0.f}, true, "centre"}, Case{{-50.f, 0.f}, true, "left edge"},
          Case{{0.f, -25.f}, true, "bottom edge"}, Case{{-50.f, -25.f}, true, "bottom-left corner"},
          Case{{50.f, 0.f}, false, "right edge"}, Case{{0.f, 25.f}, false, "top edge"},
          Case{{49.999f, 24.999f}, true, "just inside the top-right corner"},
          Case{{-50.001f, 0.f}, false, "just left of the left edge"}}) {
        EXPECT_EQ(area.ContainsLocal(c.point), c.inside) << c.what;
    }
    // A width of zero makes the x range [0, 0), which no point can satisfy.
    area.SetSize({0.f, 50.f});
    EXPECT_FALSE(area.ContainsLocal({0.f, 0.f})) << "an empty rectangle holds nothing, not even its pivot";
}

TEST_F(RectAreaTest, AScreenPointIsTakenIntoTheWidgetsLocalSpaceThroughItsParents) {
    // Parent (10, 20) plus local (150, 100) puts the pivot at (160, 120) on screen; the point
    // (130, 140) is then (-30, 20) away from it.
    canvas.GetTransform().SetPosition({10.f, 20.f, 0.f});
    widget.GetTransform().SetLocalPosition({150.f, 100.f, 0.f});
    EXPECT_EQ(area.ScreenPosition(), glm::vec2(160.f, 120.f));
    const glm::vec2 local = area.ScreenPointToLocalPoint({130.f, 140.f});
    EXPECT_FLOAT_EQ(local.x, -30.f);
    EXPECT_FLOAT_EQ(local.y, 20.f);

    // The same point against the screen: the default 100 x 100 centred rectangle spans
    // x [110, 210) and y [70, 170) on screen.
    EXPECT_TRUE(area.ContainsScreenPoint({110.f, 70.f}));
    EXPECT_FALSE(area.ContainsScreenPoint({210.f, 120.f}));
    EXPECT_FALSE(area.ContainsScreenPoint({160.f, 170.f}));

    // Setting a screen position goes back through the parent: (400, 300) minus (10, 20) leaves the
    // local position (390, 280).
    area.SetScreenPosition({400.f, 300.f});
    EXPECT_EQ(widget.GetTransform().LocalPosition(), glm::vec3(390.f, 280.f, 0.f));
}

TEST_F(RectAreaTest, UnderACanvasTheWidgetStaysPutOnScreenWhereverTheCanvasGoes) {
    // The interface rides on the player: the canvas moves and turns with him.
    canvas.AddComponent<engine::Canvas>();
    widget.GetTransform().SetLocalPosition({150.f, 100.f, 0.f});
    // The second pose also turns the canvas by 3 x 30 = 90 degrees about y, which would turn the
    // widget's x offset into depth if the canvas transform still took part.
    for (const glm::vec3& pose : {glm::vec3(0.f), glm::vec3(3.f, 0.f, -7.f)}) {
        canvas.GetTransform().SetPosition(pose);
        canvas.GetTransform().SetEulerAngles({0.f, pose.x * 30.f, 0.f});
        SCOPED_TRACE(pose.x);
        const glm::vec2 screen = area.ScreenPosition();
        EXPECT_NEAR(screen.x, 150.f, 1e-3f);
        EXPECT_NEAR(screen.y, 100.f, 1e-3f);
        // The rectangle spans x [100, 200) and y [50, 150), so both points lie exactly on an edge.
        // The tolerance of the position checks does not apply here.
        EXPECT_TRUE(area.ContainsScreenPoint({100.f, 50.f}));
        EXPECT_FALSE(area.ContainsScreenPoint({200.f, 100.f}));
    }
}

TEST_F(RectAreaTest, ANegativeSizeIsReportedWhenTheWidgetIsCreated) {
    // As content does: the fields are set first, then the component is attached and wakes.
    engine::GameObject& other = world.CreateGameObject("Broken");
    auto owned = std::make_unique<engine::RectArea>();
    // Keeps a way to reach the component, because the unique pointer is empty once it has been
    // moved into the object.
    engine::RectArea& broken = *owned;
    broken.SetSize({-10.f, 10.f});
    other.AttachComponent(std::move(owned), true);
    EXPECT_EQ(world.GetTrace().Lines().size(), 1u);
    EXPECT_NE(world.GetTrace().Lines().front().find("RectArea on 'Broken'"), std::string::npos);
    // A width of -10 with a centred pivot runs from 5 to -5, so no x lies inside.
    EXPECT_FALSE(broken.ContainsLocal({0.f, 0.f}));
}

}  // namespace

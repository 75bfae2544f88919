/*
 * Tests how the player uses things by a ray from the main camera, on desktop and on phone. Each
 * test puts boxes before the camera at (0, 1, 0), sends mouse or touch input through the input
 * system, steps frames and reads how often each box was used. On desktop the ray goes through the
 * screen centre when the button is released. On phone the press and the release each cast a ray at
 * the finger, and both must hit the same object. A ray stops at the first collider on its mask,
 * and a paused game uses nothing.
 */
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/Mouse.h"
#include "engine/physics/BoxCollider.h"
#include "game/CustomInput/GameControlMap.h"
#include "game/Infrastructure/Entry.h"
#include "game/Interactable/Interactable.h"
#include "game/Interactable/InteractionRay.h"
#include "support/GameFixture.h"

namespace {

/// Counts its uses.
class CountingInteractable final : public game::Interactable {
public:
    void Interact() override { ++uses; }
    int uses = 0;
};

// scenes/interaction.json: the main camera at (0, 1, 0) looks along +z; the ray reaches 3 m on
// layers 0 and 5. The screen is 800 x 400, so its centre is (400, 200).
constexpr glm::vec2 Centre{400.f, 200.f};
constexpr int RayLayer = 0;
constexpr int OtherRayLayer = 5;
constexpr int OffMaskLayer = 1;

class InteractionRayTest : public testing_support::GameSceneFixture {
protected:
    // The input scene is loaded first and gets a frame, so Entry exists and knows whether this is
    // a phone before the scene with the ray starts. The control map and the screen size are set
    // before either load.
    void LoadRig(bool phone) {
        testing_support::RegisterGameControlMap(app);
        World().FindModule<engine::Screen>()->SetSize(800, 400);
        Load(phone ? "scenes/input_phone.json" : "scenes/input_desktop.json");
        Frames(1);
        ASSERT_TRUE(game::Entry::Instance);
        Load("scenes/interaction.json");
        Frames(1);
        ASSERT_NE(Find<game::InteractionRay>(), nullptr);
    }

    /// A 1 m box at `position` on `layer`, with a CountingInteractable unless `interactable` is off.
    engine::GameObject& Box(const std::string& name, glm::vec3 position, int layer = RayLayer,
                            bool interactable = true) {
        engine::GameObject& object = World().CreateGameObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>();
        if (interactable) {
            object.AddComponent<CountingInteractable>();
        }
        return object;
    }
    engine::GameObject* Object(const std::string& name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                return object.get();
            }
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // The object must carry a CountingInteractable: a box made with the interactable flag off has
    // no counter to read.
    static int Uses(const engine::GameObject& object) {
        return object.GetComponent<CountingInteractable>()->uses;
    }

    // Press and release get a frame each, so the game sees them as two separate events; the use
    // has happened by the time this returns.
    void Click() {
        app.Input().PressMouseButton(engine::MouseButton::Left);
        Frames(1);
        app.Input().ReleaseMouseButton(engine::MouseButton::Left);
        Frames(1);
    }
    void Touch(glm::vec2 down, glm::vec2 up) {
        app.Input().BeginTouch(1, down);
        Frames(1);
        // EndTouch takes no position, so the finger is moved first and the release happens where
        // it last was.
        app.Input().MoveTouch(1, up);
        Frames(1);
        app.Input().EndTouch(1);
        Frames(1);
    }
};

class DesktopInteractionRayTest : public InteractionRayTest {
protected:
    void SetUp() override { LoadRig(false); }
};

class PhoneInteractionRayTest : public InteractionRayTest {
protected:
    void SetUp() override { LoadRig(true); }
};

TEST_F(DesktopInteractionRayTest, UsesWhatIsUnderTheScreenCentreAtTheRelease) {
    // Its near face is at z = 1.5, well within the 3 m reach; Aside stands 3 m to the right, off
    // the centre ray.
    engine::GameObject& near = Box("Near", {0.f, 1.f, 2.f});
    engine::GameObject& aside = Box("Aside", {3.f, 1.f, 2.f});
    app.Input().MoveMouseTo({700.f, 200.f});  // the pointer aims at nothing: the centre counts
    app.Input().PressMouseButton(engine::MouseButton::Left);
    Frames(3);
    EXPECT_EQ(Uses(near), 0) << "pressing and holding does nothing";

    near.GetTransform().SetPosition({0.f, 1.f, 2.5f});  // moved while held: still under the centre
    app.Input().ReleaseMouseButton(engine::MouseButton::Left);
    Frames(1);
    EXPECT_EQ(Uses(near), 1);
    EXPECT_EQ(Uses(aside), 0);
    EXPECT_EQ(TraceCount("player use \"Near\""), 1u);
}

TEST_F(DesktopInteractionRayTest, AClickWhileTheGameIsPausedUsesNothing) {
    engine::GameObject& near = Box("Near", {0.f, 1.f, 2.f});
    World().Time().SetTimeScale(0.f);  // the pause screen holds the game
    Click();
    EXPECT_EQ(Uses(near), 0) << "a click on the pause screen's widgets reaches the world behind";
    // The same click then works, which shows that the pause alone held it back and not the setup.
    World().Time().SetTimeScale(1.f);
    Click();
    EXPECT_EQ(Uses(near), 1);
}

// One arrangement of a target and an optional wall, with whether a click should use the target;
// wallLayer counts only when wall is true.
struct ReachCase {
    const char* name;
    glm::vec3 target;
    int targetLayer;
    bool wall;  // a 1 m box without an Interactable, 1 m in front of the camera
    int wallLayer;
    bool used;
};

TEST_F(DesktopInteractionRayTest, ReachesOnlyInteractablesWithinDistanceOnTheMaskAndInSight) {
    // Distances are to the near face, half a metre before the box's centre: 3.4 gives 2.9 m and is
    // reached, 3.7 gives 3.2 m and is not.
    const ReachCase cases[] = {
        {"within reach", {0.f, 1.f, 2.f}, RayLayer, false, 0, true},
        {"on the mask's other layer", {0.f, 1.f, 2.f}, OtherRayLayer, false, 0, true},
        {"its near face just within 3 m", {0.f, 1.f, 3.4f}, RayLayer, false, 0, true},
        {"beyond the maximum distance", {0.f, 1.f, 3.7f}, RayLayer, false, 0, false},
        {"on a layer outside the mask", {0.f, 1.f, 2.f}, OffMaskLayer, false, 0, false},
        {"behind a wall on the mask", {0.f, 1.f, 2.5f}, RayLayer, true, RayLayer, false},
        {"behind a wall outside the mask", {0.f, 1.f, 2.5f}, RayLayer, true, OffMaskLayer, true},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& target = Box("Target", c.target, c.targetLayer);
        engine::GameObject* wall = nullptr;
        if (c.wall) {
            wall = &Box("Wall", {0.f, 1.f, 1.5f}, c.wallLayer, false);
            // Thinned to 0.2 m, the wall fills z = 1.4 to 1.6 and stands clear of the target's
            // near face at 2.0. At full depth it would reach exactly to that face.
            wall->GetTransform().SetLocalScale({1.f, 1.f, 0.2f});
        }
        Frames(1);
        Click();
        EXPECT_EQ(Uses(target), c.used ? 1 : 0);
        World().Destroy(target);
        if (wall != nullptr) {
            World().Destroy(*wall);
        }
        // The boxes of this case must be gone before the next one, or the ray could hit them
        // instead of the new target.
        Frames(1);
    }
}

TEST_F(DesktopInteractionRayTest, TakesOnlyTheInteractableOnTheHitCollidersOwnObject) {
    engine::GameObject& parent = Box("Shelf", {0.f, 1.f, 5.f});  // out of reach; it only holds
    engine::GameObject& child = World().CreateGameObject("Board", &parent.GetTransform());
    // Set in world space, so the board is 2 m from the camera although its parent is at 5. It has
    // a collider but no Interactable, and the ray stops at it.
    child.GetTransform().SetPosition({0.f, 1.f, 2.f});
    child.AddComponent<engine::BoxCollider>();
    Frames(1);
    Click();
    EXPECT_EQ(Uses(parent), 0) << "parents are not searched, and the board hides what is behind it";
    EXPECT_EQ(TraceCount("player use"), 0u);
}

TEST_F(DesktopInteractionRayTest, WithoutAMainCameraLogsOnceAndUsesNothing) {
    engine::GameObject& target = Box("Target", {0.f, 1.f, 2.f});
    Find<engine::Camera>()->SetMain(false);
    // Two clicks without a camera share one log line; the message is not repeated for each cast.
    Click();
    Click();
    EXPECT_EQ(Uses(target), 0);
    EXPECT_EQ(TraceCount("no main camera"), 1u);

    Find<engine::Camera>()->SetMain(true);  // a camera marked later is taken at the next cast
    Click();
    EXPECT_EQ(Uses(target), 1);
}

TEST_F(DesktopInteractionRayTest, KeepsTheCentreMark) {
    EXPECT_TRUE(Object("CentreMark")->ActiveSelf());
}

TEST_F(PhoneInteractionRayTest, HidesTheCentreMark) {
    EXPECT_FALSE(Object("CentreMark")->ActiveSelf());
}

TEST_F(PhoneInteractionRayTest, UsesOnlyWhatThePressAndTheReleaseBothHit) {
    engine::GameObject& door = Box("Door", {0.f, 1.f, 2.f});
    engine::GameObject& other = Box("Other", {1.2f, 1.f, 2.f});
    // 1 m at the boxes' near faces is about 230 pixels.
    const glm::vec2 onDoorLeft{380.f, 200.f};
    // 220 pixels right of the centre is about 0.96 m at the near faces; Other spans 0.7 to 1.7 m
    // there, so the ray hits it.
    const glm::vec2 onOther{620.f, 200.f};
    // About 190 pixels off the centre vertically is 0.83 m, past the boxes' half height of 0.5 m,
    // so both are missed.
    const glm::vec2 onNothing{790.f, 390.f};
    Frames(1);

    Touch(Centre, onDoorLeft);
    EXPECT_EQ(Uses(door), 1) << "the finger moved but stayed on the door";
    // Three ways to fail: released on nothing, pressed on nothing, and released on a different
    // object. None of them may add to the door's count.
    Touch(Centre, onNothing);
    Touch(onNothing, Centre);
    Touch(Centre, onOther);
    EXPECT_EQ(Uses(door), 1);
    EXPECT_EQ(Uses(other), 0);
    EXPECT_EQ(TraceCount("player use \"Door\""), 1u);
}

TEST_F(PhoneInteractionRayTest, ATouchPressedWhileThePauseIsOpenUsesNothingAfterIt) {
    engine::GameObject& door = Box("Door", {0.f, 1.f, 2.f});
    Frames(1);
    World().Time().SetTimeScale(0.f);
    app.Input().BeginTouch(1, Centre);
    Frames(1);
    // Time runs again before the finger lifts, so the release alone would be allowed; the use
    // fails because the press came during the pause.
    World().Time().SetTimeScale(1.f);  // closed under the finger
    app.Input().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Uses(door), 0);
    Touch(Centre, Centre);
    EXPECT_EQ(Uses(door), 1);
}

TEST_F(PhoneInteractionRayTest, TwoCollidersOfOneObjectCountAsTheSameObject) {
    engine::GameObject& wardrobe = Box("Wardrobe", {0.f, 1.f, 2.f});
    auto& rightDoor = wardrobe.AddComponent<engine::BoxCollider>();
    // The second box lies where Other stood in the test above, so a release at x = 620 hits this
    // collider and not the first.
    rightDoor.SetCenter({1.2f, 0.f, 0.f});
    Frames(1);
    Touch(Centre, {620.f, 200.f});
    EXPECT_EQ(Uses(wardrobe), 1);
}

TEST_F(PhoneInteractionRayTest, ATargetDestroyedBetweenPressAndReleaseIsNotUsed) {
    engine::GameObject& first = Box("First", {0.f, 1.f, 2.f});
    app.Input().BeginTouch(1, Centre);
    Frames(1);
    World().Destroy(first);
    Frames(1);
    // Takes the same place as the destroyed box, so the release does hit something usable. It must
    // not pass for the object that was pressed.
    engine::GameObject& second = Box("Second", {0.f, 1.f, 2.f});
    Frames(1);
    app.Input().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Uses(second), 0);
}

}  // namespace

#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Interactable/Door.h"
#include "game/Interactable/TableDoor.h"
#include "support/GameFixture.h"

namespace doors_test {

inline constexpr float Frame = 1.f / 60.f;

/// scenes/doors.json: "Door" (opens to 90 degrees, its collider found on its object, sounds
/// "opening" and "closing"), "LockedDoor" (locked, -80 degrees), "RoundDoor" (a sphere collider),
/// the drawers "Drawer" (X, 0.4 m, turned 90 degrees), "BackDrawer" (Z, -0.4 m) and "LiftPanel"
/// (Y, 0.5 m, rolled 90 degrees), and the locked "Gate" with its bot door trigger "GateTrigger" at
/// x = 20 (default close time) and a moving body "Visitor" standing far off at x = 30.
class DoorFixture : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/doors.json");
        Frames(1);
        EXPECT_EQ(TraceCount(" error "), 0u);
    }

    game::Door& DoorNamed(const std::string& name) { return On<game::Door>(name); }
    [[nodiscard]] bool IsTrigger(const std::string& name) { return On<engine::Collider>(name).IsTrigger(); }
    /// The door's local angle about its vertical axis, in -180..180 degrees.
    [[nodiscard]] float Yaw(const std::string& name) {
        return engine::math::DeltaAngle(0.f, Object(name).GetTransform().LocalEulerAngles().y);
    }
    [[nodiscard]] glm::vec3 Position(const std::string& name) {
        return Object(name).GetTransform().Position();
    }

    /// Puts the visitor's body at `position` (or far off); trigger contacts follow at the next frame.
    void PlaceVisitor(glm::vec3 position) { Object("Visitor").GetTransform().SetPosition(position); }
    void VisitGate() { PlaceVisitor({20.f, 0.f, 0.f}); }
    void LeaveGate() { PlaceVisitor({30.f, 0.f, 0.f}); }
};

}  // namespace doors_test

#pragma once

#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "game/CustomInput/GameControlMap.h"
#include "game/Player/BasekitInputs.h"
#include "game/Player/FirstPersonController.h"
#include "game/Player/FootstepController.h"
#include "game/Player/PlayerHeightController.h"
#include "support/GameFixture.h"

namespace player_test {

/// Frame time of the body tests, seconds.
inline constexpr float Frame = 0.02f;

/// The boy of scenes/body.json standing on a floor, started with one frame. Frames last
/// Frame unless a test says otherwise. The boy: capsule 1.8 m (crouched 1.0 m), walking 4 m/s
/// (crouched 2 m/s), step interval 2, look damping 0.1 s, the game's control map on its input
/// component; a table top 1.25 m high at x = 10.
class PlayerBodyFixture : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        testing_support::RegisterGameControlMap(app);
        Load("scenes/body.json");
        Frames(1, Frame);
        controller = Find<game::FirstPersonController>();
        input = Find<game::BasekitInputs>();
        capsule = Find<engine::CharacterController>();
        height = Find<game::PlayerHeightController>();
        footstep = Find<game::FootstepController>();
        ASSERT_TRUE(controller && input && capsule && height && footstep);
        boy = &capsule->GetTransform();
        pivot = &Object("CameraPivot").GetTransform();
    }

    engine::GameObject& Object(std::string_view name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error("no object " + std::string(name) + " in scenes/body.json");
    }

    [[nodiscard]] float HorizontalSpeed() const {
        const glm::vec3 velocity = capsule->Velocity();
        return std::hypot(velocity.x, velocity.z);
    }
    /// The body's heading, degrees, positive to the right of +z.
    [[nodiscard]] float Yaw() const {
        const glm::vec3 forward = boy->Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    /// The camera pivot's tilt, degrees, positive looking down.
    [[nodiscard]] float Pitch() const {
        const glm::vec3 forward = pivot->LocalRotation() * glm::vec3(0.f, 0.f, 1.f);
        return glm::degrees(std::atan2(-forward.y, forward.z));
    }
    /// One-shot steps played so far.
    [[nodiscard]] std::size_t Steps() { return TraceCount("audio one-shot"); }

    /// Every sight factor the crouching component raises from now on.
    std::vector<float>& RecordFactors() {
        height->OnChangeState.Add([this](float factor) { factors.push_back(factor); });
        return factors;
    }

    game::FirstPersonController* controller = nullptr;
    game::BasekitInputs* input = nullptr;
    engine::CharacterController* capsule = nullptr;
    game::PlayerHeightController* height = nullptr;
    game::FootstepController* footstep = nullptr;
    engine::Transform* boy = nullptr;
    engine::Transform* pivot = nullptr;
    std::vector<float> factors;
};

}  // namespace player_test

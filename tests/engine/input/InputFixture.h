#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapContent.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace input_testing {

/// The shipped control-map file, as read from the content folder.
inline std::string ShippedControlMapFile() {
    const auto path = std::filesystem::path(TIPTOE_TEST_DATA_DIR).parent_path().parent_path() / "content" /
                      "input" / "PlayerInputActions.json";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The control-map text of the shipped file.
inline std::string ShippedControlMap() {
    return engine::ControlMapTextOf(ShippedControlMapFile());
}

/// A world with an input system; frames of 1/60 s.
class InputFixture : public ::testing::Test {
protected:
    engine::TypeRegistry types;
    engine::World world{types, 1};
    engine::InputSystem& input = world.AddModule<engine::InputSystem>(world.Time(), world.Log());

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.f / 60.f);
        }
    }
};

/// Records "Action phase" for every notification of the watched actions, in order.
struct NotificationLog {
    std::vector<std::string> entries;

    void Watch(engine::InputAction& action) {
        const std::string name = action.Name();
        action.Started().Add(
            [this, name](const engine::ActionNotification&) { entries.push_back(name + " started"); });
        action.Performed().Add(
            [this, name](const engine::ActionNotification&) { entries.push_back(name + " performed"); });
        action.Canceled().Add(
            [this, name](const engine::ActionNotification&) { entries.push_back(name + " canceled"); });
    }
    /// The entries so far, then forgets them.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

}  // namespace input_testing

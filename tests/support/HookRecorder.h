#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace testing_support {

/// A component that writes each lifecycle hook to the trace as "hook <object>.<Hook>", so a test
/// can read the order in which the world called them.
class HookRecorder : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HookRecorder>& type) {
        type.Method("Ping", &HookRecorder::Ping);
        type.Method("Pong", &HookRecorder::Pong);
    }
    void Ping() { Record("Ping"); }
    void Pong() { Record("Pong"); }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(std::string_view hook) {
        std::string entry = GetGameObject().Name();
        entry += '.';
        entry += hook;
        GetWorld().GetTrace().Emit("hook", entry);
    }
};

/// The hook lines of the trace, without their time stamps ("a.Awake"), optionally only those
/// ending in `hook`.
inline std::vector<std::string> HookLines(engine::World& world, std::string_view hook = {}) {
    std::vector<std::string> result;
    for (const std::string& line : world.GetTrace().Lines()) {
        const auto at = line.find(" hook ");
        if (at == std::string::npos) {
            continue;
        }
        std::string entry = line.substr(at + 6);
        std::string suffix = ".";
        suffix += hook;
        if (hook.empty() || entry.ends_with(suffix)) {
            result.push_back(std::move(entry));
        }
    }
    return result;
}

/// A registry with the recorder and a world over it; frames of 1/60 s by default.
struct WorldFixture {
    WorldFixture() { types.Register<HookRecorder>("HookRecorder"); }
    engine::TypeRegistry types;
    engine::World world{types, 7};

    void Frames(int count, float seconds = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) {
            world.Step(seconds);
        }
    }
    engine::GameObject& Recorded(std::string name, engine::Transform* parent = nullptr) {
        engine::GameObject& object = world.CreateGameObject(std::move(name), parent);
        object.AddComponent<HookRecorder>();
        return object;
    }
};

}  // namespace testing_support

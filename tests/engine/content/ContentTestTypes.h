#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentManager.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/FieldCheck.h"
#include "engine/content/SceneRef.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/World.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/HookRecorder.h"

namespace content_test {
enum class Season { Summer, Winter, Christmas };
}  // namespace content_test

template <>
struct engine::EnumTraits<content_test::Season> {
    static constexpr std::string_view Name = "Season";
    static constexpr std::array<std::string_view, 3> Names{"Summer", "Winter", "Christmas"};
};

namespace content_test {

/// A record, as content writes it inside lists.
struct Caption {
    Season season = Season::Summer;
    std::string text;
    bool operator==(const Caption&) const = default;
    static void Reflect(engine::RecordBuilder<Caption>& record) {
        record.Field("season", &Caption::season).Field("text", &Caption::text);
    }
};

/// A data asset that can point at another one.
class Item final : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<Item>& type) {
        type.Field("_id", &Item::_id).Field("_title", &Item::_title).Field("_next", &Item::_next);
        type.Field("_captions", &Item::_captions);
    }
    int _id = 0;
    std::string _title;
    engine::Ref<Item> _next;
    std::vector<Caption> _captions;
};

/// A component with a field of every kind content can write, and methods for wired events.
class Door : public testing_support::HookRecorder {
public:
    static void Reflect(engine::TypeBuilder<Door>& type) {
        type.Base<HookRecorder>()
            .Field("_speed", &Door::_speed)
            .Field("_count", &Door::_count)
            .Field("_open", &Door::_open)
            .Field("_label", &Door::_label)
            .Field("_season", &Door::_season)
            .Field("_tilt", &Door::_tilt)
            .Field("_offset", &Door::_offset)
            .Field("_target", &Door::_target)
            .Field("_other", &Door::_other)
            .Field("_owner", &Door::_owner)
            .Field("_doors", &Door::_doors)
            .Field("_item", &Door::_item)
            .Field("_next", &Door::_next)
            .Field("_spawn", &Door::_spawn)
            .Field("_captions", &Door::_captions)
            .Field("_onOpen", &Door::_onOpen)
            .Field("_onMove", &Door::_onMove);
        type.Method("Open", &Door::Open)
            .Method("SetCount", &Door::SetCount)
            .Method("SetSpeed", &Door::SetSpeed)
            .Method("SetLabel", &Door::SetLabel)
            .Method("SetSeason", &Door::SetSeason)
            .Method("Move", &Door::Move);
    }
    void Open() { _open = true; }
    void SetCount(int count) { _count = count; }
    void SetSeason(Season season) { _season = season; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetLabel(std::string label) { _label = std::move(label); }
    void Move(glm::vec2 by) { _moved = by; }

    float _speed = 1.f;
    int _count = 0;
    bool _open = false;
    std::string _label;
    Season _season = Season::Summer;
    glm::quat _tilt{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _offset{0.f};
    engine::Ref<engine::Transform> _target;
    engine::Ref<Door> _other;
    engine::Ref<engine::GameObject> _owner;
    std::vector<engine::Ref<Door>> _doors;
    engine::Ref<Item> _item;
    engine::SceneRef _next;
    engine::TemplateRef _spawn;
    std::vector<Caption> _captions;
    engine::WiredEvent<> _onOpen;
    engine::WiredEvent<glm::vec2> _onMove;

    glm::vec2 _moved{0.f};
    float _otherSpeedAtAwake = -1.f;  // shows that every field of the file is set before any Awake

protected:
    void Awake() override {
        HookRecorder::Awake();
        _otherSpeedAtAwake = _other ? _other->_speed : -1.f;
    }
};

/// A component without fields of interest, for "no such component" errors.
class Lamp final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Lamp>& type) { type.Field("_on", &Lamp::_on); }
    bool _on = true;
};

/// A component whose numbers have declared ranges.
class Gauge final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Gauge>& type) {
        using engine::FieldRange;
        type.Field("_level", &Gauge::_level, FieldRange::From(0, 1))
            .Field("_size", &Gauge::_size, FieldRange::AtLeast(0))
            .Field("_length", &Gauge::_length, FieldRange::Above(0))
            .Field("_angle", &Gauge::_angle, FieldRange::Inside(0, 180))
            .Field("_slot", &Gauge::_slot, FieldRange::From(0, 31))
            .Field("_steps", &Gauge::_steps, FieldRange::Above(0))
            .Field("_delay", &Gauge::_delay, FieldRange::AtLeast(0).AsWarning());
    }
    float _level = 0.5f;
    glm::vec3 _size{1.f};
    float _length = 1.f;
    float _angle = 60.f;
    int _slot = 0;
    std::vector<float> _steps;
    float _delay = 0.f;
};

/// A component that checks its wiring: a door (of the file) it needs, closed (the one named, else
/// the one on its own object), an anchor it needs when `_anchored`, items without gaps and a
/// template whose root holds a Door.
class Latch final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Latch>& type) {
        type.Field("_door", &Latch::_door)
            .Field("_anchored", &Latch::_anchored)
            .Field("_anchor", &Latch::_anchor)
            .Field("_items", &Latch::_items)
            .Field("_spawn", &Latch::_spawn);
    }
    void CheckFields(engine::FieldCheck& check) const override {
        ++checks;
        if (!check.IsSet(_door)) {
            check.Error("_door", "not set; the latch holds nothing");
        }
        // The door it will hold, read as the build will make it: named, or else on its own object.
        const Door* door = check.IsSet(_door) ? check.Target(_door) : check.OwnComponent<Door>();
        if (door != nullptr && door->_open) {
            check.Error("_door", "its door stands open");
        }
        if (_anchored && !check.IsSet(_anchor)) {
            check.Error("_anchor", "not set, but the latch is anchored");
        }
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (!check.IsSet(_items[i])) {
                check.Error("_items", i, "empty");
            }
        }
        if (_items.size() > 2) {
            check.Warning("_items", "holds more than two items; the latch uses the first two");
        }
        if (!check.TemplateRootHas<Door>(_spawn)) {
            check.Error("_spawn", _spawn.Path() + " has no Door on its root object");
        }
    }

    engine::Ref<Door> _door;
    bool _anchored = false;
    engine::Ref<engine::Transform> _anchor;
    std::vector<engine::Ref<Item>> _items;
    engine::TemplateRef _spawn;
    mutable int checks = 0;  // how often the check ran on this copy
};

/// A folder of content files for one test, removed afterwards.
class TempContent {
public:
    TempContent() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = std::filesystem::temp_directory_path() /
                ("tiptoe_content_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "content");
    }
    ~TempContent() { std::filesystem::remove_all(_root); }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    /// The content folder; its parent is outside it.
    [[nodiscard]] std::filesystem::path Dir() const { return _root / "content"; }
    [[nodiscard]] std::filesystem::path Outside() const { return _root; }

    /// Writes `text` to the content path `path` (folders made as needed).
    void Write(const std::string& path, std::string_view text) const {
        const std::filesystem::path file = Dir() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

/// The test types, registered under their content names.
inline void RegisterTestTypes(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    types.Register<testing_support::HookRecorder>("HookRecorder");
    types.Register<Door>("Door");
    types.Register<Lamp>("Lamp");
    types.Register<Gauge>("Gauge");
    types.Register<Item>("Item");
    types.Register<Latch>("Latch");
}

/// A registry with the test types, a library over `contentDir`, a world and its content module.
struct ContentWorld {
    explicit ContentWorld(const std::filesystem::path& contentDir) : library(contentDir) {}

    engine::TypeRegistry types = [] {
        engine::TypeRegistry registry;
        RegisterTestTypes(registry);
        return registry;
    }();
    engine::ContentLibrary library;
    engine::World world{types, 3};
    engine::ContentManager& content = world.AddModule<engine::ContentManager>(world, library);

    /// The living object named `name`, or nullptr.
    [[nodiscard]] engine::GameObject* Find(std::string_view name) const {
        for (const auto& object : world.Objects()) {
            if (object->Name() == name && object->IsAlive()) {
                return object.get();
            }
        }
        return nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(1.f / 60.f);
        }
    }
};

}  // namespace content_test

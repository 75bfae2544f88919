#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/FieldReadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace testing_support {

/// A whole application over a content folder (the game's own by default), stepped with explicit
/// frame times. Game tests read the trace like a scenario script does.
class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(std::string contentDir = TIPTOE_DEFAULT_CONTENT_DIR, bool mobile = false,
                         std::optional<std::string> language = "English")
        : app(app::ApplicationSettings{std::move(contentDir), std::move(language), mobile, 1}) {}

    engine::World& World() { return app.World(); }

    void Frames(int count, float seconds = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) {
            app.Step(seconds);
        }
    }
    void Seconds(float seconds, float frame = 1.f / 60.f) {
        Frames(static_cast<int>(seconds / frame + 0.5f), frame);
    }

    /// Trace lines containing `text`.
    [[nodiscard]] std::size_t TraceCount(std::string_view text) {
        const auto& lines = World().GetTrace().Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    /// Where the trace stands now, for CountFrom.
    [[nodiscard]] std::size_t Mark() { return World().GetTrace().Lines().size(); }
    /// Trace lines containing `text` from line `from` on.
    [[nodiscard]] std::size_t CountFrom(std::size_t from, std::string_view text) {
        const auto& lines = World().GetTrace().Lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    /// The live object named `name`; throws (failing the test) when there is none.
    engine::GameObject& Object(const std::string& name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name && object->IsAlive()) {
                return *object;
            }
        }
        throw std::runtime_error("no object " + name);
    }
    /// The T on the live object named `name`; throws when there is none.
    template <class T>
    T& On(const std::string& name) {
        T* component = Object(name).GetComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error("no component on " + name);
        }
        return *component;
    }

    /// The first component of type T among the world's objects, or nullptr.
    template <class T>
    T* Find() {
        for (const auto& object : World().Objects()) {
            if (T* component = object->GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

    /// The data asset "path#key" of the fixture's content; fails the test when it is missing.
    template <class T>
    T& Asset(std::string_view reference) {
        std::vector<engine::ContentError> errors;
        auto lookup = app.Library().LoadAsset(reference, app.Types(), errors);
        T* asset = dynamic_cast<T*>(lookup.asset);
        if (asset == nullptr) {
            ADD_FAILURE() << "no asset " << reference << ": " << lookup.problem;
            throw std::runtime_error("missing test asset");
        }
        return *asset;
    }

    /// A T made by code on `object`: its fields read first from `fields` as content reads them
    /// (values, assets and templates; no references to objects), then its creation hooks run.
    /// Reaches the run-time reports of wiring that a content load refuses.
    template <class T>
    T& AddWithFields(engine::GameObject& object, std::string_view fields) {
        std::unique_ptr<T> component = engine::Component::Make<T>();
        const engine::TypeInfo* type = app.Types().template Of<T>();
        std::vector<engine::ContentError> errors;
        engine::FieldReadContext context(app.Types(), app.Library(), errors);
        const nlohmann::json values = nlohmann::json::parse(fields);
        for (auto it = values.begin(); it != values.end(); ++it) {
            const engine::FieldInfo* field = type == nullptr ? nullptr : type->FindField(it.key());
            if (field == nullptr) {
                ADD_FAILURE() << "no field " << it.key();
                continue;
            }
            field->Read(*component, it.value(), context);
        }
        for (const engine::ContentError& error : errors) {
            if (!error.IsWarning()) {  // a fixture's assets may leave languages out
                ADD_FAILURE() << error.Format();
            }
        }
        T& added = *component;
        object.AttachComponent(std::move(component), true);
        return added;
    }

    /// Index of the first trace line at or after `from` containing `text`, or the line count.
    [[nodiscard]] std::size_t IndexOf(std::string_view text, std::size_t from = 0) {
        const auto& lines = World().GetTrace().Lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) {
                return i;
            }
        }
        return lines.size();
    }
    /// Simulated time of the first trace line at or after `from` containing `text`; -1 if none.
    [[nodiscard]] double TimeOf(std::string_view text, std::size_t from = 0) {
        const auto& lines = World().GetTrace().Lines();
        const std::size_t index = IndexOf(text, from);
        return index < lines.size() ? std::stod(lines[index].substr(0, 8)) : -1.0;
    }

    app::Application app;
};

/// The same over the small scenes of tests/data/game, which hold one feature each.
class GameSceneFixture : public GameFixture {
protected:
    GameSceneFixture() : GameFixture(std::string(TIPTOE_TEST_DATA_DIR) + "/game") {}

    void Load(std::string_view scene) { ASSERT_TRUE(app.Content().LoadScene(scene)) << scene; }
};

}  // namespace testing_support

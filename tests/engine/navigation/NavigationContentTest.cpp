/*
 * Checks navigation from its JSON content onwards: project settings, colliders marked in a scene,
 * and agent fields, including how bad values are reported. Each test writes its files to a
 * temporary folder first and then makes a NavigationContent, whose constructor reads project.json
 * and hands the settings to the navigation system. Scenes are loaded after that, and the first
 * world step builds the mesh. Bad values in files come back as ContentErrors, while bad values
 * given to setters are refused and logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentManager.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace {

// Sizes are full extents, so the floor's top is at y = 0 and the wall covers z from -5 to 2,
// leaving the rest open. The lamp has no navigation field and must not affect the mesh.
constexpr const char* House = R"({"kind": "scene", "objects": [
  {"id": "floor", "transform": {"position": [0, -0.1, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [20, 0.2, 10], "navigation": "Walkable"}}]},
  {"id": "wall", "transform": {"position": [0, 1.25, -1.5]},
   "components": [{"type": "BoxCollider", "fields": {"size": [0.2, 2.5, 7], "navigation": "Obstacle"}}]},
  {"id": "lamp", "transform": {"position": [-5, 1, 3]},
   "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}}]},
  {"id": "mom", "transform": {"position": [-5, 0, -3]},
   "components": [{"type": "NavMeshAgent",
                   "fields": {"speed": 2, "acceleration": 6, "angularSpeed": 240, "stoppingDistance": 0.2,
                              "baseOffset": 0.1, "radius": 0.35, "height": 1.7}}]}
]})";

/// A world set up as the application does: navigation before physics, settings from project.json.
struct NavigationContent {
    explicit NavigationContent(const std::filesystem::path& dir) : library(dir) {
        engine::RegisterEngineTypes(types);
        engine::RegisterPhysicsTypes(types);
        engine::RegisterNavigationTypes(types);
        // When the project does not load, the navigation system keeps its own defaults and the
        // reasons stay in projectErrors for the test to read. The types are registered first
        // because Load is given the registry.
        if (const auto project = engine::ProjectSettings::Load(library, types, projectErrors)) {
            navigation.SetSettings(project->navigation);
        }
    }
    [[nodiscard]] engine::GameObject* Find(std::string_view name) const {
        for (const auto& object : world.Objects()) {
            // The world's list can hold objects that are no longer alive, so a matching name alone
            // is not enough. The first match wins, and the result is null if there is none.
            if (object->Name() == name && object->IsAlive()) {
                return object.get();
            }
        }
        return nullptr;
    }

    // Declaration order matters here: the world and its modules are built from the registry and
    // the library, so those come first and are destroyed last. The three module references point
    // at objects that AddModule put in the world.
    engine::TypeRegistry types;
    engine::ContentLibrary library;
    std::vector<engine::ContentError> projectErrors;
    engine::World world{types, 2};
    engine::NavigationSystem& navigation = world.AddModule<engine::NavigationSystem>(world);
    engine::PhysicsWorld& physics = world.AddModule<engine::PhysicsWorld>(world);
    engine::ContentManager& content = world.AddModule<engine::ContentManager>(world, library);
};

TEST(NavigationContent, ASceneBuildsItsMeshFromItsMarkedCollidersWithTheProjectSettings) {
    content_test::TempContent files;
    files.Write(
        "project.json",
        R"({"kind": "project", "firstScene": "scenes/house.json", "navigation": {"agentRadius": 0.5}})");
    files.Write("scenes/house.json", House);
    // The files must be in place by now, since the constructor reads project.json.
    NavigationContent run(files.Dir());
    ASSERT_TRUE(run.projectErrors.empty());
    EXPECT_FLOAT_EQ(run.navigation.Settings().agentRadius, 0.5f);
    // The project sets only the radius; a setting it leaves out must keep its default.
    EXPECT_FLOAT_EQ(run.navigation.Settings().agentHeight, engine::NavMeshSettings{}.agentHeight);
    ASSERT_TRUE(run.content.LoadScene("scenes/house.json"));
    run.world.Step(1.f / 60.f);
    ASSERT_TRUE(run.navigation.HasMesh());
    // The unmarked lamp gives nothing; the wall keeps the mesh half a metre away.
    EXPECT_TRUE(run.navigation.IsOnMesh({-5.f, 0.f, 3.f}, 0.01f));
    // The wall's face is at x = -0.1, so with a radius of 0.5 the mesh ends near -0.6, about 0.15
    // from this point. With the 0.3 m of the default settings the point would be on the mesh, so
    // this shows the project's value was used.
    EXPECT_FALSE(run.navigation.IsOnMesh({-0.45f, 0.f, -3.f}, 0.1f));

    engine::GameObject* mom = run.Find("mom");
    ASSERT_NE(mom, nullptr);
    auto* agent = mom->GetComponent<engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed(), 2.f);
    EXPECT_FLOAT_EQ(agent->Acceleration(), 6.f);
    EXPECT_FLOAT_EQ(agent->AngularSpeed(), 240.f);
    EXPECT_FLOAT_EQ(agent->Radius(), 0.35f);
    EXPECT_FLOAT_EQ(agent->Height(), 1.7f);
    // The scene puts the object at y = 0; the 0.1 comes from the baseOffset field.
    EXPECT_NEAR(mom->GetTransform().Position().y, 0.1f, 1e-4f);
    ASSERT_TRUE(agent->SetDestination({5.f, 0.f, -3.f}));
    // Gives up after 20 seconds of frames. An agent that has not set off also has zero velocity,
    // so the remaining distance must be small too; 0.5 leaves room for the stopping distance of
    // 0.2.
    for (int frame = 0; frame < 60 * 20 && !(agent->HasPath() && agent->Velocity() == glm::vec3(0.f) &&
                                             agent->RemainingDistance() < 0.5f);
         ++frame) {
        run.world.Step(1.f / 60.f);
    }
    // The goal is raised by the base offset to match the object's height, so what is left is the
    // stopping distance along the floor.
    EXPECT_NEAR(glm::distance(mom->GetTransform().Position(), glm::vec3(5.f, 0.1f, -3.f)), 0.2f, 0.01f);
    EXPECT_EQ(run.world.Log().ErrorCount(), 0u);
}

TEST(NavigationContent, BadNavigationValuesAreContentErrors) {
    content_test::TempContent files;
    files.Write("project.json", R"({"kind": "project", "firstScene": "scenes/house.json",
                                    "navigation": {"agentRadius": -1, "agentSlope": 95},
                                    "physics": {"ignoredLayerPairs": [{"layerA": 2, "layerB": 32}]}})");
    files.Write("scenes/house.json", R"({"kind": "scene", "objects": [
      {"id": "floor", "components": [{"type": "BoxCollider", "fields": {"navigation": "Walkabel"}}]}]})");
    NavigationContent run(files.Dir());
    std::vector<std::string> project;
    for (const engine::ContentError& error : run.projectErrors) {
        project.push_back(error.Format());
    }
    // One load must report all three problems, across two sections, instead of stopping at the
    // first.
    EXPECT_EQ(project,
              (std::vector<std::string>{
                  "project.json:/navigation/agentRadius: must be a number above 0",
                  "project.json:/navigation/agentSlope: must be an angle in degrees from 0 to below 90",
                  "project.json:/physics/ignoredLayerPairs/0/layerB: a layer is 0 to 31, got 32",
              }));
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(run.content.LoadScene("scenes/house.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].pointer, "/objects/0/components/0/fields/navigation");
    // The file says "Walkabel", so finding "Walkable" in the reason means it names an accepted
    // value and does not merely repeat the bad one.
    EXPECT_NE(errors[0].reason.find("Walkable"), std::string::npos) << errors[0].reason;
}

TEST(NavigationContent, AgentSettingsOutOfRangeAreContentErrorsAndRefusedBySetters) {
    content_test::TempContent files;
    files.Write("project.json", R"({"kind": "project", "firstScene": "scenes/room.json"})");
    files.Write("scenes/room.json", R"({"kind": "scene", "objects": [
      {"id": "dad", "components": [{"type": "NavMeshAgent",
                                    "fields": {"speed": -2, "stoppingDistance": -1, "radius": 0}}]},
      {"id": "mom", "components": [{"type": "NavMeshAgent"}]}]})");
    NavigationContent bad(files.Dir());
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(bad.content.LoadScene("scenes/room.json", &errors));
    std::vector<std::string> pointers;
    for (const engine::ContentError& error : errors) {
        pointers.push_back(error.pointer);
    }
    // The errors come in alphabetical order of field, not in the order written in the file, where
    // speed is first. The second agent sets no fields and must add no error.
    EXPECT_EQ(pointers, (std::vector<std::string>{"/objects/0/components/0/fields/radius",
                                                  "/objects/0/components/0/fields/speed",
                                                  "/objects/0/components/0/fields/stoppingDistance"}));

    // The same path is overwritten with a valid scene and read by a second NavigationContent, so
    // nothing from the failed load carries over.
    files.Write("scenes/room.json", R"({"kind": "scene", "objects": [
      {"id": "dad", "components": [{"type": "NavMeshAgent"}]}]})");
    NavigationContent run(files.Dir());
    ASSERT_TRUE(run.content.LoadScene("scenes/room.json"));
    auto* agent = run.Find("dad")->GetComponent<engine::NavMeshAgent>();
    // A refused value leaves the old one in place, which is still the default here, and each
    // refusal logs one error, hence the count of 2.
    agent->SetAcceleration(NAN);
    agent->SetSpeed(-2.f);
    EXPECT_FLOAT_EQ(agent->Acceleration(), engine::NavMeshAgent::DefaultAcceleration);
    EXPECT_FLOAT_EQ(agent->Speed(), engine::NavMeshAgent::DefaultSpeed);
    EXPECT_EQ(run.world.Log().ErrorCount(), 2u);
    const auto& lines = run.world.GetTrace().Lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               // A search within the line allows for other text around the
                               // message, which has to name the object, the value and the accepted
                               // range.
                               return line.find(
                                          "NavMeshAgent on 'dad': speed -2.000000 refused; it must be a "
                                          "number, 0 or more") != std::string::npos;
                           }),
              lines.end());
}

}  // namespace

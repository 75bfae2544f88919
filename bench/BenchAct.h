#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/Infrastructure/Level.h"

/// One act as the level benchmarks play it, read from its scene: act 1 to 4, and 5 for the
/// Christmas variant of act 1 (its scene with the Christmas level root).
struct BenchAct {
    static constexpr int First = 1;
    static constexpr int Last = 5;

    int number = 0;
    /// Content path of the act's scene.
    std::string scene;
    /// The level chosen before the scene loads, as the menu does; it picks act 1's root.
    game::Level level = game::Level::Home;
    /// Index in the scene's "objects" of the object holding the level root that plays.
    std::size_t rootObject = 0;
    /// Index of the Gameplay among that object's components.
    std::size_t rootComponent = 0;
    /// The object name of the root's first task, as the trace names it.
    std::string firstTask;
    float firstTaskDelay = 0.f;
    /// The template and item of the first spawner on the root's list: more of them can be built.
    std::string itemTemplate;
    std::string item;
    /// A short name for labels: "act1" ... "act4", "christmas".
    std::string label;

    /// Reads act `number` from the content folder `contentDir`; nullopt with `problem` set when
    /// the act does not exist or its scene is not shaped as expected.
    static std::optional<BenchAct> Read(int number, const std::filesystem::path& contentDir,
                                        std::string& problem);
};

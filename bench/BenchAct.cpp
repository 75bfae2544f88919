/*
 * Gathers what a level benchmark needs from an act's scene by reading its JSON directly, without
 * building a world. Read picks the object that carries the level root, then follows the root's
 * references to the first task and the first item spawner. The helpers return pointers into the
 * parsed document, valid only while it lives, so the act keeps copied strings and indices instead.
 */
#include "bench/BenchAct.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Json = nlohmann::json;

const Json* ObjectWithId(const Json& objects, const std::string& id, std::size_t* index = nullptr) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].value("id", "") == id) {
            if (index != nullptr) {
                *index = i;
            }
            return &objects[i];
        }
    }
    return nullptr;
}

// Gives the first component of that type. An object without a component array simply has no match,
// and `index` is written only on a match.
const Json* ComponentOf(const Json& object, const std::string& type, std::size_t* index = nullptr) {
    const auto components = object.find("components");
    if (components == object.end() || !components->is_array()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
        if ((*components)[i].value("type", "") == type) {
            if (index != nullptr) {
                *index = i;
            }
            return &(*components)[i];
        }
    }
    return nullptr;
}

/// The id a {"ref": "id", ...} names, or "".
std::string RefId(const Json& fields, const char* field) {
    const auto found = fields.find(field);
    if (found == fields.end()) {
        return {};
    }
    // A list stands for its first entry: [{"ref": "a"}, {"ref": "b"}] gives "a". An empty list
    // becomes null, which the next line turns into "".
    const Json& value = found->is_array() ? (found->empty() ? Json() : (*found)[0]) : *found;
    return value.is_object() ? value.value("ref", "") : std::string();
}

}  // namespace

std::optional<BenchAct> BenchAct::Read(int number, const std::filesystem::path& contentDir,
                                       std::string& problem) {
    if (number < First || number > Last) {
        problem = "no act " + std::to_string(number) + "; the acts are 1 to 4, and 5 for Christmas";
        return std::nullopt;
    }
    BenchAct act;
    act.number = number;
    const bool christmas = number == Last;
    // Act 5 shares act 1's file: 5 gives scenes/act1.json with level 4, while 3 gives
    // scenes/act3.json with level 2.
    act.scene = "scenes/act" + std::to_string(christmas ? 1 : number) + ".json";
    act.level = static_cast<game::Level>(number - 1);  // Home, School, Village, Shelter, Christmas
    act.label = christmas ? "christmas" : "act" + std::to_string(number);

    std::ifstream in(contentDir / act.scene, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text comes back as a discarded value. A file that cannot be
    // opened leaves the text empty, which is discarded too, so one check covers both.
    const Json scene = Json::parse(text.str(), nullptr, false);
    if (scene.is_discarded() || !scene.contains("objects") || !scene["objects"].is_array()) {
        problem = act.scene + " cannot be read as a scene";
        return std::nullopt;
    }
    const Json& objects = scene["objects"];

    // The selector names act 1's two roots; the other acts have one.
    std::string rootId;
    for (const Json& object : objects) {
        if (const Json* selector = ComponentOf(object, "GameplaySelector")) {
            rootId = RefId(selector->value("fields", Json::object()), christmas ? "christmas" : "simple");
        }
    }
    // The search below takes the first root it meets, which could be the ordinary one, so
    // Christmas must be named by the selector.
    if (christmas && rootId.empty()) {
        problem = act.scene + " has no GameplaySelector naming a Christmas root";
        return std::nullopt;
    }
    // Runs only when no selector chose a root, and stops once an object with a Gameplay has given
    // its id.
    for (std::size_t i = 0; rootId.empty() && i < objects.size(); ++i) {
        if (ComponentOf(objects[i], "Gameplay") != nullptr) {
            rootId = objects[i].value("id", "");
        }
    }
    const Json* rootObject = ObjectWithId(objects, rootId, &act.rootObject);
    const Json* root =
        rootObject == nullptr ? nullptr : ComponentOf(*rootObject, "Gameplay", &act.rootComponent);
    // Null either when no object has the id or when that object has no Gameplay.
    if (root == nullptr) {
        problem = act.scene + " has no level root for " + act.label;
        return std::nullopt;
    }
    const Json fields = root->value("fields", Json::object());
    act.firstTaskDelay = fields.value("_firstTaskDelay", 0.f);

    const Json* firstTask = ObjectWithId(objects, RefId(fields, "_firstTask"));
    const Json* spawnerObject = ObjectWithId(objects, RefId(fields, "_itemSpawners"));
    const Json* spawner = spawnerObject == nullptr ? nullptr : ComponentOf(*spawnerObject, "PickableSpawner");
    if (firstTask == nullptr || spawner == nullptr) {
        problem = act.scene + ": the root " + rootId + " names no first task or item spawner of the scene";
        return std::nullopt;
    }
    act.firstTask = firstTask->value("name", "");
    const Json spawnerFields = spawner->value("fields", Json::object());
    act.itemTemplate = spawnerFields.value("_assetToSpawn", "");
    act.item = spawnerFields.value("_item", "");
    if (act.firstTask.empty() || act.itemTemplate.empty() || act.item.empty()) {
        problem = act.scene + ": the first task has no name or the first item spawner no template and item";
        return std::nullopt;
    }
    return act;
}

/*
 * Answers layout questions from one constant table in which an entry may name a base. Find looks a
 * name up without regard to case, and the derivation queries follow the bases from there; returned
 * names are views of the table's literals.
 */
#include "engine/input/DeviceLayouts.h"

#include <array>

#include "engine/input/InputText.h"

namespace engine {
namespace {

struct LayoutEntry {
    std::string_view name;
    std::string_view base;  // empty for none
};

// A base must be the name of another entry, and the bases must not form a cycle, or the walks
// below would not end.
constexpr std::array<LayoutEntry, 10> Layouts = {{
    {"Keyboard", ""},
    {"Pointer", ""},
    {"Mouse", "Pointer"},
    {"Pen", "Pointer"},
    {"Touchscreen", "Pointer"},
    {"Gamepad", ""},
    {"XInputController", "Gamepad"},
    {"DualShockGamepad", "Gamepad"},
    {"Joystick", ""},
    {"XRController", ""},
}};

// Built at compile time with static storage, which lets KnownLayoutNames return a span of it.
constexpr std::array<std::string_view, Layouts.size()> Names = [] {
    std::array<std::string_view, Layouts.size()> names{};
    for (std::size_t i = 0; i < Layouts.size(); ++i) {
        names[i] = Layouts[i].name;
    }
    return names;
}();

const LayoutEntry* Find(std::string_view name) {
    for (const LayoutEntry& entry : Layouts) {
        if (EqualsIgnoringCase(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

bool IsKnownLayout(std::string_view layout) {
    return Find(layout) != nullptr;
}

bool LayoutDerivesFrom(std::string_view layout, std::string_view base) {
    // For mouse and Pointer this visits Mouse, then Pointer, and succeeds. An unknown layout
    // visits nothing, so it does not even derive from itself.
    for (const LayoutEntry* entry = Find(layout); entry != nullptr;
         entry = entry->base.empty() ? nullptr : Find(entry->base)) {
        if (EqualsIgnoringCase(entry->name, base)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string_view> LayoutChain(std::string_view layout) {
    std::vector<std::string_view> chain;
    for (const LayoutEntry* entry = Find(layout); entry != nullptr;
         entry = entry->base.empty() ? nullptr : Find(entry->base)) {
        chain.push_back(entry->name);
    }
    return chain;
}

std::span<const std::string_view> KnownLayoutNames() {
    return Names;
}

}  // namespace engine

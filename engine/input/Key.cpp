/*
 * Converts between Key values and their text names through one table indexed by the enum value.
 * KeyName reads the table directly, while FindKey scans it and turns the matching index back into
 * a Key. The table and the enum must therefore change together.
 */
#include "engine/input/Key.h"

#include <array>

#include "engine/input/InputText.h"

namespace engine {
namespace {

// In the order of the enum, so a key's name is one index away.
constexpr std::array<std::string_view, KeyCount> KeyNames = {
    "a",         "b",         "c",       "d",         "e",         "f",          "g",         "h",
    "i",         "j",         "k",       "l",         "m",         "n",          "o",         "p",
    "q",         "r",         "s",       "t",         "u",         "v",          "w",         "x",
    "y",         "z",         "digit0",  "digit1",    "digit2",    "digit3",     "digit4",    "digit5",
    "digit6",    "digit7",    "digit8",  "digit9",    "space",     "enter",      "escape",    "tab",
    "backspace", "delete",    "upArrow", "downArrow", "leftArrow", "rightArrow", "leftShift", "rightShift",
    "leftCtrl",  "rightCtrl", "leftAlt", "rightAlt",  "f1",        "f2",         "f3",        "f4",
    "f5",        "f6",        "f7",      "f8",        "f9",        "f10",        "f11",       "f12",
};
// Spot checks that the table still follows the enum. A name left out shifts the later ones down
// and leaves the last entry empty, so the F12 check stops the build.
static_assert(KeyNames[static_cast<std::size_t>(Key::W)] == "w");
static_assert(KeyNames[static_cast<std::size_t>(Key::Digit0)] == "digit0");
static_assert(KeyNames[static_cast<std::size_t>(Key::UpArrow)] == "upArrow");
static_assert(KeyNames[static_cast<std::size_t>(Key::LeftCtrl)] == "leftCtrl");
static_assert(KeyNames[static_cast<std::size_t>(Key::F12)] == "f12");

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // A value cast from a number past the last key gets a placeholder instead of reading beyond
    // the table.
    return index < KeyCount ? KeyNames[index] : std::string_view("unknown key");
}

std::optional<Key> FindKey(std::string_view name) {
    for (std::size_t i = 0; i < KeyCount; ++i) {
        if (EqualsIgnoringCase(KeyNames[i], name)) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine

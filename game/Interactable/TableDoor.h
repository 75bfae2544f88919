#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/EnumTraits.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Interactable/DoorBase.h"

namespace game {

/// A drawer or sliding panel: slides `_maxOffset` metres along one of its own axes when opened
/// and back when closed. The axis is read from its orientation when each motion starts (`X`
/// slides against its right vector, `Y` along its up, `Z` along its forward), and each motion
/// starts from wherever the drawer stands. A negative `_maxOffset` slides the other way, by its
/// size.
class TableDoor final : public DoorBase {
public:
    enum class Axes : int { X = 0, Y = 1, Z = 2 };

    /// Content fields "_direction", "_maxOffset".
    static void Reflect(engine::TypeBuilder<TableDoor>& type);

protected:
    engine::Routine InteractCoroutine() override;

private:
    [[nodiscard]] glm::vec3 SlideAxis() const;

    Axes _direction = Axes::X;
    float _maxOffset = 0.f;
};

}  // namespace game

template <>
struct engine::EnumTraits<game::TableDoor::Axes> {
    static constexpr std::string_view Name = "Axes";
    static constexpr std::array<std::string_view, 3> Names{"X", "Y", "Z"};
};

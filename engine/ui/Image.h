#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A picture on screen, named by its picture id ("end_home"). Shown while the component is enabled
/// and its object active (Component::SetEnabled, GameObject::SetActive). A change of picture is
/// something the player sees, so SetSprite traces it (channel "ui": `sprite "ObjectName" "id"`)
/// when the id differs; the id content loads with is not traced.
class Image final : public Component {
public:
    /// Content field "sprite"; method "SetSprite".
    static void Reflect(TypeBuilder<Image>& type);

    /// The picture id, empty for none. Valid until the next SetSprite.
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite);

private:
    std::string _sprite;
};

}  // namespace engine

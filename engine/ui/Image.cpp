/*
 * Holds a picture id and traces it only when a new id differs from the current one.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::_sprite).Method("SetSprite", &Image::SetSprite);
}

void Image::SetSprite(std::string sprite) {
    if (sprite == _sprite) {
        return;
    }
    // The parameter's content is unspecified after the move, so the trace reads the member.
    _sprite = std::move(sprite);
    GetWorld().GetTrace().Emit("ui", "sprite \"" + GetGameObject().Name() + "\" \"" + _sprite + "\"");
}

}  // namespace engine

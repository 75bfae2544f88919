/*
 * Holds a text and traces each real change made through SetText.
 */
#include "engine/ui/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void TextLabel::Reflect(TypeBuilder<TextLabel>& type) {
    type.Field("text", &TextLabel::_text).Method("SetText", &TextLabel::SetText);
}

void TextLabel::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    // Reads the member, since the parameter has been moved from by now.
    GetWorld().GetTrace().Emit("ui", "text \"" + GetGameObject().Name() + "\" \"" + _text + "\"");
}

}  // namespace engine

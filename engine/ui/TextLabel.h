#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A line or block of text on screen. Every change of the text is an output the player sees, so
/// SetText traces it (channel "ui": `text "ObjectName" "new text"`); setting the same text again
/// traces nothing. The text content loads with is the start state and is not traced.
class TextLabel final : public Component {
public:
    /// Content field "text"; method "SetText".
    static void Reflect(TypeBuilder<TextLabel>& type);

    /// The text shown. Valid until the next SetText.
    [[nodiscard]] const std::string& Text() const { return _text; }
    /// Replaces the text; traces when it differs from the current one.
    void SetText(std::string text);

private:
    std::string _text;
};

}  // namespace engine

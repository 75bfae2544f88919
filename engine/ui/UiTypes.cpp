/*
 * Enters the ui components into the type registry, each under a string spelled like its C++ class.
 * UiInputModule is not among them, because it is a world module rather than a component.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/PanelAlpha.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    // The string is separate from the template argument: renaming a C++ class leaves its
    // registered name unchanged until the string is edited too.
    types.Register<TextLabel>("TextLabel");
    types.Register<PanelAlpha>("PanelAlpha");
    types.Register<Image>("Image");
    types.Register<Canvas>("Canvas");
    types.Register<RectArea>("RectArea");
    types.Register<OnScreenStick>("OnScreenStick");
    types.Register<OnScreenButton>("OnScreenButton");
    types.Register<Button>("Button");
    types.Register<RowLayout>("RowLayout");
    types.Register<Slider>("Slider");
    types.Register<Toggle>("Toggle");
    types.Register<Dropdown>("Dropdown");
}

}  // namespace engine

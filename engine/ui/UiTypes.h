#pragma once

// The ui module: screen-space widgets as components on game objects.
//
// What there is:
//   TextLabel       a text ("text"); every change is traced on channel "ui".
//   Image           a picture by id ("sprite"); every change is traced; shown while enabled.
//   PanelAlpha      one transparency ("alpha") for a panel and everything below it; never clamped,
//                   never traced (fades would flood the trace).
//   RectArea        a widget's screen rectangle ("size", "pivot"; the transform gives its position
//                   in pixels) and the half-open hit test.
//   OnScreenStick   a touch joystick on a RectArea ("movementRange", "valueChanged" with a vec2).
//   OnScreenButton  a touch button on a RectArea ("pressedChanged" with a bool).
//   Button          a clickable widget on a RectArea ("interactable", "onClick"): a pointer that
//                   goes down and lifts inside it clicks; each click is traced on channel "ui".
//   Slider          a value from "minimum" to "maximum" set along its RectArea's width by a pointer
//                   ("onValueChanged" with a float).
//   Toggle          an on/off state ("isOn") flipped by a click ("onValueChanged" with a bool).
//   Dropdown        option texts ("options") and a selected index ("value"), picked from a list that
//                   a click opens below it ("onValueChanged" with an int).
//   RowLayout       places its children's RectAreas side by side ("spacing"), again whenever a
//                   child is attached, detached or (de)activated; nothing per frame.
//   UiInputModule   the world module that routes touches and the mouse's left button to the
//                   pointer widgets (the on-screen controls, Button); add it after the InputSystem.
//
// Rules:
//   - A panel is shown or hidden by activating its object (GameObject::SetActive); the ui module
//     does not trace that, because only the game knows what a panel means (a curtain, a pause
//     screen). The game traces its screens.
//   - Traced outputs are the ones a player would notice: a text or picture that changes, a click.
//     Values content loads with are the start state and are not traced. The on-screen controls
//     trace nothing: what they drive (the boy walking, crouching) is what the player sees.
//   - Widgets keep plain state and report user actions through editor-wired events
//     (engine/events/WiredEvent.h), so content can wire them to game methods.
//   - Screen positions are pixels from the bottom-left corner, y up (engine/device/Screen.h);
//     widgets live on a screen-space layer where one world unit is one pixel.
//   - The value widgets report only what a user changes: values set by code are traced when they
//     change, never reported to onValueChanged.

namespace engine {

class TypeRegistry;

/// Registers the ui module's content types: "TextLabel", "PanelAlpha", "Image", "RectArea",
/// "OnScreenStick", "OnScreenButton", "Button", "RowLayout", "Slider", "Toggle" and "Dropdown".
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine

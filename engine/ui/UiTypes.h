#pragma once

// The ui module: screen-space widgets as components on game objects.
//
// What there is:
//   TextLabel   a text ("text"); every change is traced on channel "ui".
//   Image       a picture by id ("sprite"); every change is traced; shown while enabled.
//   PanelAlpha  one transparency ("alpha") for a panel and everything below it; never clamped,
//               never traced (fades would flood the trace).
//
// Rules:
//   - A panel is shown or hidden by activating its object (GameObject::SetActive); the ui module
//     does not trace that, because only the game knows what a panel means (a curtain, a pause
//     screen). The game traces its screens.
//   - Traced outputs are the ones a player would notice: a text or picture that changes. Values
//     content loads with are the start state and are not traced.
//   - Widgets keep plain state and report user actions through editor-wired events
//     (engine/events/WiredEvent.h), so content can wire them to game methods.
//
// Still to come, each as its own component beside these: a rectangle (size, anchors, hit tests
// for pointers), buttons (click event), sliders (min, max, value, change event), toggles (state,
// change event), dropdowns (options, selected index, change event), a row layout and the
// on-screen stick and button of touch controls.

namespace engine {

class TypeRegistry;

/// Registers the ui module's content types: "TextLabel", "PanelAlpha" and "Image".
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine

#pragma once

// The camera module: perspective cameras and rays from screen points.
//
// What there is:
//   Ray      origin and unit direction in world space.
//   Camera   a view along its transform's forward axis ("isMain", "fieldOfView" vertical degrees,
//            "nearClip", "farClip"); Camera::Main(world) finds the main one; ScreenPointToRay
//            turns a pixel into a world ray.
//   VirtualCamera  takes the view from the main camera while it is on (the catch view).
//
// Screen points are pixels, origin bottom left, y up, on the screen of engine/device/Screen.h.

namespace engine {

class TypeRegistry;

/// Registers the camera module's content types: "Camera", "VirtualCamera".
void RegisterCameraTypes(TypeRegistry& types);

}  // namespace engine

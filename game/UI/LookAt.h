#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Camera;
}

namespace game {

/// Turns its object every frame to face the main camera, with the world's up as up; its position
/// does not change. The camera is taken when the component starts; when there is none yet (in a
/// level the boy brings his camera with him, a frame or more later), or once it is destroyed, it is
/// looked for again in each frame in which objects were made since the last look, so waiting costs
/// nothing otherwise. Straight above or below the object, the object keeps its rotation.
class LookAt : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LookAt>& type);

protected:
    void Start() override;
    void Update() override;

private:
    void FindCamera();

    engine::Ref<engine::Camera> _camera;
    std::uint64_t _newestObjectSeen = 0;  // instance id of the newest object at the last look
};

}  // namespace game

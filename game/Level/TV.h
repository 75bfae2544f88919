#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class VideoPlayer;
}

namespace game {

/// A television set: when it starts it plays `fileName` from the app's read-only data folder on
/// its video player. A name that leads out of the folder is refused with a warning.
class TV : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TV>& type);

    /// The set needs its player and a file name that stays in the data folder (an absolute name
    /// can only be judged where the folder is known, at start).
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;

private:
    std::string fileName;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
};

}  // namespace game

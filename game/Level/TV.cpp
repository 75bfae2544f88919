/*
 * Resolves a file name against the app's read-only data folder and plays the result on a video
 * player. The check of the fields and the start use the same join, so a relative name that climbs
 * out of the folder is refused in both.
 */
#include "game/Level/TV.h"

#include <filesystem>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/video/DataFolderPath.h"
#include "engine/video/VideoPlayer.h"

namespace game {

void TV::Reflect(engine::TypeBuilder<TV>& type) {
    type.Field("fileName", &TV::fileName).Field("_videoPlayer", &TV::_videoPlayer);
}

void TV::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_videoPlayer)) {
        check.Error("_videoPlayer", "not set; the set stays dark");
    }
    if (fileName.empty()) {
        check.Error("fileName", "empty; the set stays dark");
        // An empty name has been reported already; going on could report the same field twice.
        return;
    }
    // A relative name leads out of every folder or of none, so any folder stands in for the app's.
    if (!std::filesystem::path(fileName).is_absolute()) {
        const engine::DataFolderPath source = engine::DataFolderPath::Join("/data", fileName);
        if (source.IsRefused()) {
            check.Error("fileName", "refused: " + source.problem + "; the set stays dark");
        }
    }
}

void TV::Start() {
    engine::World& world = GetWorld();
    if (!_videoPlayer) {
        world.Log().Error(Describe() + ": _videoPlayer is not set; the set stays dark");
        return;
    }
    const engine::Device* device = world.FindModule<engine::Device>();
    // With no Device module the folder is an empty string, and the join decides what becomes of
    // the name.
    const engine::DataFolderPath source =
        engine::DataFolderPath::Join(device != nullptr ? device->ReadOnlyDataFolder() : "", fileName);
    if (source.IsRefused()) {
        world.Log().Warning(Describe() + ": fileName refused: " + source.problem + "; the set stays dark");
        return;
    }
    // The player needs its source before Play is called.
    _videoPlayer->SetUrl(source.path);
    _videoPlayer->Play();
}

}  // namespace game

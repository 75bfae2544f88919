/*
 * Checks that a video file exists and traces which object starts or stops it, without decoding
 * anything. Play sets the flag that Stop tests, and TraceName shortens the path for the messages.
 */
#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/video/DataFolderPath.h"

namespace engine {

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& type) {
    type.Field("url", &VideoPlayer::_url)
        .Field("isLooping", &VideoPlayer::_isLooping)
        .Method("Play", &VideoPlayer::PlayFromContent)
        .Method("Stop", &VideoPlayer::Stop);
}

bool VideoPlayer::Play() {
    World& world = GetWorld();
    // Cleared before the checks, so a failed Play also ends an earlier video, without a "stops"
    // line.
    _isPlaying = false;
    if (_url.empty()) {
        world.Log().Warning(Describe() + ": no video source is set; nothing plays");
        return false;
    }
    // With an error_code the query returns false instead of throwing, so an unreadable path ends
    // in the same warning as a missing one.
    std::error_code error;
    if (!std::filesystem::is_regular_file(_url, error)) {
        world.Log().Warning(Describe() + ": no video file \"" + TraceName() + "\"; nothing plays");
        return false;
    }
    _isPlaying = true;
    world.GetTrace().Emit("video", "\"" + GetGameObject().Name() + "\" plays \"" + TraceName() + "\"" +
                                       (_isLooping ? " looping" : ""));
    return true;
}

void VideoPlayer::Stop() {
    if (_isPlaying) {
        _isPlaying = false;
        GetWorld().GetTrace().Emit("video", "\"" + GetGameObject().Name() + "\" stops");
    }
}

std::string VideoPlayer::TraceName() const {
    const Device* device = GetWorld().FindModule<Device>();
    // Folder "/app/data" and source "/app/data/a.mp4" give "a.mp4"; without a Device the source
    // stays whole.
    return device != nullptr ? DataFolderPath::Relative(device->ReadOnlyDataFolder(), _url) : _url;
}

}  // namespace engine

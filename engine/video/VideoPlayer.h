#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Plays a video file on its object (headless: it checks the file and says what plays). Content
/// fields "url" (the file's path) and "isLooping" (bool, default false); methods "Play" and "Stop".
/// Trace (channel "video"): `"OBJECT" plays "FILE"`, `"OBJECT" stops`, FILE relative to the app's
/// read-only data folder when it lies there. A missing source or file is a warning and plays
/// nothing.
class VideoPlayer final : public Component {
public:
    static void Reflect(TypeBuilder<VideoPlayer>& type);

    [[nodiscard]] const std::string& Url() const { return _url; }
    /// The file to play from the next Play; a video playing goes on until then.
    void SetUrl(std::string url) { _url = std::move(url); }
    [[nodiscard]] bool IsLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }

    /// Starts the video from its beginning. Returns false, with a warning, when there is no
    /// source or no file at it. Cost: one file-system query.
    bool Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

private:
    /// Play for content and editor-wired calls, which take no result.
    void PlayFromContent() { Play(); }
    /// The source as the trace names it.
    [[nodiscard]] std::string TraceName() const;

    std::string _url;
    bool _isLooping = false;
    bool _isPlaying = false;
};

}  // namespace engine

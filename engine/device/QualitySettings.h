#pragma once

#include "engine/core/WorldModule.h"

namespace engine {

class DebugLog;
class Trace;

/// The graphics quality level: 0 is the low setting, 1 the normal one (the start level). The
/// screens keep no copy of it and read it back from here. One per world:
/// `world.AddModule<QualitySettings>(world.GetTrace(), world.Log())`, found with FindModule.
///
/// A change is something the player notices, so it is traced after the change on channel
/// "device" as `quality 1`; setting the level it already has traces nothing.
class QualitySettings final : public WorldModule {
public:
    static constexpr int Low = 0;
    static constexpr int Normal = 1;
    static constexpr int LevelCount = 2;

    /// Writes to `trace` and reports bad levels to `log`; both must outlive the module.
    QualitySettings(Trace& trace, DebugLog& log) : _trace(trace), _log(log) {}

    [[nodiscard]] int Level() const { return _level; }
    /// Sets the level, 0 to LevelCount - 1. Any other value is logged and the level stays as it was.
    /// Returns whether the level is now `level`.
    bool SetLevel(int level);

private:
    Trace& _trace;
    DebugLog& _log;
    int _level = Normal;
};

}  // namespace engine

/*
 * Stores the option for pausing in the background and traces each call, even one that repeats the
 * current value.
 */
#include "engine/ads/AdSettings.h"

#include "engine/trace/Trace.h"

namespace engine {

void AdSettings::SetPauseOnBackground(bool pause) {
    _pauseOnBackground = pause;
    _trace.Emit("ads", pause ? "settings pause-on-background on" : "settings pause-on-background off");
}

}  // namespace engine

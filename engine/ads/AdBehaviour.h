#pragma once

#include <string>

namespace engine {

/// How the stand-in ad network answers. Set by tests, scenario scripts and content through
/// AdService; read when a load or a show finishes, so a change applies to the next outcome.
struct AdBehaviour {
    /// Loads succeed; false: every load fails with `failureMessage`.
    bool fill = true;
    /// The error message of a failed load.
    std::string failureMessage = "No fill";
    /// Frames from a load request to its loaded or failed event; at least 1.
    int loadFrames = 1;
    /// A shown rewarded ad plays to the end (completed, then closed); false: the user closes it
    /// early (closed only).
    bool watchToEnd = true;
    /// Frames a shown ad stays on screen before it finishes by itself; 0: it stays until the host
    /// completes or closes it (AdService::CompleteShownAd, CloseShownAd).
    int showFrames = 1;
};

}  // namespace engine

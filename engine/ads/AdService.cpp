/*
 * Holds the behaviour that decides how ads load and end, the list of managers and the single
 * record of the ad on screen. Most behaviour changes are just stored for the managers to read
 * later; a switch of fill from off to on also asks the managers to retry their failed loads. When
 * the host ends a show, FinishShownAd passes the outcome to the manager that owns the ad.
 */
#include "engine/ads/AdService.h"

#include <algorithm>
#include <string>

#include "engine/ads/AdManager.h"
#include "engine/core/World.h"

namespace engine {

AdService::AdService(World& world) : _world(world), _settings(world.GetTrace()) {}

AdService::~AdService() = default;

void AdService::SetBehaviour(AdBehaviour behaviour) {
    behaviour.loadFrames = CheckedFrames(behaviour.loadFrames, 1, "loadFrames");
    behaviour.showFrames = CheckedFrames(behaviour.showFrames, 0, "showFrames");
    // Worked out before the assignment below, which overwrites the old fill value.
    const bool fillReturns = behaviour.fill && !_behaviour.fill;
    _behaviour = std::move(behaviour);
    if (fillReturns) {
        // Runs after the assignment, so the retries are posted with the new loadFrames.
        RetryFailedLoads();
    }
}

void AdService::SetFill(bool fill) {
    const bool fillReturns = fill && !_behaviour.fill;
    _behaviour.fill = fill;
    if (fillReturns) {
        RetryFailedLoads();
    }
}

void AdService::SetFailureMessage(std::string message) {
    _behaviour.failureMessage = std::move(message);
}

void AdService::SetLoadFrames(int frames) {
    _behaviour.loadFrames = CheckedFrames(frames, 1, "loadFrames");
}

void AdService::SetWatchToEnd(bool watchToEnd) {
    _behaviour.watchToEnd = watchToEnd;
}

void AdService::SetShowFrames(int frames) {
    _behaviour.showFrames = CheckedFrames(frames, 0, "showFrames");
}

std::optional<AdFormat> AdService::ShownAd() const {
    if (!_shown) {
        return std::nullopt;
    }
    return _shown->format;
}

bool AdService::CompleteShownAd() {
    return FinishShownAd(true, "CompleteShownAd");
}

bool AdService::CloseShownAd() {
    return FinishShownAd(false, "CloseShownAd");
}

bool AdService::FinishShownAd(bool watchedToEnd, std::string_view caller) {
    if (!_shown) {
        _world.Log().Warning("ads: " + std::string(caller) +
                             " found no ad on screen; show an interstitial or a rewarded ad first.");
        return false;
    }
    // Copied and cleared before the call, because FinishShow runs listeners: they may show another
    // ad, which fills _shown again, or destroy the manager.
    const ShownSlot shown = *_shown;
    _shown.reset();
    shown.manager->FinishShow(shown.format, watchedToEnd);
    return true;
}

void AdService::Register(AdManager& manager) {
    _managers.push_back(&manager);
}

void AdService::Unregister(AdManager& manager) {
    std::erase(_managers, &manager);
}

void AdService::RetryFailedLoads() {
    // A retry only posts work, so the list cannot change under this loop.
    for (AdManager* manager : _managers) {
        manager->RetryFailedLoads();
    }
}

int AdService::CheckedFrames(int frames, int minimum, std::string_view what) {
    if (frames >= minimum) {
        return frames;
    }
    _world.Log().Error("ads: behaviour " + std::string(what) + " = " + std::to_string(frames) +
                       " is below its minimum " + std::to_string(minimum) + "; using " +
                       std::to_string(minimum) + ".");
    return minimum;
}

}  // namespace engine

/*
 * Drives each ad format through a cycle of load, show and reload, with one slot state per format.
 * RequestLoad posts FinishLoad, Show posts the end of the show, and FinishShow requests the next
 * load, so the cycle keeps itself going until a load fails; RetryFailedLoads then restarts it. The
 * ad on screen is recorded in the service and shared by its managers, so one ad shows at a time.
 * State changes come first, then the trace line, then the listeners.
 */
#include "engine/ads/AdManager.h"

#include <exception>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/World.h"

namespace engine {

template <class Raise>
void AdManager::Deliver(std::string_view eventName, Raise&& raise) {
    // One failing listener must not swallow the events that follow it (closed after completed).
    try {
        raise();
    } catch (const std::exception& error) {
        ReportError("ads: a listener of \"" + std::string(eventName) + "\" failed: " + error.what());
    }
}

AdManager::AdManager(AdService& service) : _service(&service), _serviceLife(service._life) {
    // The service's list is how RetryFailedLoads reaches this manager; the destructor takes it off
    // again.
    service.Register(*this);
    Emit("manager built");
    RequestLoad(AdFormat::Interstitial);
    RequestLoad(AdFormat::Rewarded);
}

AdManager::~AdManager() {
    for (auto& banner : _banners) {
        if (banner) {
            banner->Hide();
        }
    }
    if (AdService* service = Service()) {
        // An ad of this manager that is still on screen is dropped without a closed event.
        // Otherwise the service would keep a pointer to a destroyed manager and call it when the
        // host ends the show.
        if (service->_shown && service->_shown->manager == this) {
            service->_shown.reset();
        }
        service->Unregister(*this);
    }
}

// The service owns the token behind _serviceLife, so once it has expired _service must not be
// dereferenced. Callers take null to mean there is nothing to do.
AdService* AdManager::Service() const {
    return _serviceLife.expired() ? nullptr : _service;
}

void AdManager::ShowInterstitial() {
    Show(AdFormat::Interstitial);
}

void AdManager::ShowRewarded() {
    Show(AdFormat::Rewarded);
}

bool AdManager::IsLoaded(AdFormat format) const {
    return _slots[static_cast<std::size_t>(format)] == SlotState::Loaded;
}

void AdManager::SetAppReturnAds(bool enabled) {
    _appReturnAds = enabled;
    Emit(enabled ? "return-to-app on" : "return-to-app off");
}

AdBanner& AdManager::GetBanner(AdBannerSize size) {
    auto index = static_cast<std::size_t>(size);
    // A cast can give the enum a code outside its enumerators, so the index is checked before it
    // reaches the array. With a count of 1, code 3 is reported and becomes index 0.
    if (index >= BannerSizeCount) {
        ReportError("ads: banner size code " + std::to_string(static_cast<int>(size)) +
                    " is unknown; using the standard size (0).");
        index = static_cast<std::size_t>(AdBannerSize::Standard);
    }
    if (!_banners[index]) {
        // Plain new, because the banner's constructor is private and std::make_unique is not a
        // friend.
        _banners[index].reset(new AdBanner(*this, static_cast<AdBannerSize>(index)));
    }
    return *_banners[index];
}

void AdManager::RequestLoad(AdFormat format) {
    AdService* service = Service();
    if (service == nullptr) {
        return;
    }
    Slot(format) = SlotState::Loading;
    std::weak_ptr<int> life = _life;
    // The delay is fixed here, but fill and the failure message are read in FinishLoad. With
    // loadFrames 5, turning fill off three frames after the request still makes this load fail.
    service->GetWorld().Post(service->Behaviour().loadFrames, [this, life, format] {
        if (!life.expired()) {
            FinishLoad(format);
        }
    });
}

void AdManager::FinishLoad(AdFormat format) {
    AdService* service = Service();
    if (service == nullptr || Slot(format) != SlotState::Loading) {
        return;
    }
    const AdBehaviour& behaviour = service->Behaviour();
    const std::string name(AdFormatName(format));
    if (behaviour.fill) {
        Slot(format) = SlotState::Loaded;
        Emit(name + " loaded");
        Event<>& loaded = format == AdFormat::Interstitial ? OnInterstitialLoaded : OnRewardedLoaded;
        Deliver(name + " loaded", [&] { loaded.Raise(); });
        return;
    }
    Slot(format) = SlotState::Failed;
    // A copy of the message, so a listener that changes the behaviour does not alter the error
    // still being delivered.
    const AdError error{behaviour.failureMessage};
    Emit(name + " failed \"" + error.message + "\"");
    Event<const AdError&>& failed =
        format == AdFormat::Interstitial ? OnInterstitialFailedToLoad : OnRewardedFailedToLoad;
    Deliver(name + " failed", [&] { failed.Raise(error); });
}

void AdManager::Show(AdFormat format) {
    AdService* service = Service();
    if (service == nullptr) {
        return;
    }
    const std::string name(AdFormatName(format));
    // Tested before the slot, so a second request during a show names the ad on screen instead of
    // saying "not ready". That ad may belong to another manager of the same service.
    if (service->_shown) {
        Emit(name + " not shown, " + std::string(AdFormatName(service->_shown->format)) + " on screen");
        return;
    }
    if (Slot(format) != SlotState::Loaded) {
        Emit(name + " not ready");
        return;
    }
    Slot(format) = SlotState::Showing;
    // The number tells this show from a later one of the same format: work posted for show 7 that
    // finds show 8 on screen leaves it alone.
    const std::uint64_t show = service->_nextShow++;
    service->_shown = AdService::ShownSlot{this, format, show};
    Emit(name + " shown");
    const int showFrames = service->Behaviour().showFrames;
    if (showFrames <= 0) {
        return;  // stays until the host completes or closes it
    }
    std::weak_ptr<int> life = _life;
    service->GetWorld().Post(showFrames, [this, life, format, show] {
        if (life.expired()) {
            return;
        }
        AdService* current = Service();
        // The host may have finished this show already, and another may be on screen since.
        if (current != nullptr && current->_shown && current->_shown->show == show) {
            // Cleared before FinishShow, so a listener can already show the other format if that
            // one is loaded.
            current->_shown.reset();
            FinishShow(format, current->Behaviour().watchToEnd);
        }
    });
}

void AdManager::FinishShow(AdFormat format, bool watchedToEnd) {
    // The slot leaves Showing before any listener runs, so a show asked from a listener reads
    // "not ready" instead of reusing the ad that just closed.
    Slot(format) = SlotState::Loading;
    // A listener may destroy the manager, and no member may be read after that. This local copy
    // can still be tested.
    std::weak_ptr<int> life = _life;
    if (format == AdFormat::Interstitial) {
        Emit("interstitial closed");
    } else {
        if (watchedToEnd) {
            Emit("rewarded completed");
            Deliver("rewarded completed", [&] { OnRewardedCompleted.Raise(); });
            if (life.expired()) {
                return;
            }
        }
        Emit("rewarded closed");
        Deliver("rewarded closed", [&] { OnRewardedClosed.Raise(); });
        if (life.expired()) {
            return;
        }
    }
    RequestLoad(format);
}

void AdManager::RetryFailedLoads() {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        // Slots that are loading, loaded or showing are left alone, so a retry does not post a
        // second load beside a pending one.
        if (Slot(format) == SlotState::Failed) {
            RequestLoad(format);
        }
    }
}

void AdManager::Emit(std::string_view message) {
    if (AdService* service = Service()) {
        service->GetWorld().GetTrace().Emit("ads", message);
    }
}

void AdManager::ReportError(std::string_view message) {
    if (AdService* service = Service()) {
        service->GetWorld().Log().Error(message);
    }
}

}  // namespace engine

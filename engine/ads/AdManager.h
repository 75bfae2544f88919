#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/AdBanner.h"
#include "engine/ads/AdError.h"
#include "engine/ads/AdFormat.h"
#include "engine/events/Event.h"

namespace engine {

class AdService;

/// The mediation manager, made by AdManagerBuilder. It loads one interstitial and one rewarded ad
/// by itself as soon as it is built and again after each of them has been shown; the game only
/// shows them. Every event is raised on the main thread, in the completion phase of a later
/// frame (or inside AdService::CompleteShownAd / CloseShownAd), after the state has changed and
/// after its trace line. A listener may destroy the manager; nothing further is raised then.
///
/// Destroy the manager before its world; if it outlives the world anyway, its calls do nothing.
class AdManager {
public:
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Events (add and remove listeners; raised by the manager only) --------------------------------
    Event<> OnInterstitialLoaded;
    Event<const AdError&> OnInterstitialFailedToLoad;
    Event<> OnRewardedLoaded;
    Event<const AdError&> OnRewardedFailedToLoad;
    /// The user watched the rewarded ad to the end and earned the reward; "closed" follows.
    Event<> OnRewardedCompleted;
    /// The rewarded ad left the screen, after "completed" when the user earned the reward.
    Event<> OnRewardedClosed;

    // Full-screen ads ------------------------------------------------------------------------------
    /// Shows the loaded interstitial. With none loaded, or with another ad on screen, nothing is
    /// shown and the trace says why ("interstitial not ready").
    void ShowInterstitial();
    /// Shows the loaded rewarded ad; same rules as ShowInterstitial.
    void ShowRewarded();
    /// True while an ad of `format` is loaded and not yet shown.
    [[nodiscard]] bool IsLoaded(AdFormat format) const;

    // Return-to-app ads ------------------------------------------------------------------------------
    /// Switches return-to-app ads on or off (off when built); traced on every call.
    void SetAppReturnAds(bool enabled);
    [[nodiscard]] bool AppReturnAds() const { return _appReturnAds; }

    // Banners ----------------------------------------------------------------------------------------
    /// The manager's banner of `size`, made hidden at the top centre on first request; the same
    /// banner on every later request. Valid as long as the manager. An unknown size is logged and
    /// answered with the standard banner.
    [[nodiscard]] AdBanner& GetBanner(AdBannerSize size);

private:
    friend class AdBanner;
    friend class AdManagerBuilder;
    friend class AdService;

    enum class SlotState { Loading, Loaded, Failed, Showing };
    static constexpr std::size_t FormatCount = 2;
    static constexpr std::size_t BannerSizeCount = 1;

    explicit AdManager(AdService& service);

    [[nodiscard]] AdService* Service() const;
    [[nodiscard]] SlotState& Slot(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }
    void RequestLoad(AdFormat format);
    void FinishLoad(AdFormat format);
    void Show(AdFormat format);
    void FinishShow(AdFormat format, bool watchedToEnd);
    void RetryFailedLoads();
    void Emit(std::string_view message);
    void ReportError(std::string_view message);
    template <class Raise>
    void Deliver(std::string_view eventName, Raise&& raise);

    AdService* _service;
    std::weak_ptr<int> _serviceLife;
    std::array<SlotState, FormatCount> _slots{SlotState::Loading, SlotState::Loading};
    std::array<std::unique_ptr<AdBanner>, BannerSizeCount> _banners;
    bool _appReturnAds = false;
    // Posted work holds a weak copy and checks it first, so a manager destroyed with a load or a
    // show pending is never called.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdBehaviour.h"
#include "engine/ads/AdFormat.h"
#include "engine/ads/AdSettings.h"
#include "engine/core/WorldModule.h"

namespace engine {

class AdManager;
class World;

/// The ad mediation service's global state, one per world: its settings, its version and the
/// behaviour of the stand-in network. It never reaches a network: every load and show finishes a
/// set number of frames later on the main thread (World::Post), so runs are deterministic.
///
/// Host controls (tests, scenario scripts): the behaviour setters and CompleteShownAd /
/// CloseShownAd, which stand for what the user does with the ad on screen.
class AdService final : public WorldModule {
public:
    /// The service's version string.
    static constexpr std::string_view Version = "1.0.0";

    explicit AdService(World& world);
    ~AdService() override;

    /// Global settings; valid as long as the service.
    [[nodiscard]] AdSettings& Settings() { return _settings; }

    // Behaviour of the stand-in network ---------------------------------------------------------
    [[nodiscard]] const AdBehaviour& Behaviour() const { return _behaviour; }
    /// Replaces the whole behaviour. Out-of-range frame counts are logged and clamped.
    void SetBehaviour(AdBehaviour behaviour);
    /// Loads succeed or fail from now on. Turning fill back on retries, `loadFrames` later, every
    /// load that failed meanwhile; loads never retry on their own.
    void SetFill(bool fill);
    void SetFailureMessage(std::string message);
    /// Frames per load, at least 1 (smaller values are logged and clamped). Applies to loads
    /// requested from now on.
    void SetLoadFrames(int frames);
    void SetWatchToEnd(bool watchToEnd);
    /// Frames an ad stays on screen, 0 = until the host finishes it; negative values are logged
    /// and clamped to 0. Applies to ads shown from now on.
    void SetShowFrames(int frames);

    // What the user does with the ad on screen ---------------------------------------------------
    /// The format of the ad on screen, if any.
    [[nodiscard]] std::optional<AdFormat> ShownAd() const;
    /// The user watches the ad on screen to the end, now: a rewarded ad raises completed, then
    /// closed; an interstitial closes. False (with a warning) when no ad is on screen.
    bool CompleteShownAd();
    /// The user closes the ad on screen early, now: closed only, no reward. False (with a warning)
    /// when no ad is on screen.
    bool CloseShownAd();

    [[nodiscard]] World& GetWorld() { return _world; }

private:
    friend class AdManager;

    struct ShownSlot {
        AdManager* manager = nullptr;
        AdFormat format = AdFormat::Interstitial;
        std::uint64_t show = 0;  // identifies one show, so a stale finish is ignored
    };

    void Register(AdManager& manager);
    void Unregister(AdManager& manager);
    bool FinishShownAd(bool watchedToEnd, std::string_view caller);
    void RetryFailedLoads();
    int CheckedFrames(int frames, int minimum, std::string_view what);

    World& _world;
    AdSettings _settings;
    AdBehaviour _behaviour;
    std::vector<AdManager*> _managers;  // live managers, in build order
    std::optional<ShownSlot> _shown;
    std::uint64_t _nextShow = 1;
    std::shared_ptr<int> _life = std::make_shared<int>(0);  // managers that outlive it see it gone
};

}  // namespace engine

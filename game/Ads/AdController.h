#pragma once

#include <functional>
#include <memory>

#include "engine/ads/AdManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/TextLabel.h"

namespace game {

/// The game's single door to the ad service: builds the manager and the banner (Construct, called
/// by content), holds interstitials back during a warm-up of unpaused play time, shows rewarded
/// ads and runs the reward callback of the latest request on completion, and writes the
/// service's load results into status labels.
class AdController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AdController>& type);

    void Construct();
    void ShowInterstitial();
    /// Stores `onRewarded` in place of any earlier callback (empty: none) and shows a rewarded ad.
    /// The callback runs on every later completion while `owner` lives; the controller outlives
    /// every scene, so a callback whose owner is gone is dropped (logged) instead of run. With no
    /// owner (nullptr) nothing bounds it: it runs on every later completion.
    void ShowRewarded(engine::Ref<engine::Object> owner, std::function<void()> onRewarded);
    void ChangeAppReturnState();
    void ShowBanner();
    void HideBanner();
    void SetBannerPosition(int positionEnum);
    void SetBannerSize(int sizeID);

    engine::Ref<engine::TextLabel> versionText;
    engine::Ref<engine::TextLabel> interstitialStatus;
    engine::Ref<engine::TextLabel> rewardedStatus;
    engine::Ref<engine::TextLabel> appReturnButtonText;
    float startInterstitialTime = 120.f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// A reward callback and the object whose lifetime bounds it, if any.
    struct RewardCallback {
        engine::Ref<engine::Object> owner;
        bool owned = false;  // an owner was given: the callback runs only while it lives
        std::function<void()> run;
    };

    void CreateBanner(engine::AdBannerSize size);
    void OnInterstitialAdLoaded();
    void OnInterstitialAdFailedToLoad(const engine::AdError& error);
    void OnRewardedAdLoaded();
    void OnRewardedAdFailedToLoad(const engine::AdError& error);
    void OnRewardedAdCompleted();
    void OnRewardedAdClosed();
    static void SetLabel(const engine::Ref<engine::TextLabel>& label, std::string text);
    /// The manager, or nullptr (logged) when Construct has not run yet.
    engine::AdManager* Manager(std::string_view request);

    bool isAppReturnEnable = false;
    bool userRewardEarned = false;
    std::unique_ptr<engine::AdManager> manager;
    engine::AdBanner* bannerView = nullptr;
    float interstitialTimer = 0.f;
    RewardCallback OnRewarded;
};

}  // namespace game

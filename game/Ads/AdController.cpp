/*
 * Passes ad requests from content and game code to an ad manager and turns the manager's events
 * into label texts and reward callbacks. Construct has to run first: it builds the manager, takes
 * a banner from it and subscribes the handlers that OnDestroy removes. Requests that need the
 * manager go through Manager, which logs and yields null before that, while the banner calls do
 * nothing as long as bannerView is null. A rewarded request leaves its callback and a cleared
 * earned flag behind for the completion and close events to read.
 */
#include "game/Ads/AdController.h"

#include "engine/ads/AdManagerBuilder.h"
#include "engine/ads/AdService.h"
#include "engine/core/World.h"

namespace game {

void AdController::Reflect(engine::TypeBuilder<AdController>& type) {
    type.Field("versionText", &AdController::versionText)
        .Field("interstitialStatus", &AdController::interstitialStatus)
        .Field("rewardedStatus", &AdController::rewardedStatus)
        .Field("appReturnButtonText", &AdController::appReturnButtonText)
        .Field("startInterstitialTime", &AdController::startInterstitialTime,
               engine::FieldRange::AtLeast(0).AsWarning())
        .Method("Construct", &AdController::Construct)
        .Method("ShowInterstitial", &AdController::ShowInterstitial)
        .Method("ChangeAppReturnState", &AdController::ChangeAppReturnState)
        .Method("ShowBanner", &AdController::ShowBanner)
        .Method("HideBanner", &AdController::HideBanner)
        .Method("SetBannerPosition", &AdController::SetBannerPosition)
        .Method("SetBannerSize", &AdController::SetBannerSize);
}

void AdController::Construct() {
    auto* service = GetWorld().FindModule<engine::AdService>();
    if (service == nullptr) {
        GetWorld().Log().Error(Describe() + ": no ad service in this world; ads stay off");
        return;
    }
    // A second build would replace the manager while bannerView still pointed to a banner obtained
    // from the old one, and would subscribe the handlers again.
    if (manager) {
        GetWorld().Log().Warning(Describe() + ": Construct ran twice; the ads are already built");
        return;
    }
    SetLabel(versionText, std::string(engine::AdService::Version));
    manager = engine::AdManagerBuilder::Default().Build(*service);
    // CreateBanner uses the manager without a check, so it follows the build; SetBannerPosition
    // has no effect until CreateBanner has set bannerView.
    CreateBanner(engine::AdBannerSize::Standard);
    SetBannerPosition(0);
    manager->OnInterstitialLoaded.Add(this, &AdController::OnInterstitialAdLoaded);
    manager->OnInterstitialFailedToLoad.Add(this, &AdController::OnInterstitialAdFailedToLoad);
    manager->OnRewardedLoaded.Add(this, &AdController::OnRewardedAdLoaded);
    manager->OnRewardedFailedToLoad.Add(this, &AdController::OnRewardedAdFailedToLoad);
    manager->OnRewardedCompleted.Add(this, &AdController::OnRewardedAdCompleted);
    manager->OnRewardedClosed.Add(this, &AdController::OnRewardedAdClosed);
    GetWorld().GetTrace().Emit("ads", "controller built");
}

void AdController::OnDestroy() {
    // Without a successful Construct nothing was subscribed. Every Add there needs its matching
    // Remove below.
    if (!manager) {
        return;
    }
    manager->OnInterstitialLoaded.Remove(this, &AdController::OnInterstitialAdLoaded);
    manager->OnInterstitialFailedToLoad.Remove(this, &AdController::OnInterstitialAdFailedToLoad);
    manager->OnRewardedLoaded.Remove(this, &AdController::OnRewardedAdLoaded);
    manager->OnRewardedFailedToLoad.Remove(this, &AdController::OnRewardedAdFailedToLoad);
    manager->OnRewardedCompleted.Remove(this, &AdController::OnRewardedAdCompleted);
    manager->OnRewardedClosed.Remove(this, &AdController::OnRewardedAdClosed);
}

void AdController::Update() {
    // The timer stops once it reaches the limit and is never reset, so the warm-up is not a pause
    // between ads. With a limit of 120 and steps of 0.5 it ends after 240 updates.
    if (interstitialTimer < startInterstitialTime) {
        interstitialTimer += GetWorld().Time().DeltaTime();
    }
}

engine::AdManager* AdController::Manager(std::string_view request) {
    if (!manager) {
        GetWorld().Log().Warning(Describe() + ": " + std::string(request) + " before Construct; ignored");
    }
    return manager.get();
}

void AdController::ShowInterstitial() {
    // Tested before the manager is looked up, so a request during warm-up is only traced, even
    // before Construct. A limit of 0 lets the first request through, since 0 < 0 is false.
    if (interstitialTimer < startInterstitialTime) {
        GetWorld().GetTrace().Emit("ads", "interstitial dropped during warm-up");
        return;
    }
    if (engine::AdManager* ads = Manager("interstitial request")) {
        GetWorld().GetTrace().Emit("ads", "interstitial asked");
        ads->ShowInterstitial();
    }
}

void AdController::ShowRewarded(engine::Ref<engine::Object> owner, std::function<void()> onRewarded) {
    // A handle that names nothing is no owner; one whose object is gone already still bounds the
    // callback, so it is dropped, never run.
    const bool owned = owner.Unchecked() != nullptr;
    // Stored before the ad is asked for, so a completion raised from inside ShowRewarded would
    // already find this callback.
    OnRewarded = RewardCallback{std::move(owner), owned, std::move(onRewarded)};
    // Cleared for each request; otherwise a reward from an earlier ad would keep
    // OnRewardedAdClosed from reporting that this one earned nothing.
    userRewardEarned = false;
    if (engine::AdManager* ads = Manager("rewarded request")) {
        GetWorld().GetTrace().Emit("ads", "rewarded asked");
        ads->ShowRewarded();
    }
}

void AdController::ChangeAppReturnState() {
    // Starts false, so the first call switches to "ENABLED". The label follows the flag even when
    // there is no manager to tell.
    isAppReturnEnable = !isAppReturnEnable;
    SetLabel(appReturnButtonText, isAppReturnEnable ? "ENABLED" : "DISABLED");
    if (engine::AdManager* ads = Manager("return-to-app switch")) {
        ads->SetAppReturnAds(isAppReturnEnable);
    }
}

void AdController::CreateBanner(engine::AdBannerSize size) {
    // The old banner is hidden while bannerView still points to it; on the first call the pointer
    // is null and this does nothing.
    HideBanner();
    bannerView = &manager->GetBanner(size);
    ShowBanner();
}

void AdController::ShowBanner() {
    if (bannerView != nullptr) {
        bannerView->Show();
    }
}

void AdController::HideBanner() {
    if (bannerView != nullptr) {
        bannerView->Hide();
    }
}

void AdController::SetBannerPosition(int positionEnum) {
    if (bannerView != nullptr) {
        bannerView->SetPosition(positionEnum);
    }
}

void AdController::SetBannerSize(int sizeID) {
    // Guards the unchecked use of the manager in CreateBanner. A size change also shows the
    // banner, even one that was hidden before.
    if (Manager("banner size change") != nullptr) {
        CreateBanner(static_cast<engine::AdBannerSize>(sizeID));
    }
}

void AdController::OnInterstitialAdLoaded() {
    SetLabel(interstitialStatus, "Ready");
}

void AdController::OnInterstitialAdFailedToLoad(const engine::AdError& error) {
    SetLabel(interstitialStatus, error.message);
}

void AdController::OnRewardedAdLoaded() {
    SetLabel(rewardedStatus, "Ready");
}

void AdController::OnRewardedAdFailedToLoad(const engine::AdError& error) {
    SetLabel(rewardedStatus, error.message);
}

void AdController::OnRewardedAdCompleted() {
    // A request may come without a callback, and calling an empty std::function would throw.
    if (OnRewarded.run) {
        // A copy runs: the callback may ask for another ad, which replaces the stored one.
        const RewardCallback reward = OnRewarded;
        // Runs when no owner was given or the owner still lives. The owned flag tells "never had
        // an owner" from "owner gone", since the reference tests false in both cases.
        if (!reward.owned || reward.owner) {
            reward.run();
        } else {
            GetWorld().Log().Warning(Describe() + ": the reward's owner is gone; reward callback dropped");
        }
    }
    // Reached whether or not a callback ran, so a close event that follows keeps the earned text.
    userRewardEarned = true;
    SetLabel(rewardedStatus, "User reward earned");
}

void AdController::OnRewardedAdClosed() {
    if (!userRewardEarned) {
        SetLabel(rewardedStatus, "User are not rewarded");
    }
}

// Labels are optional: an unset or dead reference is skipped, so the handlers need no checks of
// their own.
void AdController::SetLabel(const engine::Ref<engine::TextLabel>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace game

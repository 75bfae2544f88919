/*
 * Ties the ad banner to the component's enabled state through a controller that is fetched from
 * Entry on first need and then kept in _adController.
 */
#include "game/Ads/BannerView.h"

#include "engine/core/World.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void BannerView::OnEnable() {
    // A controller found earlier is reused; while Entry has no instance the lookup is skipped and
    // the check below logs the warning.
    if (!_adController && Entry::Instance) {
        _adController = Entry::Instance->AdControllerHandle();
    }
    if (!_adController) {
        GetWorld().Log().Warning(Describe() + ": no ad controller to show the banner");
        return;
    }
    _adController->SetBannerPosition(0);
    _adController->ShowBanner();
}

void BannerView::OnDisable() {
    if (_adController) {
        _adController->HideBanner();
    }
}

void BannerView::OnDestroy() {
    if (_adController) {
        _adController->HideBanner();
    }
}

}  // namespace game

/*
 * Hides the centre mark once, in Awake, when Entry reports a phone.
 */
#include "game/Interactable/InteractionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void InteractionView::Reflect(engine::TypeBuilder<InteractionView>& type) {
    type.Field("center", &InteractionView::center);
}

void InteractionView::Awake() {
    // Without an Entry instance the mark stays as it is, and an unset `center` goes unreported on
    // desktop.
    if (!Entry::Instance || !Entry::Instance->IsMobile()) {
        return;
    }
    if (!center) {
        GetWorld().Log().Error(Describe() + ": center is not set, so the phone shows no centre mark to hide");
        return;
    }
    center->SetActive(false);
}

}  // namespace game

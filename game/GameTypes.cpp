#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Ads/AdController.h"
#include "game/Ads/BannerView.h"
#include "game/Infrastructure/AssetProvider.h"
#include "game/Infrastructure/Curtain.h"
#include "game/Infrastructure/Entry.h"
#include "game/Infrastructure/PauseFocus.h"
#include "game/Infrastructure/PauseResumeEvent.h"
#include "game/Infrastructure/SceneLoader.h"
#include "game/Infrastructure/StandInScreen.h"
#include "game/Localization/InteractableLocalization.h"
#include "game/Messages/MessageData.h"
#include "game/Messages/MessageShower.h"
#include "game/Messages/SpeakerClient.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // Data assets.
    registry.Register<InteractableLocalization>("InteractableLocalization");
    registry.Register<MessageData>("MessageData");

    // App shell and scene flow.
    registry.Register<Curtain>("Curtain");
    registry.Register<SceneLoader>("SceneLoader");
    registry.Register<Entry>("Entry");
    registry.Register<PauseFocus>("PauseFocus");
    registry.Register<PauseResumeEvent>("PauseResumeEvent");
    registry.Register<AssetProvider>("AssetProvider");
    registry.Register<StandInScreen>("StandInScreen");

    // Ads.
    registry.Register<AdController>("AdController");
    registry.Register<BannerView>("BannerView");

    // Messages and speech.
    registry.Register<MessageShower>("MessageShower");
    registry.Register<SpeakerClient>("SpeakerClient");
}

}  // namespace game

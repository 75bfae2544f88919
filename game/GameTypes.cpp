/*
 * Fills the engine's type registry with the game's classes, pairing each C++ type with the text
 * name it is known by. It is one flat run of calls on the registry passed in, with no state kept
 * here and no branches. The groups follow the game's areas and exist for reading; order matters
 * where a derived class names its base, so the base is registered ahead of it.
 */
#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Ads/AdController.h"
#include "game/Ads/BannerView.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotAnimator.h"
#include "game/Bots/BotAttack.h"
#include "game/Bots/BotDoorController.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/BotVision.h"
#include "game/Bots/DefaultAnimationController.h"
#include "game/Bots/RoomChecker.h"
#include "game/CustomInput/MobileDisableAutoSwitchControls.h"
#include "game/CustomInput/MobileLook.h"
#include "game/CustomInput/MobileRotationTouchZone.h"
#include "game/CustomInput/PlayerInputSystem.h"
#include "game/Infrastructure/AssetProvider.h"
#include "game/Infrastructure/Curtain.h"
#include "game/Infrastructure/Entry.h"
#include "game/Infrastructure/PauseFocus.h"
#include "game/Infrastructure/PauseResumeEvent.h"
#include "game/Infrastructure/SceneLoader.h"
#include "game/Infrastructure/StandInLevel.h"
#include "game/Infrastructure/StandInParents.h"
#include "game/Infrastructure/StandInScreen.h"
#include "game/Interactable/Door.h"
#include "game/Interactable/DoorBase.h"
#include "game/Interactable/InteractionRay.h"
#include "game/Interactable/InteractionView.h"
#include "game/Interactable/ItemSearcher.h"
#include "game/Interactable/ItemsRemover.h"
#include "game/Interactable/Pickable.h"
#include "game/Interactable/TableDoor.h"
#include "game/Inventory/InventoryCell.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Inventory/InventoryView.h"
#include "game/Level/Gameplay.h"
#include "game/Level/GameplaySelector.h"

#include "game/Interactable/TeleportWindow.h"
#include "game/Level/AdTimer.h"
#include "game/Level/ChristmasSkin.h"
#include "game/Level/Cutscene.h"
#include "game/Level/Pig.h"
#include "game/Level/PigsController.h"
#include "game/Level/TV.h"
#include "game/Localization/InteractableLocalization.h"
#include "game/Localization/LocalizationButton.h"
#include "game/Localization/LocalizationText.h"
#include "game/Messages/MessageData.h"
#include "game/Messages/MessageShower.h"
#include "game/Messages/SpeakerClient.h"
#include "game/Player/BasekitInputs.h"
#include "game/Player/FirstPersonController.h"
#include "game/Player/FootstepController.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerHeightController.h"
#include "game/Player/UICanvasControllerInput.h"
#include "game/Player/VisionDistanceController.h"
#include "game/Spawners/BotSpawner.h"
#include "game/Spawners/PickableSpawner.h"
#include "game/Spawners/PlayerSpawner.h"
#include "game/TaskChain/MultyItemTask.h"
#include "game/TaskChain/PickableTask.h"
#include "game/TaskChain/PromptView.h"
#include "game/TaskChain/Prompts.h"
#include "game/TaskChain/SimpleEvent.h"
#include "game/TaskChain/SimpleInteractTask.h"
#include "game/TaskChain/TaskData.h"
#include "game/TaskChain/TaskItem.h"
#include "game/TaskChain/TimerEvent.h"
#include "game/UI/ComplexityView.h"
#include "game/UI/DieView.h"
#include "game/UI/GameplayPause.h"
#include "game/UI/GameplayTimer.h"
#include "game/UI/GraphicsDropdown.h"
#include "game/UI/InterstitialTimerView.h"
#include "game/UI/LookAt.h"
#include "game/UI/MenuSettings.h"
#include "game/UI/MenuView.h"
#include "game/UI/SettingsView.h"
#include "game/UI/SocialLinks.h"

namespace game {

// To add a type, include its header above and add one Register call in the fitting group, below
// its base if it names one. The compiler checks the template argument but not the string:
// Register<Door>("TableDoor") would still compile. When a class is renamed the text does not
// follow by itself, so look at both. In this list each name is spelled exactly like its class and
// appears once.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    // Data assets.
    registry.Register<InteractableLocalization>("InteractableLocalization");
    registry.Register<MessageData>("MessageData");
    // The item's data is registered here, while InventoryView and InventoryCell, which come from
    // the same header folder, are registered with the interaction types further down.
    registry.Register<InventoryItem>("InventoryItem");

    // App shell and scene flow.
    registry.Register<Curtain>("Curtain");
    registry.Register<SceneLoader>("SceneLoader");
    // PlayerInputSystem reads Entry::Instance in its Awake. Being listed earlier here does not
    // meet that need; the instance has to exist when the component wakes, or it routes input as on
    // desktop.
    registry.Register<Entry>("Entry");
    registry.Register<PauseFocus>("PauseFocus");
    registry.Register<PauseResumeEvent>("PauseResumeEvent");
    registry.Register<AssetProvider>("AssetProvider");
    registry.Register<StandInScreen>("StandInScreen");
    registry.Register<StandInParents>("StandInParents");
    registry.Register<StandInLevel>("StandInLevel");

    // Ads.
    registry.Register<AdController>("AdController");
    registry.Register<BannerView>("BannerView");

    // Messages and speech.
    registry.Register<MessageShower>("MessageShower");
    registry.Register<SpeakerClient>("SpeakerClient");

    // Player and controls.
    registry.Register<BasekitInputs>("BasekitInputs");
    registry.Register<UICanvasControllerInput>("UICanvasControllerInput");
    registry.Register<FirstPersonController>("FirstPersonController");
    registry.Register<PlayerHeightController>("PlayerHeightController");
    registry.Register<FootstepController>("FootstepController");
    registry.Register<VisionDistanceController>("VisionDistanceController");
    registry.Register<Player>("Player");

    // Player and controls: input routing.
    registry.Register<PlayerInputSystem>("PlayerInputSystem");
    // The three Mobile types are registered unconditionally, with no platform check, so their
    // names are known on desktop builds as well.
    registry.Register<MobileLook>("MobileLook");
    registry.Register<MobileRotationTouchZone>("MobileRotationTouchZone");
    registry.Register<MobileDisableAutoSwitchControls>("MobileDisableAutoSwitchControls");

    // Parent bots.
    registry.Register<RoomChecker>("RoomChecker");
    registry.Register<BotAnimator>("BotAnimator");
    registry.Register<BotMover>("BotMover");
    registry.Register<BotVision>("BotVision");
    registry.Register<BotAttack>("BotAttack");
    registry.Register<Bot>("Bot");

    // World interaction, inventory and spawners.
    registry.Register<Pickable>("Pickable");
    // PickableTask shares the prefix but is registered with the tasks, so a search for "Pickable"
    // finds entries in two groups.
    registry.Register<PickableSpawner>("PickableSpawner");

    // The interaction ray, search spots, the item remover and the item bar.
    registry.Register<InteractionRay>("InteractionRay");
    registry.Register<InteractionView>("InteractionView");
    registry.Register<ItemSearcher>("ItemSearcher");
    registry.Register<ItemsRemover>("ItemsRemover");
    registry.Register<InventoryView>("InventoryView");
    registry.Register<InventoryCell>("InventoryCell");

    // Tasks and hints.
    registry.Register<TaskData>("TaskData");
    registry.Register<TaskItem>("TaskItem");
    registry.Register<PickableTask>("PickableTask");
    registry.Register<SimpleInteractTask>("SimpleInteractTask");
    // The spelling "Multy" is the same in the class, the header and this string. Changing only the
    // string would compile and still give the type a different registered name.
    registry.Register<MultyItemTask>("MultyItemTask");
    registry.Register<Prompts>("Prompts");
    registry.Register<PromptView>("PromptView");

    // Doors and drawers, the parents' door triggers and idle spots.
    registry.Register<DoorBase>("DoorBase");  // first: the doors name it as their base
    // Door and TableDoor both depend on the DoorBase entry above, so keep them below it when
    // sorting or regrouping this list.
    registry.Register<Door>("Door");
    registry.Register<TableDoor>("TableDoor");
    // This type and the next have their headers under Bots but are registered here with the doors,
    // not in the parent bots group. Check both places before adding a bot type, so that it is not
    // registered twice.
    registry.Register<BotDoorController>("BotDoorController");
    registry.Register<DefaultAnimationController>("DefaultAnimationController");

    // Level assembly: the boy's and the parents' spawners, the level root and its selector.
    registry.Register<PlayerSpawner>("PlayerSpawner");
    registry.Register<BotSpawner>("BotSpawner");
    // Only the level root and its selector belong here; GameplayTimer and GameplayPause, despite
    // the shared prefix, are registered with the screens.
    registry.Register<Gameplay>("Gameplay");
    registry.Register<GameplaySelector>("GameplaySelector");

    // Teleport window, level event relays, practice timer, scene props and the intro cutscene.
    registry.Register<TeleportWindow>("TeleportWindow");
    // SimpleEvent and TimerEvent come from the TaskChain headers but are grouped with the level
    // props rather than with the tasks.
    registry.Register<SimpleEvent>("SimpleEvent");
    registry.Register<TimerEvent>("TimerEvent");
    // Listed with the level types, matching its header folder, and not in the ads group near the
    // top.
    registry.Register<AdTimer>("AdTimer");
    registry.Register<ChristmasSkin>("ChristmasSkin");
    registry.Register<Pig>("Pig");
    registry.Register<PigsController>("PigsController");
    registry.Register<TV>("TV");
    registry.Register<Cutscene>("Cutscene");

    // Localisation: labels that follow the language, and the buttons that change it.
    registry.Register<LocalizationText>("LocalizationText");
    // InteractableLocalization, from the same header folder, is registered at the top among the
    // data assets.
    registry.Register<LocalizationButton>("LocalizationButton");
    // Screens: the gameplay timer, the interstitial countdown, face-the-camera and social links.
    registry.Register<GameplayTimer>("GameplayTimer");
    registry.Register<InterstitialTimerView>("InterstitialTimerView");
    registry.Register<LookAt>("LookAt");
    registry.Register<SocialLinks>("SocialLinks");
    // Screens: the settings panel, in the menu and as the pause screen of a level.
    registry.Register<SettingsView>("SettingsView");  // first: the variants name it as their base
    // MenuSettings and GameplayPause are the two variants that need SettingsView registered before
    // them; moving either above it breaks the base-first order.
    registry.Register<MenuSettings>("MenuSettings");
    registry.Register<GameplayPause>("GameplayPause");
    // Screens: the main menu and the difficulty and graphics selectors.
    registry.Register<MenuView>("MenuView");
    registry.Register<ComplexityView>("ComplexityView");
    // This group's selectors name no base from this list in their comments, so only the two
    // base-first groups above constrain where a screen may be placed.
    registry.Register<GraphicsDropdown>("GraphicsDropdown");
    // Screens: the end screen.
    registry.Register<DieView>("DieView");
}

}  // namespace game

/*
 * Fills the engine's type registry in one flat pass: game layers first, then the AI config assets,
 * then the components, with the script hooks added near the end. Each call pairs a C++ type with a
 * string key, and the two are independent, so a class can be renamed in code while its key has to
 * stay as content spells it.
 */
#include "control/Register.h"

#include "control/ai/AIConfigs.h"
#include "control/ai/AIPath.h"
#include "control/ai/AITrigger.h"
#include "control/ai/DriftAIControl.h"
#include "control/ai/PursuitAIControl.h"
#include "control/ai/RaceAIControl.h"
#include "control/ai/TrafficAIControl.h"
#include "control/camera/CameraController.h"
#include "control/camera/CameraDistanceRaycaster.h"
#include "control/hud/BoostButton.h"
#include "control/hud/ButtonWithRecharge.h"
#include "control/hud/CarStateUI.h"
#include "control/hud/MobileButtonsPanel.h"
#include "control/hud/MobileUI.h"
#include "control/hud/MultipleClickButton.h"
#include "control/hud/Tachometer.h"
#include "control/input/UserInput.h"
#include "control/menu/DisappearingText.h"
#include "control/menu/Menu.h"
#include "control/menu/TargetFrameSwitch.h"
#include "control/rig/PlayerController.h"
#include "control/script/ControlHooks.h"
#include "engine/core/TypeRegistry.h"
#include "vehicle/Register.h"

namespace Tovr {

// Nothing here discovers types by itself, so a new control component or asset needs its own line
// in this list.
void RegisterControlTypes() {
    using engine::TypeRegistry;
    // The drivers' masks are made from layer names ("Traffic", "My", ...).
    DefineGameLayers();
    // The race, drift and pursuit assets derive from the base asset and list its AIConfig record
    // before their own, so each can also be read as a BaseAIConfigAsset.
    TypeRegistry::RegisterAsset<GameBalance::BaseAIConfigAsset>("BaseAIConfigAsset");
    TypeRegistry::RegisterAsset<GameBalance::RaceAIConfigAsset>("RaceAIConfigAsset");
    TypeRegistry::RegisterAsset<GameBalance::DriftAIConfigAsset>("DriftAIConfigAsset");
    TypeRegistry::RegisterAsset<GameBalance::PursuitAIConfigAsset>("PursuitAIConfigAsset");
    // The "Tovr." prefix is a plain part of the key and is not taken from the namespace.
    TypeRegistry::RegisterComponent<AIPath>("Tovr.AIPath");
    TypeRegistry::RegisterComponent<AITrigger>("Tovr.AITrigger");
    TypeRegistry::RegisterComponent<PositioningAIControl>("Tovr.PositioningAIControl");
    TypeRegistry::RegisterComponent<RaceAIControl>("Tovr.RaceAIControl");
    TypeRegistry::RegisterComponent<DriftAIControl>("Tovr.DriftAIControl");
    TypeRegistry::RegisterComponent<PursuitAIControl>("Tovr.PursuitAIControl");
    TypeRegistry::RegisterComponent<TrafficAIControl>("Tovr.TrafficAIControl");
    TypeRegistry::RegisterComponent<CameraDistanceRaycaster>("Tovr.CameraDistanceRaycaster");
    TypeRegistry::RegisterComponent<CameraController>("Tovr.CameraController");
    TypeRegistry::RegisterComponent<InitializePlayer>("Tovr.InitializePlayer");
    TypeRegistry::RegisterComponent<PlayerController>("Tovr.PlayerController");
    TypeRegistry::RegisterComponent<UserInput>("Tovr.UserInput");
    TypeRegistry::RegisterComponent<CarStateUI>("Tovr.CarStateUI");
    TypeRegistry::RegisterComponent<Tachometer>("Tovr.Tachometer");
    TypeRegistry::RegisterComponent<MobileUI>("Tovr.MobileUI");
    TypeRegistry::RegisterComponent<MobileButtonsPanel>("Tovr.MobileButtonsPanel");
    // This key has no prefix, unlike its neighbours; adding one for consistency would change the
    // name that content has to use.
    TypeRegistry::RegisterComponent<BoostButton>("BoostButton");
    TypeRegistry::RegisterComponent<DisappearingText>("Tovr.DisappearingText");
    TypeRegistry::RegisterComponent<TargetFrameSwitch>("Tovr.TargetFrameSwitch");
    TypeRegistry::RegisterComponent<Menu>("Tovr.Menu");
    AddControlScriptHooks();
    // These last two keys also go without the prefix.
    TypeRegistry::RegisterComponent<ButtonWithRecharge>("ButtonWithRecharge");
    TypeRegistry::RegisterComponent<MultipleClickButton>("MultipleClickButton");
}

}  // namespace Tovr

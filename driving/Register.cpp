/*
 * Fills the type registry for the driving scene in a single call. An entry pairs a C++ type, given
 * as the template argument, with the text name it is registered under. The same call hooks up the
 * battle data, adds the driving script hooks and defines the layers, and it ends with the race
 * types, which have a registering function of their own.
 */
#include "driving/Register.h"

#include "driving/minimap/MiniMap.h"
#include "driving/modes/BattleData.h"
#include "driving/modes/CarHandling.h"
#include "driving/modes/GameModeButton.h"
#include "driving/modes/LevelLoader.h"
#include "driving/modes/SpeedTestScene.h"
#include "driving/modes/VelocityTimer.h"
#include "driving/props/DestroyableObject.h"
#include "driving/props/LensFlareFading.h"
#include "driving/props/MoveRB.h"
#include "driving/props/TriggerRelays.h"
#include "driving/race/RegisterRaces.h"
#include "driving/scene/DrivingScriptHooks.h"
#include "driving/scene/GameController.h"
#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/TFShiftHand2.h"
#include "driving/traffic/TrafficCar.h"
#include "driving/traffic/TrafficLight.h"
#include "driving/traffic/TrafficLights2.h"
#include "driving/traffic/TrafficPaint.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "vehicle/Register.h"

namespace {
// Small props of the city, drawn to a shorter distance than the buildings.
constexpr int kDetailLayer = 20;
}  // namespace

void RegisterDrivingTypes() {
    using engine::TypeRegistry;
    // The compiler does not tie the text to the class: renaming a class leaves its registered name
    // as it was, and changing the text cuts off whatever looks the type up by the old one.
    TypeRegistry::RegisterComponent<KVZWaypointsContainer>("KVZWaypointsContainer");
    TypeRegistry::RegisterComponent<VelocityTimer>("VelocityTimer");
    // Namespaces turn into dots in the registered name; a type written without a namespace is
    // registered under its bare name.
    TypeRegistry::RegisterComponent<GameMode::GUI::GameModeButton>("GameMode.GUI.GameModeButton");
    TypeRegistry::RegisterComponent<TrafficLight>("TrafficLight");
    TypeRegistry::RegisterComponent<TrafficLights2>("TrafficLights2");
    TypeRegistry::RegisterComponent<TFShiftHand2>("TFShiftHand2");
    TypeRegistry::RegisterComponent<TrafficSystem>("TrafficSystem");
    TypeRegistry::RegisterComponent<TrafficCar>("TrafficCar");
    TypeRegistry::RegisterComponent<TrafficPaint>("TrafficPaint");
    TypeRegistry::RegisterComponent<Tovr::GameController>("Tovr.GameController");
    TypeRegistry::RegisterComponent<LevelLoader>("LevelLoader");
    TypeRegistry::RegisterComponent<MoveRB>("MoveRB");
    TypeRegistry::RegisterComponent<DestroyableObject>("DestroyableObject");
    TypeRegistry::RegisterComponent<TriggerEnterExit>("TriggerEnterExit");
    TypeRegistry::RegisterComponent<TriggerStay>("TriggerStay");
    TypeRegistry::RegisterComponent<LensFlare>("LensFlare");
    TypeRegistry::RegisterComponent<LensFlareFading>("LensFlareFading");
    TypeRegistry::RegisterComponent<SpeedTestScene>("SpeedTestScene");
    // Goes in as an asset, unlike the components around it, so it takes a different registering
    // call.
    TypeRegistry::RegisterAsset<CarHandling>("CarHandling");
    TypeRegistry::RegisterComponent<WorldMapData>("WorldMapData");
    TypeRegistry::RegisterComponent<MiniMap>("MiniMap");
    TypeRegistry::RegisterComponent<MiniMapIcon>("MiniMapIcon");
    TypeRegistry::RegisterComponent<MiniMapWorldObject>("MiniMapWorldObject");
    BattleData::Hook();
    AddDrivingScriptHooks();
    // Ties layer number 20 to the name "Detail".
    engine::Layers::Define(kDetailLayer, "Detail");
    // The city's colliders name the vehicle's ground layers ("Road", "Grass", "Dirt").
    Tovr::DefineGameLayers();
    Race::RegisterRaceTypes();
}

/*
 * Ties the framework's C++ components and assets to text names in the engine's TypeRegistry, then
 * adds the window script hooks and connects the framework to its services. It is one straight run
 * without branches or results to check. In each registration the template argument picks the type
 * and the string gives its name, so the two halves must be kept in agreement by hand.
 */
#include "framework/Register.h"

#include "engine/core/TypeRegistry.h"
#include "framework/ServiceLinks.h"
#include "framework/audio/AudioManager.h"
#include "framework/gamedata/mv_GameData.h"
#include "framework/localization/LanguageSettings.h"
#include "framework/localization/mv_LanguageTexts.h"
#include "framework/localization/mv_Localization.h"
#include "framework/localization/mv_LocalizationUI.h"
#include "framework/patterns/coroutines/CoroutineContainer.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/routines/CoroutineContainer.h"
#include "framework/routines/ServiceHost.h"
#include "framework/settings/VolumeComponents.h"
#include "framework/settings/quality/MaterialReplacer.h"
#include "framework/settings/quality/SetupCameraQuality.h"
#include "framework/settings/quality/SetupGameObjectQualityEffects.h"
#include "framework/tween/Tweens.h"
#include "framework/ui/MultipleStateButton.h"
#include "framework/ui/SmallControls.h"
#include "framework/utilities/EmptyComponents.h"
#include "framework/utilities/Movement.h"
#include "framework/utilities/Trigger.h"
#include "framework/windows/ConfirmWindow.h"
#include "framework/windows/GlobalMessage.h"
#include "framework/windows/ObjectsChanger.h"
#include "framework/windows/SafeArea.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowScriptHooks.h"
#include "framework/windows/WindowsFader.h"
#include "framework/windows/WindowsShowcase.h"

// To register another type, include its header above and add a line here, with RegisterComponent
// or RegisterAsset according to its kind.
void RegisterFrameworkTypes() {
    using engine::TypeRegistry;
    namespace Quality = OptionSettings::Quality;
    namespace Tween = ZRTK::Tween;

    // The names are literals and do not follow the C++ type: renaming a class leaves its
    // registered name as it was. Change a string only together with whatever looks it up.
    TypeRegistry::RegisterComponent<CoroutineContainer>("CoroutineContainer");
    // Two types share the short name CoroutineContainer. The full dotted name keeps this one apart
    // from the global one above.
    TypeRegistry::RegisterComponent<Tarnwick::DesignPatterns::Coroutines::CoroutineContainer>(
        "Tarnwick.DesignPatterns.Coroutines.CoroutineContainer");
    TypeRegistry::RegisterComponent<ServiceHost>("ServiceHost");
    TypeRegistry::RegisterComponent<GameObjectPool>("GameObjectPool");

    // Assets and components are mixed in this group: mv_LocalizationUI is the only component of
    // the four.
    TypeRegistry::RegisterAsset<mv_Localization>("mv_Localization");
    TypeRegistry::RegisterAsset<mv_LanguageTexts>("mv_LanguageTexts");
    TypeRegistry::RegisterComponent<mv_LocalizationUI>("mv_LocalizationUI");
    TypeRegistry::RegisterAsset<mv_GameData>("mv_GameData");

    // A dot stands for each :: in the C++ name, so OptionSettings::MusicVolume is registered as
    // OptionSettings.MusicVolume.
    TypeRegistry::RegisterComponent<OptionSettings::MusicVolume>("OptionSettings.MusicVolume");
    TypeRegistry::RegisterComponent<OptionSettings::SoundVolume>("OptionSettings.SoundVolume");
    // Quality is an alias local to this function, so the string spells out the whole path,
    // OptionSettings.Quality, and not the short form used in the code.
    TypeRegistry::RegisterComponent<Quality::SetupCameraQuality>(
        "OptionSettings.Quality.SetupCameraQuality");
    TypeRegistry::RegisterComponent<Quality::SetupGameObjectQualityEffects>(
        "OptionSettings.Quality.SetupGameObjectQualityEffects");
    TypeRegistry::RegisterComponent<Quality::MaterialReplacer>(
        "OptionSettings.Quality.MaterialReplacer");
    // An asset, unlike the similarly named MaterialReplacer component just above; the two are easy
    // to mix up.
    TypeRegistry::RegisterAsset<Quality::SetupMaterialReplace>(
        "OptionSettings.Quality.SetupMaterialReplace");
    TypeRegistry::RegisterComponent<Audio::AudioManager>("Audio.AudioManager");

    // Tween is a local alias too, and the names carry its full path, ZRTK.Tween.
    TypeRegistry::RegisterComponent<Tween::mv_TweenCurveAlpha>("ZRTK.Tween.mv_TweenCurveAlpha");
    TypeRegistry::RegisterComponent<Tween::mv_TweenCurveScale>("ZRTK.Tween.mv_TweenCurveScale");
    TypeRegistry::RegisterComponent<Tween::mv_TweenPosition>("ZRTK.Tween.mv_TweenPosition");

    TypeRegistry::RegisterComponent<WindowManager>("WindowManager");
    TypeRegistry::RegisterComponent<ConfirmWindow>("ConfirmWindow");
    TypeRegistry::RegisterComponent<WindowsFader>("WindowsFader");
    TypeRegistry::RegisterComponent<GlobalMessage>("GlobalMessage");
    TypeRegistry::RegisterComponent<SafeArea>("SafeArea");
    TypeRegistry::RegisterComponent<ObjectsChanger>("ObjectsChanger");
    // UI is a namespace of its own at the top level, not engine::ui. Nested namespaces go into the
    // name as well, as in UI.Shop.Rotator below.
    TypeRegistry::RegisterComponent<UI::ColorChanger>("UI.ColorChanger");
    TypeRegistry::RegisterComponent<Skarvel::GUI::MultipleStateButton>(
        "Skarvel.GUI.MultipleStateButton");
    TypeRegistry::RegisterComponent<UI::Shop::Rotator>("UI.Shop.Rotator");
    TypeRegistry::RegisterComponent<CustomButton>("CustomButton");
    TypeRegistry::RegisterComponent<PlatformObjectActivator>("PlatformObjectActivator");
    TypeRegistry::RegisterComponent<UI::Options::Flag>("UI.Options.Flag");
    TypeRegistry::RegisterComponent<UI::Options::LanguageSettings>("UI.Options.LanguageSettings");
    TypeRegistry::RegisterComponent<ShowcaseWindow>("ShowcaseWindow");
    TypeRegistry::RegisterComponent<ShowcaseDetailWindow>("ShowcaseDetailWindow");
    TypeRegistry::RegisterComponent<ShowcaseStarter>("ShowcaseStarter");
    TypeRegistry::RegisterComponent<ShowcaseTab>("ShowcaseTab");
    TypeRegistry::RegisterComponent<ShowcaseTabs>("ShowcaseTabs");

    TypeRegistry::RegisterComponent<Trigger>("Trigger");
    TypeRegistry::RegisterComponent<Movement>("Movement");
    // No platform condition surrounds these lines, so this function registers the same set of
    // names in every build, WebGLHelper included.
    TypeRegistry::RegisterComponent<AttPermissionRequest>("AttPermissionRequest");
    TypeRegistry::RegisterComponent<WebGLHelper>("WebGLHelper");

    // Both calls come last, when all the types above are already registered.
    AddWindowScriptHooks();
    ConnectFrameworkToServices();
}

/*
 * Connects each scene button to its scene in Awake and lets Escape toggle the menu in Update. The
 * gamepad choices are kept apart from this, in the stored preferences.
 */
#include "control/menu/Menu.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Runtime.h"
#include "framework/utilities/DefineHelper.h"

namespace Tovr {

int Menu::LastSelectedGamepadP1() {
    // Gives 0 until a choice has been stored.
    return engine::PlayerPrefs::GetInt(kGamepadP1Key, 0);
}

void Menu::SetLastSelectedGamepadP1(int pad) {
    engine::PlayerPrefs::SetInt(kGamepadP1Key, pad);
}

int Menu::LastSelectedGamepadP2() {
    return engine::PlayerPrefs::GetInt(kGamepadP2Key, 0);
}

void Menu::SetLastSelectedGamepadP2(int pad) {
    engine::PlayerPrefs::SetInt(kGamepadP2Key, pad);
}

void Menu::Awake() {
    if (CanHideMainMenu && MainParent) MainParent->SetActive(false);
    for (const ButtonScene& entry : ButtonScenes) {
        if (!entry.Btn) continue;
        // The handler runs long after this loop, so it keeps its own copy of the name.
        const std::string scene = entry.Scene;
        entry.Btn->onClick.Subscribe(*this, [scene] { engine::SceneManager::LoadScene(scene); });
    }
    if (DefineHelper::IsMobile() && HelpTextGO) HelpTextGO->SetActive(false);
}

void Menu::Update() {
    // Escape works only for a menu allowed to hide, the same condition that hides it in Awake.
    if (!CanHideMainMenu || !MainParent || !engine::Runtime::Exists()) return;
    if (engine::Runtime::Get().GetInput().GetKeyDown(engine::Key::Escape))
        MainParent->SetActive(!MainParent->ActiveSelf());
}

}  // namespace Tovr

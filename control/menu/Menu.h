#pragma once
// A scene-selection menu: one button per scene, which loads it in place of
// the current one. It can start hidden and be shown and hidden again with
// Escape, and it keeps the two players' last gamepad choices.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Tovr {

class Menu : public engine::Component {
public:
    struct ButtonScene {
        engine::Handle<engine::ui::Button> Btn;
        std::string Scene;  // the scene's name

        void Fields(engine::FieldList& field) {
            field("Btn", Btn);
            field("Scene", Scene);
        }
    };

    static constexpr const char* kGamepadP1Key = "GamePadP1";
    static constexpr const char* kGamepadP2Key = "GamePadP2";

    std::vector<ButtonScene> ButtonScenes;
    bool CanHideMainMenu = false;
    engine::Handle<engine::Object> MainParent;
    engine::Handle<engine::Object> HelpTextGO;

    void Fields(engine::FieldList& field) override {
        field("ButtonScenes", ButtonScenes);
        field("CanHideMainMenu", CanHideMainMenu);
        field("MainParent", MainParent);
        field("HelpTextGO", HelpTextGO);
    }

    static int LastSelectedGamepadP1();
    static void SetLastSelectedGamepadP1(int pad);
    static int LastSelectedGamepadP2();
    static void SetLastSelectedGamepadP2(int pad);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tovr

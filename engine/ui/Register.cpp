#include "engine/ui/Register.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RegisterUiTypes() {
    TypeRegistry::RegisterComponent<RectTransform>("UI.RectTransform");
    TypeRegistry::RegisterComponent<Canvas>("UI.Canvas");
    TypeRegistry::RegisterComponent<SafeAreaPanel>("UI.SafeAreaPanel");
    TypeRegistry::RegisterComponent<CanvasGroup>("UI.CanvasGroup");
    TypeRegistry::RegisterComponent<RectMask>("UI.RectMask");
    TypeRegistry::RegisterComponent<Image>("UI.Image");
    TypeRegistry::RegisterComponent<Text>("UI.Text");
    TypeRegistry::RegisterAsset<Sprite>("UI.Sprite");
}

}  // namespace engine::ui

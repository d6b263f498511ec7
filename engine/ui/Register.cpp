#include "engine/ui/Register.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"

namespace engine::ui {

void RegisterUiTypes() {
    TypeRegistry::RegisterComponent<RectTransform>("UI.RectTransform");
    TypeRegistry::RegisterComponent<Canvas>("UI.Canvas");
    TypeRegistry::RegisterComponent<SafeAreaPanel>("UI.SafeAreaPanel");
}

}  // namespace engine::ui

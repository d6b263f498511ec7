/*
 * Ties the interface's concrete types to string keys in the type registry. It is one flat list
 * with no state of its own, so a new component type needs its own line here to be registered.
 */
#include "engine/ui/Register.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void RegisterUiTypes() {
    // The strings are separate from the C++ names: a class can be renamed freely while its string
    // stays, but changing a string breaks content that uses it.
    TypeRegistry::RegisterComponent<RectTransform>("UI.RectTransform");
    TypeRegistry::RegisterComponent<Canvas>("UI.Canvas");
    TypeRegistry::RegisterComponent<SafeAreaPanel>("UI.SafeAreaPanel");
    TypeRegistry::RegisterComponent<CanvasGroup>("UI.CanvasGroup");
    TypeRegistry::RegisterComponent<RectMask>("UI.RectMask");
    TypeRegistry::RegisterComponent<Image>("UI.Image");
    TypeRegistry::RegisterComponent<Text>("UI.Text");
    TypeRegistry::RegisterComponent<Button>("UI.Button");
    TypeRegistry::RegisterComponent<Toggle>("UI.Toggle");
    TypeRegistry::RegisterComponent<ToggleGroup>("UI.ToggleGroup");
    TypeRegistry::RegisterComponent<Slider>("UI.Slider");
    TypeRegistry::RegisterComponent<ScrollRect>("UI.ScrollRect");
    // Rows and columns are registered through their own classes because LinearLayoutGroup has no
    // default constructor; these two supply its direction.
    TypeRegistry::RegisterComponent<HorizontalLayoutGroup>("UI.HorizontalLayoutGroup");
    TypeRegistry::RegisterComponent<VerticalLayoutGroup>("UI.VerticalLayoutGroup");
    TypeRegistry::RegisterComponent<GridLayoutGroup>("UI.GridLayoutGroup");
    TypeRegistry::RegisterComponent<LayoutElement>("UI.LayoutElement");
    TypeRegistry::RegisterComponent<ContentSizeFitter>("UI.ContentSizeFitter");
    // Sprite goes in as an asset, not as a component attached to an object.
    TypeRegistry::RegisterAsset<Sprite>("UI.Sprite");
}

}  // namespace engine::ui

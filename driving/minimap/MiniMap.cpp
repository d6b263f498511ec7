/*
 * Keeps an icon on the minimap panel for each registered world object. MiniMap's Awake publishes
 * it through instance, its Start works out the scale from world to panel, and LateUpdate places
 * and turns the icons. A MiniMapWorldObject registers in its own Start and removes its icon when
 * destroyed, so the map must have run Awake by then or the object gets no icon.
 */
#include "driving/minimap/MiniMap.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
engine::Static<engine::Handle<MiniMap>> instance;
}  // namespace

void WorldMapData::Awake() {
    // Read once, so the mapped area does not follow the object if it moves later.
    position = GetTransform().Position();
}

void MiniMapIcon::Awake() {
    if (Text) Text->SetEnabled(false);
}

void MiniMapIcon::SetIcon(std::shared_ptr<engine::ui::Sprite> sprite) {
    if (Image) Image->sprite = std::move(sprite);
}

void MiniMapIcon::SetColor(const engine::Color& colour) {
    if (Image) Image->color = colour;
}

void MiniMapIcon::SetText(const std::string& text) {
    // An empty text leaves the label as it is, so it cannot clear an earlier one.
    if (!Text || text.empty()) return;
    Text->SetEnabled(true);
    Text->SetText(text);
}

void MiniMapIcon::SetScale(float s) {
    engine::Transform& t = GetTransform();
    t.localScale = t.LossyScale() * s;
}

void MiniMapWorldObject::Start() {
    // Must come before registering, which gives icons outside the team _redTeamColor.
    if (isPlayer) isTeamMate = true;
    if (MiniMap* map = MiniMap::Instance()) map->RegisterMiniMapWorldObject(*this, isPlayer);
}

void MiniMapWorldObject::OnDestroy() {
    RemoveIcon();
}

void MiniMapWorldObject::RemoveIcon() {
    if (MiniMap* map = MiniMap::Instance()) map->DestroyCorrespondingMiniMapIcon(*this);
}

MiniMap* MiniMap::Instance() {
    return instance->Get();
}

void MiniMap::Awake() {
    *instance = engine::Handle<MiniMap>(this);
}

void MiniMap::OnDestroy() {
    // A newer minimap may have taken the place already; clearing it then would drop the live one.
    if (instance->Get() == this) *instance = engine::Handle<MiniMap>();
}

void MiniMap::Start() {
    if (!mapData)
        mapData = engine::Handle<WorldMapData>(GetWorld().FindObjectOfType<WorldMapData>());
    if (!mapData || !contentRectTransform) return;
    glm::vec2 content = contentRectTransform->Size();
    _transformationMatrix = glm::mat4(1.0f);
    // A panel 500 wide for 1000 m gives 0.5, so a point 200 m from the origin lands at 100. The
    // size must not be zero.
    _transformationMatrix[0][0] = content.x / mapData->size.x;
    _transformationMatrix[1][1] = content.y / mapData->size.y;
    _transformationMatrix[2][2] = 0.0f;
}

glm::vec2 MiniMap::WorldPositionToMapPosition(const glm::vec3& p) const {
    glm::vec3 origin = mapData ? mapData->position : glm::vec3(0.0f);
    // World z becomes the panel's y; height is dropped.
    glm::vec4 m = _transformationMatrix * glm::vec4(p.x - origin.x, p.z - origin.z, 0.0f, 1.0f);
    return {m.x, m.y};
}

void MiniMap::RegisterMiniMapWorldObject(MiniMapWorldObject& object, bool isPlayer) {
    if (!contentRectTransform) return;
    engine::Object* made =
        engine::Resources::Instantiate(miniMapIconPrefab, &contentRectTransform->GetObject());
    MiniMapIcon* icon = made ? made->GetComponent<MiniMapIcon>() : nullptr;
    if (!icon) {
        engine::LogError("[MiniMap] No icon template at {}", miniMapIconPrefab);
        return;
    }
    icon->SetIcon(object.Icon);
    icon->SetColor(object.isTeamMate ? object.IconColor : _redTeamColor);
    icon->SetText(object.Text);
    icon->SetScale(object.scale);
    // The address serves only as a key; the handles tell LateUpdate whether object and icon still
    // exist.
    _miniMapWorldObjectsLookup[&object] = {engine::Handle<MiniMapWorldObject>(&object),
                                           engine::Handle<MiniMapIcon>(icon)};
    if (isPlayer) _playerMiniMapIcon = engine::Handle<MiniMapIcon>(icon);
}

void MiniMap::DestroyCorrespondingMiniMapIcon(MiniMapWorldObject& object) {
    auto it = _miniMapWorldObjectsLookup.find(&object);
    if (it == _miniMapWorldObjectsLookup.end()) return;
    // The icon may have gone before its object; the entry is erased either way.
    if (MiniMapIcon* icon = it->second.second.Get()) GetWorld().Destroy(&icon->GetObject());
    _miniMapWorldObjectsLookup.erase(it);
}

MiniMapIcon* MiniMap::IconOf(const MiniMapWorldObject& object) const {
    auto it = _miniMapWorldObjectsLookup.find(&object);
    return it == _miniMapWorldObjectsLookup.end() ? nullptr : it->second.second.Get();
}

void MiniMap::LateUpdate() {
    const float zoom =
        contentRectTransform ? contentRectTransform->GetTransform().localScale.x : 1.0f;
    for (auto it = _miniMapWorldObjectsLookup.begin(); it != _miniMapWorldObjectsLookup.end();) {
        MiniMapWorldObject* object = it->second.first.Get();
        MiniMapIcon* icon = it->second.second.Get();
        if (!object || !icon) {
            // erase returns the next entry, so the loop must not step on again.
            it = _miniMapWorldObjectsLookup.erase(it);
            continue;
        }
        const engine::Transform& t = object->GetTransform();
        if (icon->RectTransform)
            icon->RectTransform->anchoredPosition = WorldPositionToMapPosition(t.Position());
        float heading = t.EulerAngles().y;
        if (icon->IconRectTransform) {
            engine::Transform& turn = icon->IconRectTransform->GetTransform();
            // Yaw about the world's upright axis becomes a turn in the panel's plane, with the
            // opposite sign.
            turn.localRotation = engine::QuatFromEuler({0, 0, -heading});
            // Undoes the panel's zoom so that icons keep their size: at zoom 2 the scale is 0.5.
            // The minimum prevents a division by zero.
            turn.localScale = glm::vec3(1.0f / std::max(1e-4f, zoom));
        }
        ++it;
    }
}

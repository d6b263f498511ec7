#pragma once
// The minimap: a panel that stands for a rectangle of the world, with one
// icon per registered world object, moved and turned each frame to follow
// it. World objects register by carrying a MiniMapWorldObject; the area is a
// WorldMapData in the scene.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

/// The world rectangle a minimap shows: its extent in x and z from its position.
class WorldMapData : public engine::Component {
public:
    glm::vec2 size{1000.0f};
    glm::vec3 position{0.0f};
    void Fields(engine::FieldList& field) override { field("size", size); }

private:
    void Awake() override;
};

/// One icon on the map.
class MiniMapIcon : public engine::Component {
public:
    engine::Handle<engine::ui::Image> Image;
    engine::Handle<engine::ui::Text> Text;
    engine::Handle<engine::ui::RectTransform> RectTransform;
    engine::Handle<engine::ui::RectTransform> IconRectTransform;

    void Fields(engine::FieldList& field) override {
        field("Image", Image);
        field("Text", Text);
        field("RectTransform", RectTransform);
        field("IconRectTransform", IconRectTransform);
    }

    void SetIcon(std::shared_ptr<engine::ui::Sprite> sprite);
    void SetColor(const engine::Color& colour);
    void SetText(const std::string& text);
    void SetScale(float scale);

private:
    void Awake() override;  // the label stays off until a text is set
};

/// A world object that shows on the minimap.
class MiniMapWorldObject : public engine::Component {
public:
    bool isPlayer = false;
    std::shared_ptr<engine::ui::Sprite> Icon;
    engine::Color IconColor = engine::Color::White();
    std::string Text;
    int TextSize = 10;
    float scale = 1.0f;
    bool isTeamMate = false;

    void Fields(engine::FieldList& field) override {
        field("isPlayer", isPlayer);
        field("Icon", Icon);
        field("IconColor", IconColor);
        field("Text", Text);
        field("TextSize", TextSize);
        field("scale", scale);
        field("isTeamMate", isTeamMate);
    }

    void RemoveIcon();

private:
    void Start() override;
    void OnDestroy() override;
};

class MiniMap : public engine::Component {
public:
    engine::Handle<WorldMapData> mapData;
    engine::Handle<engine::ui::RectTransform> contentRectTransform;
    std::string miniMapIconPrefab;  // resource path of the icon template
    engine::Color _redTeamColor{0.86f, 0.2f, 0.16f, 1.0f};

    void Fields(engine::FieldList& field) override {
        field("mapData", mapData);
        field("contentRectTransform", contentRectTransform);
        field("miniMapIconPrefab", miniMapIconPrefab);
        field("_redTeamColor", _redTeamColor);
    }

    /// The last minimap made, or null.
    static MiniMap* Instance();

    void RegisterMiniMapWorldObject(MiniMapWorldObject& object, bool isPlayer);
    void DestroyCorrespondingMiniMapIcon(MiniMapWorldObject& object);
    glm::vec2 WorldPositionToMapPosition(const glm::vec3& p) const;
    void CenterMiniMapOnPlayer() {}
    MiniMapIcon* IconOf(const MiniMapWorldObject& object) const;
    MiniMapIcon* PlayerIcon() const { return _playerMiniMapIcon.Get(); }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    glm::mat4 _transformationMatrix{1.0f};
    engine::Handle<MiniMapIcon> _playerMiniMapIcon;
    std::map<const MiniMapWorldObject*,
             std::pair<engine::Handle<MiniMapWorldObject>, engine::Handle<MiniMapIcon>>>
        _miniMapWorldObjectsLookup;
};

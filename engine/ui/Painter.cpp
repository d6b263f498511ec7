/*
 * Draws in two separate steps that share only the draw list. The first walks the tree and lets
 * each enabled graphic write to the list; the second picks a texture for each polygon, converts
 * its coordinates and submits it in list order.
 */
#include "engine/ui/Painter.h"

#include "engine/core/Object.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

void BuildDrawList(const World& world, DrawList& list) {
    WalkInterface(world, [&](const ElementVisit& visit) {
        if (visit.group.alpha <= 0) return;
        for (Graphic* graphic : visit.object->GetComponents<Graphic>()) {
            if (!graphic->Enabled()) continue;
            DrawContext context(list, visit.placement.rect, visit.placement.toScreen,
                                visit.group.alpha, visit.clipped ? &visit.clip : nullptr);
            graphic->Draw(context);
        }
    });
}

void PaintDrawList(const DrawList& list, UiBatch& batch, int screenHeight) {
    const float height = float(screenHeight);
    std::vector<UiVertex> flipped;
    for (const DrawPolygon& polygon : list.polygons) {
        const Texture* texture = nullptr;
        if (polygon.texture.sprite) texture = polygon.texture.sprite->GetTexture();
        if (polygon.texture.atlas) texture = &polygon.texture.atlas->GetTexture();
        flipped.assign(list.vertices.begin() + polygon.first,
                       list.vertices.begin() + polygon.first + polygon.count);
        // Works on a copy because the list is const. At height 720, y = 700 becomes 20.
        for (UiVertex& v : flipped)
            v.position.y = height - v.position.y;
        UiRect clip;
        if (polygon.clipped) {
            const Rect& c = polygon.clip;
            // The flip swaps the vertical edges, so the old top gives the new start: at height
            // 720, a clip from 100 to 300 starts at 420.
            clip = {c.min.x, height - c.max.y, c.Width(), c.Height()};
        }
        batch.Polygon(flipped, texture, polygon.clipped ? &clip : nullptr);
    }
}

}  // namespace engine::ui

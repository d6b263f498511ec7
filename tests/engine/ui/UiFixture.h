/*
 * Gives each test its own world and makes it current before the canvas is created; elements made
 * without a parent are placed under that canvas. DrawOf runs a graphic's Draw into a private
 * DrawList and reduces the outcome to a polygon count and vertex bounds, so tests can judge
 * drawing by its geometry.
 */
#pragma once
// A world with one canvas on a chosen screen, and helpers that build
// interface elements by code.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

class UiFixture : public ::testing::Test {
protected:
    // Statics are reset first so that nothing kept by an earlier test reaches this one.
    void SetUp() override {
        ResetStatics();
        World::SetCurrent(&world);
        Screen::Set(1920, 1080);
        canvasObject = world.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        // The world is a member and is destroyed after TearDown, so the current pointer is cleared
        // while it is still valid.
        World::SetCurrent(nullptr);
        ResetStatics();
    }

    /// An element anchored at one point of its parent.
    RectTransform* Element(const char* name, Object* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
        Object* o = world.CreateObject(name, parent ? parent : canvasObject);
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors at one point the parent's size adds nothing, so sizeDelta is the
        // element's full size.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    RectTransform* Stretched(const char* name, Object* parent = nullptr) {
        Object* o = world.CreateObject(name, parent ? parent : canvasObject);
        auto* rt = o->AddComponent<RectTransform>();
        rt->Stretch();
        return rt;
    }

    World world;
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

/// What a graphic draws where its element stands: the polygons, and the
/// bounds of their vertices.
struct Drawn {
    size_t polygons = 0;
    // The bounds start inside out so that the first vertex sets both corners. A graphic that draws
    // nothing keeps them that way, so look at polygons before relying on bounds.
    Rect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
};
inline Drawn DrawOf(Graphic& graphic) {
    DrawList list;
    Placement p = PlacementOf(graphic.GetObject());
    DrawContext context(list, p.rect, p.toScreen, 1, nullptr);
    graphic.Draw(context);
    Drawn drawn;
    drawn.polygons = list.polygons.size();
    for (const UiVertex& v : list.vertices) {
        drawn.bounds.min = glm::min(drawn.bounds.min, v.position);
        drawn.bounds.max = glm::max(drawn.bounds.max, v.position);
    }
    return drawn;
}

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

}  // namespace engine::ui

#pragma once
// Draws the interface: every graphic of every canvas in drawing order (canvas
// by canvas, parents before children, components in order) into a draw list,
// then the list through the renderer's 2D layer.

#include "engine/ui/DrawList.h"

namespace engine {
class UiBatch;
class World;
}  // namespace engine

namespace engine::ui {

/// Collects the polygons of every visible graphic; needs no GL context.
void BuildDrawList(const World& world, DrawList& list);

/// Sends a draw list to the 2D layer, between its Begin and End; needs a
/// current GL context. Screen space flips to the layer's window pixels.
void PaintDrawList(const DrawList& list, UiBatch& batch, int screenHeight);

}  // namespace engine::ui

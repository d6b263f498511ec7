#pragma once
// Layout groups place their children: in a row, in a column, or in a grid of
// equal cells, with padding, spacing and an alignment for what is left over.
// A row or column can also size its children: to their preferred sizes, and
// stretched to share the free room. A LayoutElement on a child overrides what
// the child would ask for, or takes it out of the layout. A ContentSizeFitter
// sizes its own element to what its content prefers (the content of a scroll
// view, a label that grows with its text).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class RectTransform;

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;  // below 0: not set
    float preferredHeight = -1;
    float flexibleWidth = -1;  // share of the free room; below 0: not set
    float flexibleHeight = -1;

    void Fields(FieldList& field) override;
};

/// What an element asks of a layout, in canvas units. A width limit (below 0
/// for none) lets wrapped text report the height it needs at that width.
glm::vec2 PreferredSizeOf(const Object& object, float widthLimit = -1);

class LayoutGroup : public Component, public LayoutController {
public:
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Fields(FieldList& field) override;
    /// The size this group's children need, padding included.
    virtual glm::vec2 PreferredSize(float widthLimit = -1) const = 0;

protected:
    /// The children that take part, in order.
    std::vector<RectTransform*> LaidOutChildren() const;
    /// Puts a child's rectangle at a place inside this element: x from the
    /// left edge, y down from the top edge.
    void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const;
};

/// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Fields(FieldList& field) override;
    void ApplyLayout() override;
    glm::vec2 PreferredSize(float widthLimit = -1) const override;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

/// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Fields(FieldList& field) override;
    void ApplyLayout() override;
    glm::vec2 PreferredSize(float widthLimit = -1) const override;

private:
    glm::ivec2 ColumnsAndRows(size_t count, float width) const;
};

enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fields(FieldList& field) override;
    void ApplyLayout() override;
    int LayoutOrder() const override { return 0; }
};

}  // namespace engine::ui

/*
 * Sizes and places the children of rows, columns and grids, and fits an object to its content.
 * Measuring goes down the tree: PreferredSizeOf asks a group, which asks its children in the same
 * way, and changes no transform. ApplyLayout then works from the object's current size and writes
 * the children's transforms through Place. Groups read their own size at that moment, so a
 * ContentSizeFitter on the same object must run first for its result to count. Padding is left,
 * right, top, bottom in x, y, z, w, and positions are measured down from the top-left corner until
 * Place converts them.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Alignment as fractions of the free room: x from the left, y from the top.
glm::vec2 AlignmentFractions(TextAnchor anchor) {
    // Anchors count along rows of three from the top left, so 5 gives column 2 and row 1, that is
    // {1, 0.5}: right edge, middle height. The division by 3 must stay an integer one.
    int i = int(anchor);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

float Flexible(const Object& object, int axis) {
    const auto* element = object.GetComponent<LayoutElement>();
    // Negative means no weight was given, which differs from 0: a weight of 0 keeps a child from
    // growing even when the group expands its children.
    if (!element) return -1;
    return axis == 0 ? element->flexibleWidth : element->flexibleHeight;
}

}  // namespace

void LayoutElement::Fields(FieldList& field) {
    field("ignoreLayout", ignoreLayout);
    field("preferredWidth", preferredWidth);
    field("preferredHeight", preferredHeight);
    field("flexibleWidth", flexibleWidth);
    field("flexibleHeight", flexibleHeight);
}

glm::vec2 PreferredSizeOf(const Object& object, float widthLimit) {
    glm::vec2 size{0.0f};
    // An enabled group speaks for the whole object, so a background image beside it does not
    // affect the size. With the group disabled, the largest enabled graphic decides on each axis.
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        size = group->PreferredSize(widthLimit);
    } else {
        for (const Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled()) size = glm::max(size, graphic->PreferredSize(widthLimit));
    }
    if (const auto* element = object.GetComponent<LayoutElement>()) {
        // Applied last so that an explicit size beats the measured one, each axis by itself. Zero
        // counts as a set size; only negative values leave the measurement in place.
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

void LayoutGroup::Fields(FieldList& field) {
    field("padding", padding);
    field("childAlignment", childAlignment);
}

// Both measuring and placing take their children from here, so they agree on which ones count.
// Inactive children, those without a RectTransform and those marked ignoreLayout leave no gap.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        if (const auto* element = child->GetComponent<LayoutElement>();
            element && element->ignoreLayout)
            continue;
        children.push_back(rt);
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const {
    // Both anchors sit at the parent's top-left corner, so sizeDelta is the full size and the
    // parent's own size no longer stretches the child.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The position is that of the pivot, with y pointing up. A 100 by 40 child at {10, 20} with a
    // centred pivot gets {60, -40}.
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x,
                              -(topLeft.y + size.y * (1 - child.pivot.y))};
}

void LinearLayoutGroup::Fields(FieldList& field) {
    LayoutGroup::Fields(field);
    field("spacing", spacing);
    field("controlChildWidth", controlChildWidth);
    field("controlChildHeight", controlChildHeight);
    field("childForceExpandWidth", childForceExpandWidth);
    field("childForceExpandHeight", childForceExpandHeight);
    field("reverseArrangement", reverseArrangement);
}

void LinearLayoutGroup::ApplyLayout() {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children = LaidOutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // Must come before the spacing sum, where size() - 1 would wrap round for an empty list.
    if (children.empty()) return;

    // Axis 0 is x and 1 is y, so the same code serves rows and columns by indexing vectors with
    // main and cross.
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const glm::vec2 size = own->Size();
    const glm::vec2 inner{size.x - padding.x - padding.y, size.y - padding.z - padding.w};
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const glm::vec2 align = AlignmentFractions(childAlignment);

    // Sizes across, then along; a column's children report their height at their width.
    std::vector<glm::vec2> sizes(children.size());
    std::vector<float> weights(children.size(), 0);
    float total = spacing * float(children.size() - 1), weightSum = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const Object& child = children[i]->GetObject();
        glm::vec2 current = children[i]->Size();
        glm::vec2 s = current;
        if (control[cross]) {
            float preferred = PreferredSizeOf(child, vertical_ ? inner.x : -1)[cross];
            bool stretch = expand[cross] || Flexible(child, cross) > 0;
            // A stretched child fills the inner size; another keeps its preferred size but is cut
            // to the room there is.
            s[cross] = stretch ? inner[cross] : std::min(preferred, inner[cross]);
        }
        if (control[main]) s[main] = PreferredSizeOf(child, vertical_ ? s.x : -1)[main];
        sizes[i] = s;
        total += s[main];
        float flexible = Flexible(child, main);
        // The child's own weight wins, 0 included; the group's expand flag only supplies 1 where
        // none is given.
        weights[i] = flexible >= 0 ? flexible : (expand[main] ? 1.0f : 0.0f);
        weightSum += weights[i];
    }

    // Free room along: shared out by weight when sizes are controlled, else
    // widening each child's slot when expanding, else left to the alignment.
    float free = inner[main] - total;
    std::vector<float> slotExtra(children.size(), 0);
    // With 60 units free and weights 1 and 2, the shares are 20 and 40. If sizes are neither
    // controlled nor expanded along this axis, weights are ignored and the room stays for the
    // alignment.
    if (free > 0 && weightSum > 0 && (control[main] || expand[main])) {
        for (size_t i = 0; i < children.size(); ++i) {
            float share = free * weights[i] / weightSum;
            if (control[main])
                sizes[i][main] += share;
            else
                slotExtra[i] = share;
        }
        // The room is used up now; leaving it would make the alignment below shift the children a
        // second time.
        free = 0;
    }

    // When the children overflow, free is negative and counts as 0, so they start at the padding
    // and run over the far end without shrinking.
    float pos = (main == 0 ? padding.x : padding.z) + std::max(free, 0.0f) * align[main];
    const float crossStart = cross == 0 ? padding.x : padding.z;
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft;
        // A child that keeps its size is aligned inside its widened slot: 20 extra units, centred,
        // move it by 10.
        topLeft[main] = pos + slotExtra[i] * align[main];
        topLeft[cross] = crossStart + (inner[cross] - sizes[i][cross]) * align[cross];
        Place(*children[i], topLeft, sizes[i]);
        pos += sizes[i][main] + slotExtra[i] + spacing;
    }
}

glm::vec2 LinearLayoutGroup::PreferredSize(float widthLimit) const {
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const bool control[2] = {controlChildWidth, controlChildHeight};
    glm::vec2 pad{padding.x + padding.y, padding.z + padding.w};
    // Stops at 0 because a negative limit means none: a limit of 20 with 30 of padding must not
    // become -10.
    float childWidthLimit = widthLimit >= 0 ? std::max(widthLimit - pad.x, 0.0f) : -1;
    glm::vec2 result{0.0f};
    std::vector<RectTransform*> children = LaidOutChildren();
    for (RectTransform* child : children) {
        // Axes the group does not control keep the child's present size, as in ApplyLayout.
        glm::vec2 s = child->Size();
        glm::vec2 preferred = PreferredSizeOf(child->GetObject(), vertical_ ? childWidthLimit : -1);
        for (int axis = 0; axis < 2; ++axis)
            if (control[axis]) s[axis] = preferred[axis];
        result[main] += s[main];
        // Lengths add up along the main axis, while across it the largest child decides.
        result[cross] = std::max(result[cross], s[cross]);
    }
    if (!children.empty()) result[main] += spacing * float(children.size() - 1);
    return result + pad;
}

void GridLayoutGroup::Fields(FieldList& field) {
    LayoutGroup::Fields(field);
    field("cellSize", cellSize);
    field("spacing", spacing);
    field("constraint", constraint);
    field("constraintCount", constraintCount);
}

glm::ivec2 GridLayoutGroup::ColumnsAndRows(size_t count, float width) const {
    int n = int(count);
    // At least 1, since the count is used as a divisor.
    int fixed = std::max(constraintCount, 1);
    int columns;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up so that every child gets a cell: 7 children in 3 rows need 3 columns.
        columns = std::max(1, (n + fixed - 1) / fixed);
    } else {
        float inner = width - padding.x - padding.y;
        // One spacing is added because n cells have only n - 1 gaps: cells of 100 with gaps of 10
        // fit three times into 320, as 330 / 110. The small extra keeps rounding errors from
        // losing a column that just fits.
        columns =
            std::max(1, int(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
    }
    int rows = std::max(1, (n + columns - 1) / columns);
    if (constraint == GridConstraint::FixedRowCount) rows = fixed;
    return {columns, rows};
}

void GridLayoutGroup::ApplyLayout() {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    glm::vec2 size = own->Size();
    glm::ivec2 grid = ColumnsAndRows(children.size(), size.x);
    // Only columns and rows that hold children count, so a few children in a wide grid are aligned
    // as a block of their own size.
    int usedColumns = std::min<int>(grid.x, int(children.size()));
    int usedRows = (int(children.size()) + grid.x - 1) / grid.x;
    glm::vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                    usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    glm::vec2 inner{size.x - padding.x - padding.y, size.y - padding.z - padding.w};
    // The block moves as a whole: 80 units of spare width, centred, shift it by 40. A block larger
    // than the room starts at the padding.
    glm::vec2 start = glm::vec2(padding.x, padding.z) +
                      glm::max(inner - block, glm::vec2(0)) * AlignmentFractions(childAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        // Cells fill from left to right, then down: with 3 columns, child 4 lands in column 1 of
        // row 1.
        int column = int(i) % grid.x, row = int(i) / grid.x;
        glm::vec2 topLeft = start + glm::vec2(column, row) * (cellSize + spacing);
        Place(*children[i], topLeft, cellSize);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize(float widthLimit) const {
    std::vector<RectTransform*> children = LaidOutChildren();
    auto* own = GetObject().GetComponent<RectTransform>();
    // Without a limit the current width decides how many columns fit, so the preferred height
    // follows the grid's present shape.
    float width = widthLimit >= 0 ? widthLimit : (own ? own->Size().x : 0);
    glm::ivec2 grid = ColumnsAndRows(children.size(), width);
    int rows = children.empty() ? 0 : (int(children.size()) + grid.x - 1) / grid.x;
    int columns = std::min<int>(grid.x, int(children.size()));
    // The maximum keeps an empty grid from subtracting a gap, leaving just the padding.
    glm::vec2 cells{columns * cellSize.x + std::max(columns - 1, 0) * spacing.x,
                    rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    return cells + glm::vec2(padding.x + padding.y, padding.z + padding.w);
}

void ContentSizeFitter::Fields(FieldList& field) {
    field("horizontalFit", horizontalFit);
    field("verticalFit", verticalFit);
}

void ContentSizeFitter::ApplyLayout() {
    auto* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    glm::vec2 size = own->Size();
    bool fitWidth = horizontalFit == FitMode::PreferredSize;
    bool fitHeight = verticalFit == FitMode::PreferredSize;
    if (!fitWidth && !fitHeight) return;
    // If the width stays fixed, the height is measured at that width, so wrapped text gets the
    // lines it needs. If the width is fitted too, content is measured without a limit.
    glm::vec2 preferred = PreferredSizeOf(GetObject(), fitWidth ? -1 : size.x);
    own->SetSize({fitWidth ? preferred.x : size.x, fitHeight ? preferred.y : size.y});
}

}  // namespace engine::ui

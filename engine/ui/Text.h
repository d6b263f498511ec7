#pragma once
// A text label: UTF-8 (Cyrillic included) with optional rich-text markup and
// inline sprites, aligned in its rectangle, wrapped at its width, and either
// left to overflow, truncated to the lines that fit, or sized down (and up) to
// fit its rectangle.

#include <string>

#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class TextOverflow { Overflow = 0, Truncate = 1 };

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;  // canvas units
    FontStyle fontStyle = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool autoSize = false;  // shrink or grow between minSize and maxSize to fit
    float minSize = 10.0f;
    float maxSize = 72.0f;
    bool richText = true;
    float lineSpacing = 1.0f;

    Text();
    void Fields(FieldList& field) override;
    void Draw(DrawContext& context) override;
    glm::vec2 PreferredSize(float widthLimit = -1) const override;

    void SetText(std::string value) { text = std::move(value); }
    /// The text as the player reads it, without markup.
    std::string PlainText() const;

    /// The layout for a rectangle of this size, cached while nothing changes.
    const TextLayout& LayoutFor(glm::vec2 rectSize) const;
    /// The font size used after auto-sizing, for the last layout.
    float AppliedSize() const { return appliedSize_; }

private:
    struct CacheKey {
        std::string text;
        float fontSize, minSize, maxSize, lineSpacing;
        int style;
        bool wrap, autoSize, richText;
        glm::vec2 rectSize;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey Key(glm::vec2 rectSize) const;
    TextStyle BaseStyle() const;

    mutable CacheKey cachedKey_{};
    mutable RichText rich_;
    mutable TextLayout layout_;
    mutable bool cached_ = false;
    mutable float appliedSize_ = 0;
};

}  // namespace engine::ui

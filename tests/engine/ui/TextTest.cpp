/*
 * Checks how styled text is parsed, wrapped, measured and drawn. The first tests work on
 * ParseRichText and LayoutRichText directly and compare the sizes and line ranges of the resulting
 * TextLayout. The later ones put a Text component on an element built by UiFixture, then read
 * either the layout it picks for its box or the quads that DrawOf collects from it. Expected
 * values are mostly relations between two layouts, or bounds with some slack, so they lean little
 * on the exact metrics of the font.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using TextTest = UiFixture;

// The text still goes through ParseRichText, so tags inside it are read as tags; size and bold
// only set the style that the text starts with.
RichText Plain(const char* utf8, float size = 36, bool bold = false) {
    TextStyle style;
    style.size = size;
    style.bold = bold;
    return ParseRichText(utf8, style);
}

// Gets a line's text back by copying the glyphs from first up to first + count into a temporary
// RichText and letting its Plain() do the encoding. The styles are copied along so that the style
// carried by each glyph still has its table.
std::string LineText(const RichText& rich, const TextLayout& layout, const TextLine& line) {
    RichText part;
    part.styles = rich.styles;
    for (size_t i = line.first; i < line.first + line.count; ++i)
        part.glyphs.push_back({layout.glyphs[i].codepoint, layout.glyphs[i].style, -1});
    return part.Plain();
}

const char* kRussian =
    "Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая электрификация южных "
    "губерний даст мощный толчок подъёму сельского хозяйства.";

// The list includes Ё and ё on purpose: they sit at U+0401 and U+0451, outside the unbroken run
// from А to я (U+0410 to U+044F), so a font range that covers only the run would miss them.
TEST_F(TextTest, CyrillicHasRealGlyphs) {
    Font* font = Fonts::Measure(FontStyle::Regular);
    ASSERT_NE(font, nullptr) << "the text font is missing";
    for (char32_t c : std::u32string(U"ЖжЩщЁёЪъЭэЮюЯя"))
        EXPECT_TRUE(font->Glyph(c).present) << uint32_t(c);
    // A wide letter must advance further than a narrow one, which would not hold if both were
    // given one shared replacement box.
    EXPECT_GT(font->Advance(U'Ж'), font->Advance(U'г'));
}

TEST_F(TextTest, WrapsCyrillicAtSpacesWithinTheWidth) {
    RichText rich = Plain(kRussian);
    for (float width : {300.0f, 500.0f, 900.0f}) {
        SCOPED_TRACE(width);
        TextLayout layout = LayoutRichText(rich, {.width = width});
        // With a single line, the check of neighbouring lines further down would have no pair to
        // look at and would pass without testing anything.
        ASSERT_GT(layout.lines.size(), 1u);
        EXPECT_FALSE(layout.brokeWord);
        std::string joined;
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, width);
            std::string text = LineText(rich, layout, line);
            EXPECT_NE(text.front(), ' ');  // the break's space is not carried over
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            // Spaces at the end of a line are stripped and exactly one is put back between lines,
            // so the comparison holds whether or not the layout keeps the break's space. This
            // relies on the source text having single spaces between its words.
            joined += (joined.empty() ? "" : " ") + text;
        }
        EXPECT_EQ(joined, kRussian);  // nothing lost, nothing reordered
        // Each line would overflow with the next word on it.
        for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
            const TextLine& next = layout.lines[i + 1];
            std::string nextWord = LineText(rich, layout, next);
            // When the next line holds a single word, find returns npos and substr keeps the whole
            // line, which is that word.
            nextWord = nextWord.substr(0, nextWord.find(' '));
            std::string widened = LineText(rich, layout, layout.lines[i]);
            while (!widened.empty() && widened.back() == ' ')
                widened.pop_back();
            // No width is given here, so the widened line is measured in one piece instead of
            // being wrapped again.
            float wider = LayoutRichText(Plain((widened + " " + nextWord).c_str()), {}).size.x;
            EXPECT_GT(wider, width);
        }
    }
    // Narrower boxes take more lines; the height grows with them.
    TextLayout narrow = LayoutRichText(rich, {.width = 300});
    TextLayout wide = LayoutRichText(rich, {.width = 900});
    EXPECT_GT(narrow.lines.size(), wide.lines.size());
    EXPECT_GT(narrow.size.y, wide.size.y);
}

TEST_F(TextTest, MeasuresScaleWithSizeAndStyle) {
    TextLayout small = LayoutRichText(Plain("Гараж 1200", 36), {});
    TextLayout large = LayoutRichText(Plain("Гараж 1200", 72), {});
    TextLayout bold = LayoutRichText(Plain("Гараж 1200", 36, true), {});
    // The tolerance is one percent of the small size, which leaves room for rounding in the glyph
    // metrics.
    EXPECT_NEAR(large.size.x, 2 * small.size.x, small.size.x * 0.01f);
    EXPECT_NEAR(large.size.y, 2 * small.size.y, small.size.y * 0.01f);
    EXPECT_GT(bold.size.x, small.size.x);
    EXPECT_GT(small.size.y, 36 * 0.9f);  // a line is at least about one size tall

    // New lines stack lines; an empty line keeps its height.
    TextLayout three = LayoutRichText(Plain("Один\n\nтри", 36), {});
    ASSERT_EQ(three.lines.size(), 3u);
    // The empty middle line has no glyphs, yet it must add as much height as the two lines with
    // text.
    EXPECT_NEAR(three.size.y, 3 * small.size.y, 0.5f);
    EXPECT_EQ(three.lines[1].count, 0u);

    // A word longer than the width is split.
    TextLayout split = LayoutRichText(Plain("Достопримечательности", 36), {.width = 150});
    // The word has 21 letters, so 150 units would leave about 7 units for each at size 36. There
    // is no space to break at, and brokeWord reports that the layout had to cut inside the word.
    EXPECT_TRUE(split.brokeWord);
    EXPECT_GT(split.lines.size(), 1u);
    for (const TextLine& line : split.lines)
        EXPECT_LE(line.width, 150.0f);

    // A bigger tag makes its line taller; an inline sprite takes room.
    TextLayout mixed = LayoutRichText(ParseRichText("a<size=72>B</size>", TextStyle{}), {});
    // Size 72 is twice the 36 that small was measured at, so the line should be about twice as
    // tall; 1.9 leaves some slack.
    EXPECT_GT(mixed.size.y, small.size.y * 1.9f);
    TextLayout withIcon = LayoutRichText(ParseRichText("<sprite name=coin> 10", TextStyle{}), {});
    TextLayout without = LayoutRichText(ParseRichText(" 10", TextStyle{}), {});
    // Both strings end in the same " 10", so the difference in width comes from the sprite alone.
    EXPECT_GT(withIcon.size.x, without.size.x + 20);
}

TEST_F(TextTest, AutoSizeFitsTheBox) {
    RectTransform* box = Element("Label", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 120});
    Text* label = box->GetObject().AddComponent<Text>();
    label->text = kRussian;
    label->fontSize = 36;
    label->autoSize = true;
    label->minSize = 8;
    label->maxSize = 60;
    // LayoutFor is what chooses the size, so AppliedSize is read only after it has run for this
    // box.
    const TextLayout& shrunk = label->LayoutFor(box->Size());
    EXPECT_LT(label->AppliedSize(), 36);
    EXPECT_GE(label->AppliedSize(), 8);
    EXPECT_LE(shrunk.size.y, 120.01f);
    EXPECT_LE(shrunk.size.x, 400.01f);
    // One step bigger would not fit.
    float applied = label->AppliedSize();
    // Raising the minimum 3% above the chosen size, say from 20 to 20.6, forces a larger one. The
    // result must then be too tall for the box or have a split word, which shows that the search
    // did not stop early.
    label->minSize = applied * 1.03f;
    label->LayoutFor(box->Size());
    EXPECT_FALSE(label->LayoutFor(box->Size()).size.y <= 120.01f &&
                 !label->LayoutFor(box->Size()).brokeWord);

    // A short word grows to the largest size allowed.
    label->text = "Да";
    label->minSize = 8;
    label->LayoutFor(box->Size());
    // The text grows past fontSize, which is still 36, so under autoSize the upper limit is
    // maxSize.
    EXPECT_EQ(label->AppliedSize(), 60);
}

TEST_F(TextTest, AlignmentPlacesGlyphsInTheRect) {
    // Anchor, position and pivot are all zero, so the rect runs from (0, 0) to (600, 200) with y
    // pointing up, and the numbers expected below are its own edges and centre.
    RectTransform* box = Element("Label", nullptr, {0, 0}, {0, 0}, {600, 200}, {0, 0});
    Text* label = box->GetObject().AddComponent<Text>();
    label->text = "Пауза";
    label->fontSize = 40;
    auto glyphBounds = [&](TextAnchor anchor) {
        label->alignment = anchor;
        const Drawn drawn = DrawOf(*label);
        EXPECT_EQ(drawn.polygons, 5u);  // one quad per letter
        return drawn.bounds;
    };
    Rect left = glyphBounds(TextAnchor::UpperLeft);
    Rect centre = glyphBounds(TextAnchor::MiddleCenter);
    Rect right = glyphBounds(TextAnchor::LowerRight);
    EXPECT_NEAR(left.min.x, 0, 4);
    // The vertical tolerance is wider than the horizontal one because letters do not fill the full
    // height of their line.
    EXPECT_NEAR(left.max.y, 200, 12);
    EXPECT_NEAR((centre.min.x + centre.max.x) / 2, 300, 3);
    EXPECT_NEAR((centre.min.y + centre.max.y) / 2, 100, 6);
    EXPECT_NEAR(right.max.x, 600, 4);
    EXPECT_LT(right.min.y, 20);
    // Alignment may only move the glyphs, so the drawn width has to stay the same.
    EXPECT_NEAR(left.Width(), right.Width(), 0.5f);
}

TEST_F(TextTest, TruncateDrawsOnlyTheLinesThatFit) {
    RectTransform* box = Element("Label", nullptr, {0, 0}, {0, 0}, {600, 60}, {0, 0});
    Text* label = box->GetObject().AddComponent<Text>();
    label->text = "Да\nНет\nОк";
    label->fontSize = 40;  // a line is about 48 units: one fits
    auto quads = [&] { return DrawOf(*label).polygons; };
    // The letters give 2 + 3 + 2 quads and the line breaks give none. Before Truncate is set, all
    // three lines are drawn even though they are taller than the 60 units of the box.
    EXPECT_EQ(quads(), 7u);
    label->overflow = TextOverflow::Truncate;
    EXPECT_EQ(quads(), 2u);
    // A clear text draws nothing.
    label->color.a = 0;
    EXPECT_EQ(quads(), 0u);
}

}  // namespace
}  // namespace engine::ui

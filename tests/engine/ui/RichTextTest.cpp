/*
 * Checks how marked-up text is parsed into glyphs, each pointing at a style and, for inline
 * pictures, at a sprite name. The cases feed short strings to the parser and compare code points,
 * styles by glyph index, or the plain text rebuilt from the result. Tags take up no glyph, so
 * indexes count only what is drawn.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"

namespace engine::ui {
namespace {

std::u32string Codepoints(const RichText& text) {
    std::u32string out;
    for (const RichGlyph& g : text.glyphs)
        out += g.codepoint;
    return out;
}

// Returns a reference into the text. With a temporary from ParseRichText it holds only until the
// end of the full expression, so read the field at once.
const TextStyle& StyleAt(const RichText& text, size_t i) {
    return text.styles[text.glyphs[i].style];
}

TEST(RichTextTest, TagsSetBoldColourAndSizeAndNest) {
    TextStyle base;
    base.size = 40;
    RichText text = ParseRichText("a<b>b<color=#1FCBA0>c<size=48>d</size>e</color></b>f", base);
    ASSERT_EQ(Codepoints(text), U"abcdef");
    EXPECT_FALSE(StyleAt(text, 0).bold);
    EXPECT_TRUE(StyleAt(text, 1).bold);
    EXPECT_EQ(StyleAt(text, 2).color, *Color::FromHex("#1FCBA0"));
    EXPECT_EQ(StyleAt(text, 3).size, 48);
    EXPECT_EQ(StyleAt(text, 3).color, *Color::FromHex("#1FCBA0"));
    EXPECT_EQ(StyleAt(text, 4).size, 40);  // </size> pops back
    EXPECT_TRUE(StyleAt(text, 4).bold);
    EXPECT_EQ(StyleAt(text, 5), base);  // everything closed
}

TEST(RichTextTest, SizeFormsAndColourForms) {
    TextStyle base;
    base.size = 40;
    // Against the base of 40: +8 gives 48, -10 gives 30 and 50% gives 20, while a bare number
    // replaces the base.
    struct Case {
        const char* markup;
        float size;
    } sizes[] = {{"<size=20>x", 20}, {"<size=+8>x", 48}, {"<size=-10>x", 30}, {"<size=50%>x", 20}};
    for (const Case& c : sizes)
        EXPECT_EQ(StyleAt(ParseRichText(c.markup, base), 0).size, c.size) << c.markup;

    EXPECT_EQ(StyleAt(ParseRichText("<color=red>x", base), 0).color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(StyleAt(ParseRichText("<color=#F00>x", base), 0).color, (Color{1, 0, 0, 1}));
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(StyleAt(ParseRichText("<color=#FFFFFF80>x", base), 0).color.a, 128 / 255.0f, 1e-4f);
}

TEST(RichTextTest, InlineSpritesByNameWithOrWithoutQuotes) {
    RichText text = ParseRichText(
        "<sprite name=\"currency_cash\"> 250 <sprite name=coin><sprite=gem>", TextStyle{});
    ASSERT_EQ(text.sprites, (std::vector<std::string>{"currency_cash", "coin", "gem"}));
    // A sprite takes one glyph: sprite, space, 2, 5, 0, space, sprite, sprite. Other glyphs carry
    // -1 as their sprite index.
    ASSERT_EQ(text.glyphs.size(), 8u);
    EXPECT_EQ(text.glyphs[0].codepoint, kSpriteCodepoint);
    EXPECT_EQ(text.glyphs[0].sprite, 0);
    EXPECT_EQ(text.glyphs[6].sprite, 1);
    EXPECT_EQ(text.glyphs[7].sprite, 2);
    EXPECT_EQ(text.glyphs[1].sprite, -1);
    EXPECT_EQ(text.Plain(), "[currency_cash] 250 [coin][gem]");
}

TEST(RichTextTest, UnknownOrBrokenTagsStayLiteral) {
    // In "<<b>x" the first bracket stays as text and parsing resumes at the second, which opens a
    // real tag.
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"a < b", "a < b"},
        {"<u>x</u>", "<u>x</u>"},
        {"<color=nonsense>x", "<color=nonsense>x"},
        {"<size=0>x", "<size=0>x"},
        {"<sprite>x", "<sprite>x"},
        {"1 <b 2", "1 <b 2"},
        {"<<b>x", "<x"},
        {"</b></color>x", "x"},  // stray closers are harmless
        {"line<br>next", "line\nnext"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripMarkup(c.markup), c.plain) << c.markup;
    // Without markup, tags are text.
    EXPECT_EQ(ParseRichText("<b>x</b>", TextStyle{}, false).Plain(), "<b>x</b>");
}

TEST(RichTextTest, Utf8CyrillicAndMalformedBytes) {
    RichText text = ParseRichText("Привет, <b>мир</b>!", TextStyle{});
    EXPECT_EQ(Codepoints(text), U"Привет, мир!");
    // Indexes count code points, not bytes: six letters, a comma and a space come first.
    EXPECT_TRUE(StyleAt(text, 8).bold);  // 'м'
    EXPECT_EQ(text.Plain(), "Привет, мир!");
    // The literal is split because a hex escape would otherwise swallow the b as another digit.
    // The bad byte becomes one replacement character and the b after it survives.
    RichText broken = ParseRichText(
        "a\xff"
        "b",
        TextStyle{});
    EXPECT_EQ(Codepoints(broken), (std::u32string{U'a', 0xFFFD, U'b'}));
}

}  // namespace
}  // namespace engine::ui

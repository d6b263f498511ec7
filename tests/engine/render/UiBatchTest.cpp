/*
 * Draws quads, a polygon and text through UiBatch over a plain backdrop and checks single pixels
 * of the frame read back, along with font measurements and UTF-8 decoding. The drawing tests pass
 * a callback to the fixture's Draw, which clears the frame, opens the batch, runs the callback,
 * closes the batch and only then reads the pixels. Positions are in pixels with y growing
 * downwards.
 */
#include "RenderFixture.h"

#include "engine/render/Font.h"
#include "engine/render/UiBatch.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

class UiBatchTest : public RenderFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use ui and font
    // without checking them again.
    void SetUp() override {
        RenderFixture::SetUp();
        ui = UiBatch::Create();
        ASSERT_NE(ui, nullptr);
        font = fonts.Get(FontLibrary::TextFontPath(), 24);
        ASSERT_NE(font, nullptr) << "Inter is installed with the fonts-inter package";
    }

    // Submitted shapes must come between Begin and End, and the framebuffer is read after End, so
    // the image holds the whole batch.
    Image Draw(const std::function<void()>& submit) {
        Clear();
        ui->Begin(kWidth, kHeight);
        submit();
        ui->End();
        return ReadFramebuffer(kWidth, kHeight);
    }
    void Clear() {
        renderer->SetQuality({.shadowMapSize = 0});
        RenderView view;
        view.position = {0, -100, 0};  // the sky's lower half: one colour over the frame
        // The small z offset keeps the view direction from being exactly vertical, where it would
        // be parallel to a y up axis.
        view.LookAt({0, -200, 0.01f});
        renderer->BeginFrame(view, kWidth, kHeight);
        renderer->EndFrame();
    }

    std::unique_ptr<UiBatch> ui;
    FontLibrary fonts;
    Font* font = nullptr;
};

TEST_F(UiBatchTest, QuadsBlendAndClipWithoutBreakingTheBatch) {
    // Position then size: the clip covers x 100 to 150 and y 50 to 100. The green quad spans 80 to
    // 180 by 30 to 130, so the clip cuts it on all four sides.
    const UiRect clip{100, 50, 50, 50};
    Image shot = Draw([&] {
        ui->Quad({10, 10, 40, 40}, {255, 0, 0, 255});
        ui->Quad({60, 10, 40, 40}, {0, 0, 255, 128});
        ui->Quad({80, 30, 100, 100}, {0, 255, 0, 255}, nullptr, {0, 0, 1, 1}, &clip);
    });
    // One draw call for opaque, translucent and clipped quads means that neither blending nor the
    // clip may split the batch.
    EXPECT_EQ(ui->DrawCalls(), 1);
    EXPECT_EQ(shot.At(30, 30), glm::u8vec4(255, 0, 0, 255));
    // This pixel is in the blue quad but above the green one, which starts at y = 30. Alpha 128
    // gives about 128 of blue plus half the backdrop, which is sampled at (150, 5), where no quad
    // reaches.
    const glm::u8vec4 half = shot.At(80, 15);
    EXPECT_NEAR(half.b, 128 + shot.At(150, 5).b / 2, 3)
        << "half-transparent blue over the backdrop";
    EXPECT_EQ(shot.At(120, 70), glm::u8vec4(0, 255, 0, 255));   // inside the clip
    EXPECT_NE(shot.At(90, 70), glm::u8vec4(0, 255, 0, 255));    // left of the clip
    EXPECT_NE(shot.At(160, 70), glm::u8vec4(0, 255, 0, 255));   // right of the clip
    EXPECT_NE(shot.At(120, 110), glm::u8vec4(0, 255, 0, 255));  // below the clip
}

TEST_F(UiBatchTest, ClippedPolygonKeepsOnlyTheInside) {
    // A triangle half outside the clip: the covered area inside is what remains.
    const UiRect clip{0, 0, 100, 180};
    // At y = 150 the slanted edge is at x = 50 + 130 / 140 * 100, about 143. So (120, 150) is
    // inside the triangle and only the clip at x = 100 can remove it.
    const UiVertex triangle[3] = {{{50, 20}, {}, {255, 255, 0, 255}},
                                  {{150, 160}, {}, {255, 255, 0, 255}},
                                  {{50, 160}, {}, {255, 255, 0, 255}}};
    Image shot = Draw([&] { ui->Polygon(triangle, nullptr, &clip); });
    EXPECT_EQ(shot.At(60, 150), glm::u8vec4(255, 255, 0, 255));
    EXPECT_NE(shot.At(120, 150), glm::u8vec4(255, 255, 0, 255));
}

TEST_F(UiBatchTest, TextMeasuresAndDrawsCyrillicAndIcons) {
    const glm::vec2 latin = font->Measure("Garage");
    const glm::vec2 cyrillic = font->Measure("Гараж");
    EXPECT_GT(latin.x, 40.0f);
    EXPECT_GT(cyrillic.x, 40.0f);
    EXPECT_NEAR(latin.y, font->LineHeight(), 0.01f);
    // The width of a text with several lines is that of its widest line, here "abc", and the
    // height counts one line height per line.
    EXPECT_NEAR(font->Measure("ab\nabc").x, font->Measure("abc").x, 0.01f);
    EXPECT_NEAR(font->Measure("ab\nabc").y, 2 * font->LineHeight(), 0.01f);
    EXPECT_FLOAT_EQ(font->Measure("ab").x,
                    font->Advance('a') + font->Advance('b') + font->Kerning('a', 'b'));

    // Every Cyrillic letter has its own glyph, not the replacement.
    for (char32_t c :
         Utf8ToUtf32("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя")) {
        // This loop has to run before SetFallback below, since HasGlyph also answers for the
        // fallback font. The cast prints the code point as a number on failure.
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<uint32_t>(c);
    }
    // An icon comes through the fallback font.
    const char32_t car = 0xF1B9;
    EXPECT_FALSE(font->HasGlyph(car));
    Font* icons = fonts.Get(FontLibrary::IconFontPath(), 24);
    ASSERT_NE(icons, nullptr);
    font->SetFallback(icons);
    EXPECT_TRUE(font->HasGlyph(car));
    EXPECT_GT(font->Measure("\uf1b9").x, 10.0f);

    // The y of 60 is the baseline, not the top of the text, so the glyphs stand above it.
    Image shot = Draw([&] { ui->Text(*font, {20, 60}, "Играть", {255, 255, 255, 255}); });
    // Ink lies between the baseline and the ascent, and nowhere far right.
    int ink = 0;
    for (int y = 60 - static_cast<int>(font->Ascent()); y < 60; ++y) {
        for (int x = 20; x < 20 + static_cast<int>(font->Measure("Играть").x); ++x) {
            ink += shot.At(x, y).r > 200 && shot.At(x, y).g > 200;
        }
    }
    EXPECT_GT(ink, 100);
    EXPECT_NE(shot.At(250, 50), glm::u8vec4(255, 255, 255, 255));
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    // A malformed sequence gives one U+FFFD as a whole, not one per byte: the three bytes of the
    // surrogate become a single replacement. A byte that cannot continue a sequence is kept, so
    // "(" survives after \xE2.
    const struct {
        std::string text;
        std::u32string expected;
    } cases[] = {
        {"aЖ€😀", U"aЖ€😀"},           {"\xC0\xAF", U"\uFFFD"},  // overlong slash
        {"\xE2\x82", U"\uFFFD"},                               // cut off
        {"\x80z", U"\uFFFDz"},                                 // stray continuation byte
        {"\xE2(z", U"\uFFFD(z"},      // broken sequence resumes at the breaking byte
        {"\xED\xA0\x80", U"\uFFFD"},  // surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToUtf32(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine

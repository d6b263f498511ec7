#pragma once
// The interface's type: one family in four styles with the icon font as the
// fallback for code points it lacks, and the icon font on its own. Text is
// measured at one fixed size and scaled, so a layout does not depend on the
// screen; glyphs are drawn from fonts at the size they take on the screen.

#include <string>

namespace engine {
class Font;
class FontLibrary;
}  // namespace engine

namespace engine::ui {

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Fonts {
public:
    /// The size that layout measures at; metrics scale linearly from it.
    static constexpr float kMeasurePixels = 64.0f;

    /// The text font of a style at a pixel size (rounded), with the icon
    /// fallback; null when no font file could be opened.
    static Font* Text(FontStyle style, float pixelSize);
    static Font* Icon(float pixelSize);
    static Font* Measure(FontStyle style) { return Text(style, kMeasurePixels); }

    /// Replaces the font file of a style (for tests and other families).
    static void SetTextFontFile(FontStyle style, std::string path);
    static FontLibrary& Library();
};

}  // namespace engine::ui

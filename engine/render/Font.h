#pragma once
// Fonts rasterised by FreeType into a shared glyph atlas, with the measuring
// and placing that text layout needs: advances, kerning, line metrics and
// glyph quads. A font may fall back to another (an icon font) for code
// points it lacks. Fonts come from a FontLibrary, which owns them.

#include "engine/render/GlyphAtlas.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary;

struct GlyphInfo {
    glm::vec2 offset{0.0f};  // from the pen on the baseline to the bitmap's top-left, y down
    glm::vec2 size{0.0f};    // bitmap size in pixels
    glm::vec4 uv{0.0f};      // u0, v0, u1, v1 in the atlas
    float advance = 0.0f;    // pixels
    unsigned index = 0;      // the face's glyph index, for kerning
    bool visible = false;    // has a bitmap (spaces do not)
    bool present = false;    // the face has this code point
};

/// One glyph placed on screen, in pixels, y down.
struct PlacedGlyph {
    glm::vec2 min, max;
    glm::vec4 uv;
    char32_t codepoint;
    size_t byte;  // offset of its first byte in the text
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float PixelSize() const { return pixelSize_; }
    float Ascent() const { return ascent_; }    // pixels above the baseline
    float Descent() const { return descent_; }  // pixels below the baseline, positive
    float LineHeight() const { return lineHeight_; }

    void SetFallback(Font* fallback) { fallback_ = fallback; }
    bool HasGlyph(char32_t codepoint);
    /// Rasterises on first use; a code point that neither this font nor its
    /// fallback has reads as the replacement glyph.
    const GlyphInfo& Glyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right);
    float Advance(char32_t codepoint) { return Glyph(codepoint).advance; }

    /// Width of the widest line and height of all lines, in pixels.
    glm::vec2 Measure(std::string_view utf8);
    /// Places the glyphs of the text with the first baseline starting at
    /// `origin`; a newline starts the next line. Returns the pen's end.
    glm::vec2 Layout(std::string_view utf8, glm::vec2 origin, std::vector<PlacedGlyph>& out);

    GlyphAtlas& Atlas() { return *atlas_; }

private:
    friend class FontLibrary;
    struct Face;
    Font(std::unique_ptr<Face> face, float pixelSize, GlyphAtlas* atlas);
    const GlyphInfo* Rasterise(char32_t codepoint);

    std::unique_ptr<Face> face_;
    float pixelSize_;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    bool kerning_ = false;
    GlyphAtlas* atlas_;
    Font* fallback_ = nullptr;
    std::unordered_map<char32_t, GlyphInfo> glyphs_;
    bool warnedFull_ = false;
};

/// Owns FreeType, the shared atlas and every font opened through it.
class FontLibrary {
public:
    explicit FontLibrary(int atlasSizeTexels = 2048);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font of this file at this size, opened on first use; null with a
    /// logged error when the file cannot be read.
    Font* Get(const std::string& path, float pixelSize);
    GlyphAtlas& Atlas() { return atlas_; }

    /// Inter, the game's type family, and the icon font, where the system keeps them.
    static std::string TextFontPath(std::string_view weight = "Regular");
    static std::string IconFontPath();

private:
    struct Library;
    std::unique_ptr<Library> library_;
    GlyphAtlas atlas_;
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine

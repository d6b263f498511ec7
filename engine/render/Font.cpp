/*
 * Opens font files through FreeType, turns glyphs into atlas bitmaps on first use, and measures
 * and places text with them. FontLibrary::Get hands out fonts that the library keeps; they borrow
 * its atlas and FreeType handle, so they must not be used after it is gone. Measure and Layout
 * walk text the same way, through Kerning and Glyph, and both of those rely on the per-font cache
 * that Rasterise fills.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {
constexpr float k26Dot6 = 64.0f;  // FreeType's fixed-point pixel unit
}

// Must outlive every Face, since FT_Done_FreeType also destroys the faces still open. FontLibrary
// declares library_ before fonts_, so the fonts are destroyed first.
struct FontLibrary::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

struct Font::Face {
    FT_Face handle = nullptr;
    ~Face() {
        if (handle) FT_Done_Face(handle);
    }
};

Font::Font(std::unique_ptr<Face> face, float pixelSize, GlyphAtlas* atlas)
    : face_(std::move(face)), pixelSize_(pixelSize), atlas_(atlas) {
    FT_Face f = face_->handle;
    // A width of 0 means the same as the height. The metrics read below are valid for this size
    // only once it is set.
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(std::lround(pixelSize)));
    ascent_ = static_cast<float>(f->size->metrics.ascender) / k26Dot6;
    // FreeType gives the descender as negative below the baseline: -256 becomes 4 pixels.
    descent_ = -static_cast<float>(f->size->metrics.descender) / k26Dot6;
    lineHeight_ = static_cast<float>(f->size->metrics.height) / k26Dot6;
    kerning_ = FT_HAS_KERNING(f);
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t codepoint) {
    return FT_Get_Char_Index(face_->handle, codepoint) != 0 ||
           (fallback_ && fallback_->HasGlyph(codepoint));
}

// Looks in this font's own face alone and caches misses too, with present false. The returned
// pointer survives later insertions, because unordered_map does not move its elements.
const GlyphInfo* Font::Rasterise(char32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return &found->second;
    GlyphInfo info;
    FT_Face f = face_->handle;
    info.index = FT_Get_Char_Index(f, codepoint);
    info.present = info.index != 0;
    // The rendered bitmap lives in the face's single glyph slot, which the next load overwrites,
    // so it goes to the atlas at once.
    if (info.present && FT_Load_Glyph(f, info.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_GlyphSlot slot = f->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        info.advance = static_cast<float>(slot->advance.x) / k26Dot6;
        // FreeType measures bitmap_top upwards from the baseline, so it is negated for y down.
        info.offset = {static_cast<float>(slot->bitmap_left),
                       -static_cast<float>(slot->bitmap_top)};
        info.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.rows)};
        glm::ivec2 at;
        if (bitmap.width > 0 && bitmap.rows > 0) {
            const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
            // When there is no room, the glyph is cached as invisible with its advance intact:
            // text keeps its spacing, shows a gap, and the glyph is not tried again.
            if (atlas_->Allocate(w, h, at)) {
                atlas_->Write(at, w, h, bitmap.buffer, bitmap.pitch);
                const float s = static_cast<float>(atlas_->Size());
                // In a 2048 atlas, a 64 by 32 glyph at (512, 256) gets (0.25, 0.125, 0.28125,
                // 0.140625).
                info.uv = {at.x / s, at.y / s, (at.x + w) / s, (at.y + h) / s};
                info.visible = true;
            } else if (!warnedFull_) {
                LogWarning("The glyph atlas is full; some text will be missing");
                warnedFull_ = true;
            }
        }
    }
    return &glyphs_.emplace(codepoint, info).first->second;
}

const GlyphInfo& Font::Glyph(char32_t codepoint) {
    const GlyphInfo* own = Rasterise(codepoint);
    if (own->present) return *own;
    // Asks first, because the fallback's Glyph would otherwise answer with its own replacement
    // glyph.
    if (fallback_ && fallback_->HasGlyph(codepoint)) return fallback_->Glyph(codepoint);
    // Recurses once at most. If the replacement is missing as well, the result is an invisible
    // glyph with no advance.
    if (codepoint != kReplacementCharacter) return Glyph(kReplacementCharacter);
    return *own;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (!kerning_) return 0.0f;
    const GlyphInfo* a = Rasterise(left);
    const GlyphInfo* b = Rasterise(right);
    // Glyph indices belong to one face, so a pair with a fallback glyph gets no kerning.
    if (!a->present || !b->present) return 0.0f;
    FT_Vector delta{};
    FT_Get_Kerning(face_->handle, a->index, b->index, FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / k26Dot6;
}

glm::vec2 Font::Measure(std::string_view utf8) {
    float width = 0, line = 0;
    // Empty text has no height, while a trailing newline counts as a further line: "ab\n" is two
    // lines high.
    int lines = utf8.empty() ? 0 : 1;
    char32_t previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, i);
        if (c == U'\n') {
            width = std::max(width, line);
            line = 0;
            // Stops kerning from reaching across the line break.
            previous = 0;
            ++lines;
            continue;
        }
        if (previous) line += Kerning(previous, c);
        line += Advance(c);
        previous = c;
    }
    width = std::max(width, line);
    return {width, lines * lineHeight_};
}

glm::vec2 Font::Layout(std::string_view utf8, glm::vec2 origin, std::vector<PlacedGlyph>& out) {
    glm::vec2 pen = origin;
    char32_t previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        // DecodeUtf8 moves i past the character, so its first byte is noted beforehand.
        const size_t start = i;
        const char32_t c = DecodeUtf8(utf8, i);
        if (c == U'\n') {
            pen = {origin.x, pen.y + lineHeight_};
            previous = 0;
            continue;
        }
        if (previous) pen.x += Kerning(previous, c);
        const GlyphInfo& g = Glyph(c);
        if (g.visible) {
            // Whole pixels keep small text crisp.
            glm::vec2 min = glm::floor(pen + g.offset + 0.5f);
            out.push_back({min, min + g.size, g.uv, c, start});
        }
        pen.x += g.advance;
        previous = c;
    }
    return pen;
}

FontLibrary::FontLibrary(int atlasSizeTexels)
    : library_(std::make_unique<Library>()), atlas_(atlasSizeTexels) {
    if (FT_Init_FreeType(&library_->handle) != 0) {
        LogError("FreeType cannot start; no text can be drawn");
        // A null handle makes Get return null for every font.
        library_->handle = nullptr;
    }
}

FontLibrary::~FontLibrary() = default;

Font* FontLibrary::Get(const std::string& path, float pixelSize) {
    // Sizes are rounded as in the Font constructor, so 15.6 and 16.4 share one font at 16, whose
    // PixelSize is the one asked for first.
    const std::string key = fmt::format("{}@{}", path, std::lround(pixelSize));
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();
    if (!library_->handle) return nullptr;
    auto face = std::make_unique<Font::Face>();
    // Failures are not cached, so each further call tries the file again and logs again.
    if (FT_New_Face(library_->handle, path.c_str(), 0, &face->handle) != 0) {
        face->handle = nullptr;
        LogError("Cannot open the font '{}'", path);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. The map owns the font through a
    // pointer, so the result stays valid as the map grows.
    std::unique_ptr<Font> font(new Font(std::move(face), pixelSize, &atlas_));
    Font* result = font.get();
    fonts_.emplace(key, std::move(font));
    return result;
}

// Tries .otf before .ttf in each folder, so "Bold" looks for Inter-Bold.otf first. The path is
// empty when nothing matches.
std::string FontLibrary::TextFontPath(std::string_view weight) {
    for (const char* folder :
         {"/usr/share/fonts/opentype/inter", "/usr/share/fonts/truetype/inter"}) {
        for (const char* extension : {".otf", ".ttf"}) {
            std::string path = fmt::format("{}/Inter-{}{}", folder, weight, extension);
            if (std::filesystem::exists(path)) return path;
        }
    }
    return {};
}

// The first file that exists wins; an empty path means neither does.
std::string FontLibrary::IconFontPath() {
    for (const char* path : {"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
                             "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf"}) {
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}

}  // namespace engine

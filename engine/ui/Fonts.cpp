/*
 * Finds and caches the interface's fonts by style and whole pixel size. Text and Icon round the
 * size, look in a shared map and go to the font library only on a miss. A text font gets the icon
 * font of the same size as its fallback when it is first looked up. The library is created on
 * first use.
 */
#include "engine/ui/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Font.h"

namespace engine::ui {
namespace {

constexpr float kMinPixels = 4.0f;
constexpr float kMaxPixels = 256.0f;  // larger glyphs would crowd the shared atlas

struct FontState {
    std::shared_ptr<FontLibrary> library;
    std::array<std::string, 4> files;
    bool reported = false;
    // Fonts already looked up, by style (4 for icons) and pixel size: text
    // layout asks once per glyph.
    std::unordered_map<int, Font*> opened;
};

Static<FontState> state;

const char* StyleWeight(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return "Bold";
        case FontStyle::Italic:
            return "Italic";
        case FontStyle::BoldItalic:
            return "BoldItalic";
        default:
            return "Regular";
    }
}

float ClampPixels(float pixelSize) {
    return std::clamp(std::round(pixelSize), kMinPixels, kMaxPixels);
}

}  // namespace

FontLibrary& Fonts::Library() {
    if (!state->library) state->library = std::make_shared<FontLibrary>();
    return *state->library;
}

void Fonts::SetTextFontFile(FontStyle style, std::string path) {
    state->files[size_t(style)] = std::move(path);
    // Keys hold style and size but not the path, so fonts of the old file would still be found
    // without this.
    state->opened.clear();
}

Font* Fonts::Icon(float pixelSize) {
    static const std::string path = FontLibrary::IconFontPath();
    if (path.empty()) return nullptr;
    float pixels = ClampPixels(pixelSize);
    // Sizes stop at 256, below the step of 1024, so styles never share a key: 16 pixels is 16 for
    // Regular, 1040 for Bold and 4112 for icons.
    int key = 4 * 1024 + int(pixels);
    auto found = state->opened.find(key);
    if (found != state->opened.end()) return found->second;
    Font* font = Library().Get(path, pixels);
    state->opened[key] = font;
    return font;
}

Font* Fonts::Text(FontStyle style, float pixelSize) {
    float pixels = ClampPixels(pixelSize);
    int key = int(style) * 1024 + int(pixels);
    if (auto found = state->opened.find(key); found != state->opened.end()) return found->second;
    // A reference, so a path found below is kept and other sizes of this style skip the search.
    std::string& file = state->files[size_t(style)];
    if (file.empty()) file = FontLibrary::TextFontPath(StyleWeight(style));
    if (file.empty()) file = FontLibrary::TextFontPath("Regular");
    if (file.empty()) {
        if (!state->reported) LogError("[UI] no text font found; texts will not show");
        state->reported = true;
        return nullptr;
    }
    Font* font = Library().Get(file, pixels);
    if (font) font->SetFallback(Icon(pixels));
    // A null is stored too, so a failed lookup is not repeated until SetTextFontFile clears the
    // map.
    state->opened[key] = font;
    return font;
}

}  // namespace engine::ui

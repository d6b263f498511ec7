/*
 * Turns marked-up text into styled glyphs in a single left-to-right scan. ParseRichText finds
 * candidate tags and offers them to Parser::Tag, which changes the current style or adds a glyph;
 * other characters go to Parser::Add, which stamps them with the style in force. Glyphs refer to
 * styles and sprite names by index. Plain encodes the glyphs back to UTF-8, and StripMarkup is a
 * parse followed by Plain.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

#include "engine/render/Utf8.h"

namespace engine::ui {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgba;
};
// Packed as red, green, blue, alpha from the high byte down: orange is red 0xFF, green 0xA5, blue
// 0, alpha 0xFF. Names match exactly, in lower case.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFFFF},  {"black", 0x000000FF}, {"red", 0xFF0000FF},
    {"green", 0x00FF00FF},  {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF},
    {"orange", 0xFFA500FF}, {"grey", 0x808080FF},  {"gray", 0x808080FF},
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Only a matching pair is removed, and the length check keeps a lone quote mark from counting
    // as both ends. Spaces inside the quotes stay.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be a number, so 12px is refused instead of being read as 12.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view s) {
    s = Unquote(s);
    if (s.starts_with('#')) {
        if (s.size() == 4) {  // #RGB
            std::string wide = "#";
            // Doubles each digit, so #F80 becomes #FF8800.
            for (char c : s.substr(1))
                wide += {c, c};
            return Color::FromHex(wide);
        }
        if (s.size() == 7 || s.size() == 9) return Color::FromHex(s);
        return std::nullopt;
    }
    for (const NamedColor& named : kNamedColors)
        if (s == named.name) return Color::FromRgba32(named.rgba);
    return std::nullopt;
}

// A new size from <size=...>: absolute, relative or a percentage.
std::optional<float> ParseSize(std::string_view s, float current) {
    s = Unquote(s);
    if (s.empty()) return std::nullopt;
    if (s.back() == '%') {
        auto percent = ParseNumber(s.substr(0, s.size() - 1));
        if (!percent || *percent <= 0) return std::nullopt;
        // Relative to the innermost open size: 50% within size 40 gives 20, and a further 50%
        // inside that gives 10.
        return current * *percent / 100.0f;
    }
    if (s.front() == '+' || s.front() == '-') {
        // The sign is cut off first because from_chars does not accept a leading plus. The result
        // must stay above zero, so -50 from 36 is refused.
        auto delta = ParseNumber(s.substr(1));
        if (!delta) return std::nullopt;
        float size = s.front() == '+' ? current + *delta : current - *delta;
        return size > 0 ? std::optional<float>(size) : std::nullopt;
    }
    auto size = ParseNumber(s);
    if (!size || *size <= 0) return std::nullopt;
    return size;
}

// The sprite name of a <sprite ...> tag's body, which follows the word "sprite".
std::optional<std::string> ParseSpriteName(std::string_view body) {
    body = Trim(body);
    // Two forms are accepted, sprite=coin and sprite name=coin. Everything after the equals sign
    // is taken as the name.
    if (body.starts_with('=')) return std::string(Unquote(body.substr(1)));
    if (!body.starts_with("name")) return std::nullopt;
    body = Trim(body.substr(4));
    if (!body.starts_with('=')) return std::nullopt;
    std::string_view name = Unquote(body.substr(1));
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

class Parser {
public:
    Parser(const TextStyle& base) {
        // These bottom entries are never popped, so back() is always valid. The base style is also
        // always styles[0], which Add relies on.
        sizes_.push_back(base.size);
        colors_.push_back(base.color);
        out_.styles.push_back(base);
    }

    // Applies a tag; false when it is not one we understand.
    bool Tag(std::string_view tag) {
        // Bold and italic are counted, so nested pairs work: after two opening tags and one
        // closing tag the text is still bold.
        if (tag == "b") return ++bold_, true;
        if (tag == "/b") return bold_ = bold_ > 0 ? bold_ - 1 : 0, true;
        if (tag == "i") return ++italic_, true;
        if (tag == "/i") return italic_ = italic_ > 0 ? italic_ - 1 : 0, true;
        if (tag == "br") return Add('\n', -1), true;
        if (tag == "/color") {
            // A closing tag with nothing open is still consumed, so it does not show up in the
            // text.
            if (colors_.size() > 1) colors_.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (sizes_.size() > 1) sizes_.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            auto color = ParseColor(tag.substr(6));
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            auto size = ParseSize(tag.substr(5), sizes_.back());
            if (!size) return false;
            sizes_.push_back(*size);
            return true;
        }
        if (tag.starts_with("sprite")) {
            auto name = ParseSpriteName(tag.substr(6));
            if (!name) return false;
            out_.sprites.push_back(*name);
            // The name is pushed first, so its index is the size minus one. Each use adds an
            // entry, even for a repeated name.
            Add(kSpriteCodepoint, int16_t(out_.sprites.size() - 1));
            return true;
        }
        return false;
    }

    void Add(char32_t codepoint, int16_t sprite) {
        // Markup can add bold or italic but cannot take away what the base style sets.
        TextStyle style{sizes_.back(), colors_.back(), bold_ > 0 || out_.styles[0].bold,
                        italic_ > 0 || out_.styles[0].italic};
        uint16_t index = 0;
        // Reuses an equal style if there is one, so returning to an earlier style adds no new
        // entry.
        for (; index < out_.styles.size(); ++index)
            if (out_.styles[index] == style) break;
        if (index == out_.styles.size()) out_.styles.push_back(style);
        out_.glyphs.push_back({codepoint, index, sprite});
    }

    // Moves the result out, so it must be the last call on the parser.
    RichText Take() { return std::move(out_); }

private:
    RichText out_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    int bold_ = 0, italic_ = 0;
};

}  // namespace

RichText ParseRichText(std::string_view utf8, const TextStyle& base, bool markup) {
    Parser parser(base);
    size_t i = 0;
    while (i < utf8.size()) {
        if (markup && utf8[i] == '<') {
            size_t close = utf8.find('>', i + 1);
            size_t nextOpen = utf8.find('<', i + 1);
            // A tag must close before the next opening bracket. In "a < b <b>c</b>" the first
            // bracket therefore stays literal and the second starts a tag.
            if (close != std::string_view::npos &&
                (nextOpen == std::string_view::npos || close < nextOpen)) {
                std::string_view tag = utf8.substr(i + 1, close - i - 1);
                if (parser.Tag(Trim(tag))) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached for a refused tag: only its opening bracket is added here, and the rest is
        // scanned as ordinary text. DecodeUtf8 has to advance i, as nothing else does on this
        // path.
        parser.Add(DecodeUtf8(utf8, i), -1);
    }
    return parser.Take();
}

std::string RichText::Plain() const {
    std::string out;
    for (const RichGlyph& g : glyphs) {
        if (g.sprite >= 0) {
            out += "[" + sprites[size_t(g.sprite)] + "]";
            continue;
        }
        char32_t c = g.codepoint;
        // Encodes by range, from one to four bytes. For example, U+00E9 takes the second branch
        // and becomes 0xC3 0xA9.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string StripMarkup(std::string_view utf8) {
    return ParseRichText(utf8, TextStyle{}).Plain();
}

}  // namespace engine::ui

/*
 * Turns icon names into code points of the icon font through one constant table. Lookup and
 * listing both walk that table, so a new row is enough to make an icon known to both.
 */
#include "engine/ui/Icons.h"

#include <utility>

namespace engine::ui {
namespace {

// The name points at a string literal, which lives as long as the program, so entries need no
// ownership.
struct IconEntry {
    const char* name;
    char32_t codepoint;
};

// Code points of the packaged icon font; several names may share a glyph.
constexpr IconEntry kIcons[] = {
    {"coin", 0xf155},          {"cash", 0xf0d6},       {"gem", 0xf219},
    {"gear", 0xf013},          {"gears", 0xf085},      {"pause", 0xf04c},
    {"play", 0xf04b},          {"car", 0xf1b9},        {"wrench", 0xf0ad},
    {"trophy", 0xf091},        {"close", 0xf00d},      {"back", 0xf060},
    {"lock", 0xf023},          {"unlock", 0xf09c},     {"check", 0xf00c},
    {"star", 0xf005},          {"star-empty", 0xf006}, {"calendar", 0xf073},
    {"bell", 0xf0f3},          {"arrow-left", 0xf060}, {"arrow-right", 0xf061},
    {"arrow-up", 0xf062},      {"arrow-down", 0xf063}, {"chevron-left", 0xf053},
    {"chevron-right", 0xf054}, {"chevron-up", 0xf077}, {"chevron-down", 0xf078},
    {"home", 0xf015},          {"cart", 0xf07a},       {"gift", 0xf06b},
    {"plus", 0xf067},          {"minus", 0xf068},      {"bolt", 0xf0e7},
    {"flag", 0xf024},          {"finish", 0xf11e},     {"road", 0xf018},
    {"speed", 0xf0e4},         {"refresh", 0xf021},    {"undo", 0xf0e2},
    {"info", 0xf05a},          {"question", 0xf059},   {"warning", 0xf071},
    {"user", 0xf007},          {"sound", 0xf028},      {"mute", 0xf026},
    {"music", 0xf001},         {"paint", 0xf1fc},      {"tint", 0xf043},
    {"sliders", 0xf1de},       {"clock", 0xf017},      {"menu", 0xf0c9},
    {"eye", 0xf06e},           {"heart", 0xf004},      {"marker", 0xf041},
    {"share", 0xf064},         {"camera", 0xf030},     {"video", 0xf03d},
    {"lightbulb", 0xf0eb},     {"circle", 0xf111},     {"circle-empty", 0xf10c},
    {"news", 0xf1ea},          {"ad", 0xf144},         {"map", 0xf279},
    {"exit", 0xf08b},          {"list", 0xf03a},
};

}  // namespace

char32_t IconCodepoint(std::string_view name) {
    // Compares text, not pointers, and needs an exact match including case: "gear" is found,
    // "Gear" is not. The first matching row wins.
    for (const IconEntry& icon : kIcons)
        if (name == icon.name) return icon.codepoint;
    // No row uses 0, so callers can tell a missing icon from a real one.
    return 0;
}

std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    // Names that share a glyph are listed separately: "back" and "arrow-left" both appear, though
    // both are 0xf060.
    for (const IconEntry& icon : kIcons)
        names.emplace_back(icon.name);
    return names;
}

}  // namespace engine::ui

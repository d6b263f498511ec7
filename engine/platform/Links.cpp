/*
 * Checks that text is a web address, records each accepted one and, in Browser mode, passes it to
 * SDL. The mode and the record live in one shared state, so a mode change affects every later
 * OpenLink call.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {

constexpr size_t kMaxLinkLength = 2048;  // characters; browsers refuse far longer ones

struct LinkState {
    LinkMode mode = LinkMode::Record;
    std::vector<std::string> opened;
};

Static<LinkState> g_links;

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size() + 3) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return url.substr(scheme.size(), 3) == "://";
}

}  // namespace

bool IsWebLink(std::string_view url) {
    if (url.empty() || url.size() > kMaxLinkLength) return false;
    const bool clean = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Refuses the space and everything below it, and DEL. The unsigned value lets UTF-8 bytes
        // through, which could be negative as plain char.
        return u > 0x20 && u != 0x7f;
    });
    if (!clean) return false;
    size_t hostStart;
    if (StartsWithScheme(url, "https")) {
        hostStart = 8;
    } else if (StartsWithScheme(url, "http")) {
        hostStart = 7;
    } else {
        return false;
    }
    const std::string_view rest = url.substr(hostStart);
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != ':' && host.front() != '@';
}

void SetLinkMode(LinkMode mode) {
    g_links->mode = mode;
}

bool OpenLink(std::string_view url) {
    if (!IsWebLink(url)) {
        LogWarning("[Links] refused to open \"{}\": only http and https links are opened", url);
        return false;
    }
    // Recorded before the attempt, so a link SDL fails to open is listed too.
    g_links->opened.emplace_back(url);
    if (g_links->mode == LinkMode::Record) {
        Log("[Links] would open {}", url);
        return true;
    }
    // SDL starts the desktop's opener as a program with the address as its one
    // argument; no shell ever sees the text.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        LogWarning("[Links] cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& OpenedLinks() {
    // This is the live list: a later OpenLink may move its elements, so do not hold on to one.
    return g_links->opened;
}

}  // namespace engine

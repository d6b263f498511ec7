#pragma once
// Opens a web page in the player's browser. Only http and https addresses are
// opened, and never through a shell: the system's own opener is started
// directly. Without a desktop (tests, headless runs) links are only recorded.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LinkMode {
    Record,   // keep the link in OpenedLinks() and open nothing (the start)
    Browser,  // open it in the browser, and record it too
};

/// True for an absolute http or https address with a host and no spaces or control characters.
bool IsWebLink(std::string_view url);

void SetLinkMode(LinkMode mode);

/// Opens `url` when it is a web link; a refused or failed link is logged and returns false.
bool OpenLink(std::string_view url);

/// Every link that OpenLink() accepted, oldest first.
const std::vector<std::string>& OpenedLinks();

}  // namespace engine

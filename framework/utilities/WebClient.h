#pragma once
// The game's one HTTP client, polled once a frame by the app, and the opener
// of web links.

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class HttpClient;
}

class WebClient {
public:
    /// Made on first use; ResetStatics() drops it with its open requests.
    static engine::HttpClient& Shared();
    /// Moves open transfers on; the app calls it once a frame.
    static void Poll();
    /// Drops an open request when the client exists; makes none.
    static void Cancel(std::uint64_t request);

    /// Opens a link in the browser through the app's opener; without one
    /// nothing opens.
    static void OpenUrl(std::string_view url);
    static void SetOpener(std::function<void(std::string_view)> opener);
};

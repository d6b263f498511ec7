/*
 * Holds one HTTP client and one link opener in shared state. Only Shared() creates the client;
 * Poll and Cancel do nothing until it has.
 */
#include "framework/utilities/WebClient.h"

#include <memory>

#include "engine/core/Statics.h"
#include "engine/platform/Http.h"

namespace {

struct WebState {
    std::shared_ptr<engine::HttpClient> client;
    std::function<void(std::string_view)> opener;
};

WebState& State() {
    static engine::Static<WebState> state;
    return *state;
}

}  // namespace

engine::HttpClient& WebClient::Shared() {
    // A reference to the stored pointer, so the client made below is kept for later calls.
    auto& client = State().client;
    if (!client) client = std::make_shared<engine::HttpClient>();
    return *client;
}

void WebClient::Poll() {
    if (State().client) State().client->Poll();
}

void WebClient::Cancel(std::uint64_t request) {
    if (State().client) State().client->Cancel(request);
}

void WebClient::OpenUrl(std::string_view url) {
    if (State().opener) State().opener(url);
}

void WebClient::SetOpener(std::function<void(std::string_view)> opener) {
    // Replaces the earlier opener; an empty function turns link opening off.
    State().opener = std::move(opener);
}

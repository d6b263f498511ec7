#include "garage/news/NewsLoader.h"

#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "services/config/ConfigWeb.h"

namespace SuperNews {
namespace {

struct State {
    std::vector<News> news;
    bool wasShown = false;
    bool listening = false;
    NewsLoader::Opener opener;
};

State& Current() {
    static engine::Static<State> state;
    return *state;
}

}  // namespace

void NewsLoader::Init(const backend::ListItemResponse<backend::NewsInfo>& response) {
    State& state = Current();
    state.news.clear();
    if (response.Items.empty()) return;
    if (!state.listening) {
        engine::SceneManager::sceneLoaded().Subscribe([](const std::string&) { TryShow(); });
        state.listening = true;
    }
    for (const backend::NewsInfo& info : response.Items)
        state.news.emplace_back(info);
}

void NewsLoader::TryShow() {
    State& state = Current();
    if (!services::ConfigWeb::IsLoaded() || state.wasShown) return;
    if (engine::SceneManager::ActiveSceneName() != kMainMenuScene || state.news.empty()) return;
    if (state.opener) state.opener(state.news.front());
    state.wasShown = true;
}

const std::vector<News>& NewsLoader::Items() {
    return Current().news;
}

bool NewsLoader::WasShown() {
    return Current().wasShown;
}

void NewsLoader::SetOpener(Opener opener) {
    Current().opener = std::move(opener);
}

}  // namespace SuperNews

#pragma once
// The loading scene "LevelLoader": a percentage label and a bar that count up
// while the next scene loads in the background, then the loading object
// fades out with the driving scene or goes a second after any other.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LevelLoader : public engine::Component {
public:
    static constexpr const char* kSceneName = "LevelLoader";

    engine::Handle<engine::ui::Text> _loadingPercentages;
    engine::Handle<engine::ui::Slider> _slider;

    void Fields(engine::FieldList& field) override {
        field("_loadingPercentages", _loadingPercentages);
        field("_slider", _slider);
    }

    /// Opens the loading scene, which then loads `sceneName`.
    static void LoadLevel(const std::string& sceneName);
    static const std::string& LoadedSceneName();
    int Progress() const { return progress_; }

private:
    void Start() override;
    void OnDestroy() override;
    engine::Routine Load();
    void Show(int percent);
    void OnSceneLoaded(const std::string& scene);

    int progress_ = 0;
    engine::Connection loaded_;
};

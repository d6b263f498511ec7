#pragma once
// The news popup: the first news item of the run, with its text, an optional
// picture from the web and a button that opens its link. The link opens only
// when it is an http or https address; a picture that cannot be had, or is
// broken or too large, leaves the popup without it, fully usable.

#include <any>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/platform/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"
#include "garage/news/News.h"

namespace UI::News {

struct NewsWindowSettings {
    SuperNews::News item;
};

class NewsWindow : public BaseWindow {
public:
    engine::Handle<engine::ui::Image> _image;
    engine::Handle<engine::ui::Text> _contentText, _buttonName;
    engine::Handle<engine::ui::Button> _button, _closeButton;

    void Fields(engine::FieldList& field) override;

    /// Shows the item once the main menu is up (at once when it is).
    static void Show(const SuperNews::News& news);
    /// Installs the popup as the news loader's opener.
    static void Install();
    /// Shows an item that waited for the main menu; the menu's scene calls it each frame.
    static void ShowPending();

    void OnShow(const std::any& data) override;
    void OnHide() override;
    void FillData(const SuperNews::News& news);
    void OnButtonClicked();
    /// Takes the downloaded bytes of the picture: shown when they pass the checks.
    void TakePicture(const engine::HttpResponse& response);
    /// Whether the popup shows a downloaded picture now, or still waits for one.
    bool ShowsPicture() const;
    bool LoadsPicture() const { return download_ != 0; }

private:
    void Awake() override;
    void Update() override;
    void CancelDownload();

    std::optional<SuperNews::News> _item;
    engine::HttpRequestId download_ = 0;
};

}  // namespace UI::News

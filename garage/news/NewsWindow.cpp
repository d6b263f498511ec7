#include "garage/news/NewsWindow.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Links.h"
#include "engine/platform/System.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/WebClient.h"
#include "framework/windows/WindowManager.h"
#include "garage/news/NewsLoader.h"
#include "garage/news/NewsPicture.h"
#include "services/ServiceSettings.h"

namespace UI::News {
namespace {

engine::Static<std::optional<SuperNews::News>> pending;

bool MainMenuIsUp(WindowManager& manager) {
    BaseWindow* menu = manager.FindWindowByName("MainMenu");
    return menu && menu->isShown;
}

}  // namespace

void NewsWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_image", _image);
    field("_contentText", _contentText);
    field("_buttonName", _buttonName);
    field("_button", _button);
    field("_closeButton", _closeButton);
}

void NewsWindow::Install() {
    SuperNews::NewsLoader::SetOpener([](const SuperNews::News& news) { Show(news); });
}

void NewsWindow::Show(const SuperNews::News& news) {
    *pending = news;
    ShowPending();
}

void NewsWindow::ShowPending() {
    WindowManager* manager = WindowManager::Instance();
    if (!*pending || !manager || !MainMenuIsUp(*manager)) return;
    NewsWindowSettings settings{**pending};
    pending->reset();
    manager->ShowWindow<NewsWindow>(WindowShowSettings(settings));
}

void NewsWindow::Awake() {
    BaseWindow::Awake();
    IsPopUp = true;
    if (_button) _button->onClick.Subscribe(*this, [this] { OnButtonClicked(); });
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
}

void NewsWindow::OnShow(const std::any& data) {
    BaseWindow::OnShow(data);
    if (const auto* settings = std::any_cast<NewsWindowSettings>(&data)) {
        _item = settings->item;
        FillData(*_item);
    }
}

void NewsWindow::FillData(const SuperNews::News& news) {
    if (_contentText) _contentText->SetText(news.Description());
    if (_buttonName) _buttonName->SetText(news.ButtonName());
    if (_button) _button->GetObject().SetActive(engine::IsWebLink(news.ButtonLink()));
    CancelDownload();
    if (!_image) return;
    _image->sprite = nullptr;
    _image->GetObject().SetActive(false);
    if (!news.PictureActive()) return;
    if (!engine::IsWebLink(news.PictureLink())) {
        engine::LogWarning("[NewsWindow] Fail get to connect:{}.<b>Error:</b>not a web address",
                           news.PictureLink());
        return;
    }
    // The certificate trusted for the game's own servers is trusted here too,
    // as pictures may come from them.
    engine::HttpRequest request = engine::HttpRequest::Get(news.PictureLink());
    request.followRedirects = true;
    request.maxResponseBytes = SuperNews::kMaxPictureBytes;
    request.caFile = services::Settings().caFile;
    engine::Handle<NewsWindow> self(this);
    download_ =
        WebClient::Shared().Send(std::move(request), [self](const engine::HttpResponse& response) {
            if (self) self->TakePicture(response);
        });
}

void NewsWindow::TakePicture(const engine::HttpResponse& response) {
    download_ = 0;
    std::string link = _item ? _item->PictureLink() : std::string();
    if (!response.ok) {
        engine::LogWarning("[NewsWindow] Fail get to connect:{}.<b>Error:</b>{}", link,
                           response.error);
        return;
    }
    if (auto refused = SuperNews::RefusePicture(response.body); !refused.empty()) {
        engine::LogWarning("[NewsWindow] Fail get to connect:{}.<b>Error:</b>{}", link, refused);
        return;
    }
    // The picture goes through a file, which is what the picture reader takes.
    std::filesystem::path file = engine::ProfileFolder() / "news-picture";
    { std::ofstream(file, std::ios::binary) << response.body; }
    engine::Image picture = engine::LoadImageFile(file.string());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (picture.Empty() || !_image) return;
    _image->sprite = engine::ui::Sprite::FromImage(std::move(picture));
    _image->color = engine::Color::White();
    _image->preserveAspect = true;
    _image->GetObject().SetActive(true);
}

bool NewsWindow::ShowsPicture() const {
    return isShown && _image && _image->sprite && _image->GetObject().ActiveInHierarchy();
}

void NewsWindow::Update() {
    if (download_) WebClient::Poll();
}

void NewsWindow::OnButtonClicked() {
    if (_item && engine::IsWebLink(_item->ButtonLink())) engine::OpenLink(_item->ButtonLink());
    Hide();
}

void NewsWindow::OnHide() {
    BaseWindow::OnHide();
    CancelDownload();
}

void NewsWindow::CancelDownload() {
    if (download_) WebClient::Cancel(download_);
    download_ = 0;
}

}  // namespace UI::News

#pragma once
// The shared yes/no pop-up: a header, a description, the yes button's caption
// and a callback for each answer. The Return key answers yes.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "framework/windows/BaseWindow.h"

class ConfirmWindow : public BaseWindow {
public:
    static constexpr const char* CLOSE_GAME_HEADER_KEY = "exitGame_header";
    static constexpr const char* CLOSE_GAME_DESCRIPTION_KEY = "exitGame_description";

    /// One question; an empty text keeps what the window shows.
    struct ConfirmWindowShowSettings {
        std::string headerText;
        std::string descriptionText;
        std::string yesButtonText;
        std::function<void()> onYesCallback;
        std::function<void()> onNoCallback;

        ConfirmWindowShowSettings(std::function<void()> onYes, std::function<void()> onNo,
                                  std::string header, std::string yesText, std::string description)
            : headerText(std::move(header)),
              descriptionText(std::move(description)),
              yesButtonText(std::move(yesText)),
              onYesCallback(std::move(onYes)),
              onNoCallback(std::move(onNo)) {}
    };

    engine::Handle<engine::ui::Text> _header, _description, _yesButtonText;
    engine::Handle<engine::ui::Button> _yesButton, _noButton, _closeButton;

    std::function<void()> onYesClick, onNoClick;

    void Fields(engine::FieldList& field) override;

    static ConfirmWindow* ShowWindow(std::function<void()> onYes, std::function<void()> onNo,
                                     std::string header, std::string yesButtonText,
                                     std::string description);
    /// The quit question's texts.
    void ShowWindow();

    void OnShow(const std::any& windowData) override;
    void OnButtonYesClick();
    void OnButtonNoClick();
    /// The back key answers no, so whoever asked always hears an answer.
    void OnBack() override { OnButtonNoClick(); }

protected:
    void Awake() override;
    void Update() override;
};

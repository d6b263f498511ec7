/*
 * Builds the whole ad interface once in Awake and then mirrors the shared PlaceholderAds object in
 * Update. Data flows one way, from that object into the widgets; the Close button only calls
 * Close() on it, and the card disappears when an Update finds no card there. The handles that
 * Update uses are filled in Awake, so Awake must have run first.
 */
#include "services/ads/PlaceholderAdView.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/PlaceholderAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace services {
namespace {

using engine::Color;
using engine::Object;
namespace ui = engine::ui;

const Color kPanel{0.06f, 0.07f, 0.09f, 1.0f};
const Color kAccent{1.0f, 0.62f, 0.18f, 1.0f};
const Color kTextColor{0.94f, 0.95f, 0.97f, 1.0f};

// Objects made here get their RectTransform at once, because the callers fetch it with
// GetComponent and use the result unchecked.
Object* Element(Object& parent, const char* name) {
    Object* object = parent.GetWorld().CreateObject(name, &parent);
    object->AddComponent<ui::RectTransform>();
    return object;
}

ui::Text* Label(Object& parent, const char* name, float size, ui::TextAnchor anchor) {
    Object* object = Element(parent, name);
    auto* text = object->AddComponent<ui::Text>();
    text->fontSize = size;
    text->alignment = anchor;
    text->color = kTextColor;
    // Keeps text from catching touches meant for what lies behind it, such as the Close button
    // under its own label.
    text->raycastTarget = false;
    return text;
}

}  // namespace

void PlaceholderAdView::Awake() {
    Object& root = GetObject();
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->sortOrder = kSortOrder;

    Object* card = Element(root, "PlaceholderAdCard");
    card->GetComponent<ui::RectTransform>()->Stretch();
    card->AddComponent<ui::Image>()->color = kPanel;  // covers the game and takes its touches
    title_ = Label(*card, "Title", 64, ui::TextAnchor::MiddleCenter);
    title_->GetObject().GetComponent<ui::RectTransform>()->Stretch(100, 600, 100, 250);
    body_ = Label(*card, "Text", 40, ui::TextAnchor::MiddleCenter);
    body_->GetObject().GetComponent<ui::RectTransform>()->Stretch(200, 420, 200, 450);
    countdown_ = Label(*card, "Countdown", 120, ui::TextAnchor::MiddleCenter);
    countdown_->GetObject().GetComponent<ui::RectTransform>()->Stretch(100, 250, 100, 650);

    Object* close = Element(*card, "Close");
    auto* place = close->GetComponent<ui::RectTransform>();
    // Anchor and pivot both sit at the middle of the bottom edge, so the 360 by 120 button keeps
    // 80 units of space below it at any canvas size.
    place->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    place->pivot = {0.5f, 0.0f};
    place->anchoredPosition = {0, 80};
    place->SetSize({360, 120});
    close->AddComponent<ui::Image>()->color = kAccent;
    close_ = close->AddComponent<ui::Button>();
    ui::Text* closeText = Label(*close, "Label", 48, ui::TextAnchor::MiddleCenter);
    closeText->GetObject().GetComponent<ui::RectTransform>()->Stretch();
    closeText->SetText("Close");
    close_->onClick.Subscribe(*this, [] { engine::PlaceholderAds::Shared().Close(); });
    card_ = card;

    Object* banner = Element(root, "PlaceholderAdBanner");
    auto* strip = banner->GetComponent<ui::RectTransform>();
    strip->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    strip->pivot = {0.5f, 1.0f};
    strip->SetSize({kBannerWidth, kBannerHeight});
    banner->AddComponent<ui::Image>()->color = kPanel;
    ui::Text* bannerText = Label(*banner, "Label", 16, ui::TextAnchor::MiddleCenter);
    bannerText->GetObject().GetComponent<ui::RectTransform>()->Stretch(8, 4, 8, 4);
    bannerText->SetText(engine::PlaceholderAds::kBannerText);
    banner_ = banner;

    // Only the two children are switched off; this object stays active, so Update goes on running
    // and can show them.
    card->SetActive(false);
    banner->SetActive(false);
}

void PlaceholderAdView::Update() {
    const auto& ads = engine::PlaceholderAds::Shared();
    const auto& card = ads.Card();
    // SetActive is called on a change only, while the texts below are written on each frame that
    // has a card.
    if (card_->ActiveSelf() != card.has_value()) card_->SetActive(card.has_value());
    if (card) {
        title_->SetText(card->title);
        body_->SetText(card->text);
        // Rounds up, so 4.2 shows as 5 and 0.3 as 1; a 0 never appears, since at zero the label
        // turns to the reward text or goes empty.
        countdown_->SetText(card->secondsLeft > 0
                                ? std::to_string(int(std::ceil(card->secondsLeft)))
                                : (card->rewardEarned ? "Reward earned" : ""));
    }
    if (banner_->ActiveSelf() != ads.BannerVisible()) banner_->SetActive(ads.BannerVisible());
}

}  // namespace services

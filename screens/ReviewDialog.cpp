#include "screens/ReviewDialog.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/ThemeHandler.h"
#include "presentation/Theme_UI_Image_Color.h"
#include "presentation/Theme_UI_TextTMP_Color.h"

namespace rungle {

std::string ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::Internal: return "Internal";
    }
    return "Unknown";
}

namespace {

std::shared_ptr<ReviewOperation> Ended(ReviewErrorCode error, int info = 0) {
    auto op = std::make_shared<ReviewOperation>();
    op->isDone = true;
    op->error = error;
    op->reviewInfo = info;
    return op;
}

GameObject& Box(GameObject& parent, const char* name, Vec2 pos, Vec2 size, const char* picture, Color color) {
    GameObject& o = parent.AddChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    auto& image = o.AddComponent<Image>();
    image.SetPicture(picture);
    image.color = color;
    return o;
}

void Label(GameObject& parent, const char* text, float fontSize, Color color) {
    GameObject& o = parent.AddChild("Text");
    o.AddComponent<RectTransform>().Stretch();
    auto& t = o.AddComponent<Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.color = color;
}

/// Colours `o`'s image (or label) by look: `day` in the light mode and `night` in the dark one, each
/// the normal theme's colour, then the festive theme's; in the high-contrast look `contrast` (day,
/// night) in both themes, and a tile's border in the look's border colours (those of UiKit).
void Themed(GameObject& o, std::vector<Color> day, std::vector<Color> night, std::pair<Color, Color> contrast,
            const char* ring = "") {
    if (auto* image = o.GetComponent<Image>()) {
        auto& tint = o.AddComponent<Theme_UI_Image_Color>();
        tint.mainImage = image;
        tint.dayModeSprites = std::move(day);
        tint.darkModeSprites = std::move(night);
        tint.contrastDaySprites = {contrast.first, contrast.first};
        tint.contrastDarkSprites = {contrast.second, contrast.second};
        tint.outlinePicture = ring;
        tint.outlineDay = Color::Hex(0x3A3F4C);
        tint.outlineDark = Color::Hex(0xC8CDD8);
    } else if (auto* text = o.GetComponent<Text>()) {
        auto& tint = o.AddComponent<Theme_UI_TextTMP_Color>();
        tint.mainText = text;
        tint.dayModeColor = std::move(day);
        tint.darkModeColor = std::move(night);
        tint.contrastDayColor = {contrast.first, contrast.first};
        tint.contrastDarkColor = {contrast.second, contrast.second};
    }
}

}  // namespace

std::shared_ptr<ReviewOperation> ReviewDialog::RequestReviewFlow() {
    if (Application::SceneValue("reviewService") == "unavailable") return Ended(ReviewErrorCode::PlayStoreNotFound);
    return Ended(ReviewErrorCode::NoError, nextInfo_++);
}

std::shared_ptr<ReviewOperation> ReviewDialog::LaunchReviewFlow(int reviewInfo) {
    if (reviewInfo <= 0 || Application::SceneValue("reviewService") == "refuse") return Ended(ReviewErrorCode::InvalidRequest);
    // A launch that is still open is superseded: its dialog is the one shown again.
    if (launch_) launch_->isDone = true;
    launch_ = std::make_shared<ReviewOperation>();
    stars = 0;
    GameObject& dialog = Dialog();
    ShowLook();
    dialog.SetActive(true);
    return launch_;
}

void ReviewDialog::Finish() {
    if (dialog_) dialog_->SetActive(false);
    if (launch_) launch_->isDone = true;
    launch_.reset();
}

GameObject& ReviewDialog::Dialog() {
    Engine& engine = Engine::Current();
    if (dialog_ && engine.FindObject("ReviewDialog") == dialog_) return *dialog_;
    // Over the active scene's canvas, or on top of everything when the scene has none.
    GameObject* canvas = engine.FindObject("Canvas");
    GameObject& root = canvas ? canvas->AddChild("ReviewDialog") : engine.persistentScene().AddObject("ReviewDialog");
    dialog_ = &root;
    // Built hidden, so its themed colours have their targets set before they first catch up.
    root.SetActive(false);
    starImages_.clear();
    root.AddComponent<RectTransform>().Stretch();
    // A tap beside the card is an answer too ("Not now"), never a tap that does nothing. The
    // shade is the card's sibling, so a tap on the card's face does not reach it.
    GameObject& shadeObj = root.AddChild("Shade");
    shadeObj.AddComponent<RectTransform>().Stretch();
    auto& shade = shadeObj.AddComponent<Image>();
    shade.SetPicture("white");
    shade.color = Color::Hex(0x000000, 0.55f);
    shadeObj.AddComponent<Button>().onClick.Add([this, alive = alive_] {
        if (!*alive) return;
        Log::Info("review: not now");
        Finish();
    });
    GameObject& card = Box(root, "Card", {0, 0}, {860, 700}, "panel", Color::White());
    // Snow and pine night in the festive theme, like the pages behind it.
    Themed(card, {Color::White(), Color::White()}, {Color::Hex(0x232938), Color::Hex(0x1C3428)},
           {Color::White(), Color::Hex(0x14171F)}, "panel_ring");
    GameObject& title = card.AddChild("Title");
    auto& titleRt = title.AddComponent<RectTransform>();
    titleRt.anchoredPosition = {0, 230};
    titleRt.sizeDelta = {780, 100};
    Label(title, "Enjoying Rungle?", 64, Color::Hex(0x1E2A44));
    Themed(*title.Find("Text"), {Color::Hex(0x1E2A44), Color::Hex(0x1E2A44)},
           {Color::Hex(0xECEEF2), Color::Hex(0xECEEF2)}, {Color::Hex(0x0B0D12), Color::White()});
    for (int i = 0; i < 5; ++i) {
        std::string name = "Star" + std::to_string(i + 1);
        GameObject& star = Box(card, name.c_str(), {-300.0f + 150.0f * float(i), 60}, {130, 130}, "star", Color::Hex(0xC8CCD6));
        starImages_.push_back(star.GetComponent<Image>());
        star.AddComponent<Button>().onClick.Add([this, i, alive = alive_] {
            if (!*alive) return;
            stars = i + 1;
            ShowLook();
        });
    }
    GameObject& rate = Box(card, "Button_Rate", {180, -200}, {340, 140}, "pill", Color::Hex(0x2A66D1));
    Label(rate, "Rate", 56, Color::White());
    Themed(rate, {Color::Hex(0x2A66D1), Color::Hex(0xB8202F)}, {Color::Hex(0x2A66D1), Color::Hex(0xB8202F)},
           {Color::Hex(0x1D4A9E), Color::Hex(0x1D4A9E)}, "pill_ring");
    rateButton_ = &rate.AddComponent<Button>();
    rateButton_->targetGraphic = rate.GetComponent<Image>();
    rateButton_->onClick.Add([this, alive = alive_] {
        if (!*alive || stars == 0) return;
        Log::Info(Format("review: rated %d stars", stars));
        Finish();
    });
    GameObject& later = Box(card, "Button_NotNow", {-180, -200}, {340, 140}, "pill", Color::Hex(0x8A93A6));
    Label(later, "Not now", 56, Color::White());
    // Its white caption reads 3.1:1 on this grey; the high-contrast grey takes it to 6.3:1.
    Themed(later, {Color::Hex(0x8A93A6), Color::Hex(0x5E7A6A)}, {Color::Hex(0x8A93A6), Color::Hex(0x5E7A6A)},
           {Color::Hex(0x5A6070), Color::Hex(0x5A6070)}, "pill_ring");
    later.AddComponent<Button>().onClick.Add([this, alive = alive_] {
        if (!*alive) return;
        Log::Info("review: not now");
        Finish();
    });
    return root;
}

void ReviewDialog::ShowLook() {
    // The card, title and buttons follow the look through their themed colours (caught up as the
    // dialog shows); the stars show the rating.
    const bool dark = ThemeHandler::IsDark();
    // In the high-contrast look an empty star still stands out from the card at 3:1.
    const unsigned emptyStar = ThemeHandler::HighContrast() ? (dark ? 0x6B7285 : 0x8A90A0) : dark ? 0x4A5468 : 0xC8CCD6;
    for (size_t k = 0; k < starImages_.size(); ++k)
        starImages_[k]->color = Color::Hex(int(k) < stars ? 0xF5B82E : emptyStar);
    // Rate waits for a star: a rating of nothing is not an answer.
    if (rateButton_) rateButton_->interactable = stars > 0;
}

}  // namespace rungle

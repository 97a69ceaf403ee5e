/*
 * Builds the two advertisement views in code and keeps the full-screen one's countdown current.
 * The overlay holds no timer of its own: Update reads the seconds left from MediationService and
 * turns them into text, while the close button only tells the service to close. Both look the
 * service up again on each use, since it may not exist. The banner is a still strip with nothing
 * to update.
 */
#include "screens/AdOverlay.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/services/MediationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rungle {
namespace {

Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, float fontSize) {
    GameObject& o = parent.AddChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    // Both anchors sit at the parent's centre, so position is an offset from there and sizeDelta
    // is the label's real size.
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.anchoredPosition = position;
    rt.sizeDelta = {960, 160};
    auto& label = o.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = Color::White();
    return label;
}

}  // namespace

GameObject& AdOverlay::Build(Scene& scene, bool rewarded) {
    GameObject& root = scene.AddObject(OBJECT_NAME);
    root.AddComponent<RectTransform>().Stretch();
    auto& cover = root.AddComponent<Image>();
    cover.SetPicture("white");
    cover.color = Color::Hex(0x14171F, 0.96f);  // also takes every press meant for the game
    Label(root, "Title", rewarded ? "Rewarded advertisement" : "Advertisement", {0, 300}, 72);
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.rewarded = rewarded;
    overlay.countdown = &Label(root, "Countdown", "", {0, 0}, 96);

    GameObject& close = root.AddChild("Button_Close");
    auto& rt = close.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {1, 1};
    rt.anchoredPosition = {-110, -160};
    rt.sizeDelta = {140, 140};
    auto& image = close.AddComponent<Image>();
    image.SetPicture("circle");
    image.color = Color::Hex(0x3A3F4B);
    close.AddComponent<Button>().onClick.Add([] {
        if (auto* s = MediationService::GetIfMade()) s->Close();
    });
    GameObject& x = close.AddChild("Text");
    x.AddComponent<RectTransform>().Stretch();
    auto& xText = x.AddComponent<Text>();
    xText.SetText("X");
    xText.fontSize = 64;
    xText.color = Color::White();
    return root;
}

void AdOverlay::Update() {
    auto* s = MediationService::GetIfMade();
    if (!s || !countdown) return;
    const double remaining = s->remainingSec();
    // Rounded up, so the closing text waits for zero: 4.3 gives 5, 0.2 still gives 1.
    const int left = int(std::ceil(remaining));
    if (left > 0) countdown->SetText((rewarded ? "Reward in " : "Ends in ") + std::to_string(left));
    else countdown->SetText(rewarded ? "Reward earned" : "Tap X to close");
    // The wait ends when the number changes: with 4.3 left it is 4.3 - 5 + 1 = 0.3 seconds, with
    // exactly 4 left a full second. At zero the text is final and no frame is requested.
    if (left > 0) Engine::Current().RequestFrame(FrameWait::In(remaining - double(left) + 1));  // the next second
}

void AdOverlay::Describe(nlohmann::json& out) const { out["rewarded"] = rewarded; }

GameObject& AdBanner::Build(Scene& scene) {
    GameObject& root = scene.AddObject(OBJECT_NAME);
    auto& rt = root.AddComponent<RectTransform>();
    // Anchored along the whole bottom edge, so a sizeDelta width of 0 means the parent's full
    // width.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.anchoredPosition = {0, HEIGHT / 2};
    rt.sizeDelta = {0, HEIGHT};
    auto& strip = root.AddComponent<Image>();
    strip.SetPicture("white");
    strip.color = Color::Hex(0xE9ECF2);
    root.AddComponent<AdBanner>();
    auto& label = Label(root, "Text", "Advertisement", {0, 0}, 48);
    label.color = Color::Hex(0x5A6070);
    return root;
}

}  // namespace rungle

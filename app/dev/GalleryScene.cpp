/*
 * Builds one canvas holding a sample of each widget, then keeps the live ones moving.
 * BuildGalleryScene creates the canvas and its Gallery component first, and the Add functions hang
 * their pieces under that canvas. Pieces that change later leave raw pointers in the Gallery
 * (counter, switch track, slider, two animators), and the button handlers capture the Gallery by
 * reference, so it has to outlive them. Start then settles the animators and launches the sliding
 * tile, whose tween restarts itself from its own completion handler.
 */
#include "app/dev/GalleryScene.h"

#include <nlohmann/json.hpp>

#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugUI.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiResources.h"

namespace rungle {
namespace {

// The game's one palette (UiKit): paper, ink and the accent; the soft grey for tracks and lanes;
// the dark look's card and ink for the dark card, which keeps the same accent.
using ui::ACCENT;
using ui::INK;
using ui::MUTED;
using ui::PAPER;
constexpr unsigned TRACK = ui::SOFT, NIGHT = ui::CARD_DARK, NIGHT_INK = ui::INK_DARK;

// Both anchors are set to one point, so `size` is the real size and `position` is an offset from
// that point of the parent. With anchor {0.5, 1}, a y of -750 lies 750 units below the parent's
// top edge; with {0.5, 0}, a y of 450 lies above its bottom. The ui namespace has helpers of the
// same names, but only its colours are brought in here.
GameObject& Box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& o = parent.AddChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

// `blocks` decides whether the image is a target for taps. Decorations pass false, such as the
// knob on the switch, so that the press goes to the button beneath. The image is returned so
// callers can adjust its border scale or fill.
Image& Paint(GameObject& o, const std::string& picture, unsigned rgb, bool blocks = true) {
    auto& image = o.AddComponent<Image>();
    image.SetPicture(picture);
    image.color = Color::Hex(rgb);
    image.raycastTarget = blocks;
    return image;
}

// Puts the text on a stretched child instead of on `parent`, which often carries an image already.
// To rename or inset the label, go through the returned component's game object, not through
// `parent`.
Text& Label(GameObject& parent, const std::string& text, float size, unsigned rgb, const char* font = UiResources::BOLD) {
    GameObject& o = parent.AddChild("Text");
    o.AddComponent<RectTransform>().Stretch();
    auto& label = o.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = size;
    label.color = Color::Hex(rgb);
    label.fontName = font;
    return label;
}

// The caption's rectangle starts 70 units in from the left to make room for the icon: on a
// 440-wide button it keeps 370. The button comes back without a handler; the caller adds one or
// switches `interactable` off.
Button& PillButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& caption,
                   uint32_t icon, unsigned rgb) {
    GameObject& o = Box(parent, name, position, size, {0.5f, 1});
    Paint(o, "pill", rgb);
    auto& button = o.AddComponent<Button>();
    Label(o, caption, 64, 0xFFFFFF).gameObject().GetComponent<RectTransform>()->SetOffsetMin({70, 0});
    GameObject& glyph = Box(o, "Icon", {60, 0}, {80, 80}, {0, 0.5f});
    auto& text = glyph.AddComponent<Text>();
    text.fontName = UiResources::ICONS;
    text.fontSize = 72;
    text.color = Color::Hex(0xFFFFFF);
    text.SetText(Icon::Text(icon));
    return button;
}

// The tracks start out empty. Callers fill them with keys timed in seconds that stay within
// `lengthSec`, so changing a length means moving its keys too.
AnimationClip Clip(const std::string& name, float lengthSec) {
    AnimationClip clip;
    clip.name = name;
    clip.lengthSec = lengthSec;
    return clip;
}

void AddTiles(GameObject& canvas) {
    const char* letters = "WORDS";
    for (int i = 0; i < 5; ++i) {
        bool current = i == 2;
        // The centres run from -360 to 360 in steps of 180, which leaves 20 units between tiles
        // 160 wide.
        GameObject& tile = Box(canvas, std::string("Tile ") + char('0' + i), {-360.0f + 180 * i, -390}, {160, 166},
                               {0.5f, 1});
        Paint(tile, "tile_shadow", current ? ACCENT : 0xFFFFFF, false);
        // Raising the bottom by 6 leaves the letter a 160 by 160 square in the upper part of the
        // 166-high tile.
        Label(tile, std::string(1, letters[i]), 88, current ? 0xFFFFFF : INK).gameObject()
            .GetComponent<RectTransform>()->SetOffsetMin({0, 6});
    }
}

void AddCounterAndSwitch(GameObject& canvas, Gallery& gallery) {
    GameObject& counter = Box(canvas, "Counter", {-240, -750}, {440, 110}, {0.5f, 1});
    gallery.counter = &Label(counter, "Clicks: 0", 60, INK, UiResources::MEDIUM);
    gallery.counter->gameObject().SetName("Label");
    auto& anim = counter.AddComponent<Animator>();
    anim.AddState({"idle", Clip("idle", 0), ""});
    AnimationClip in = Clip("in", 0.35f);
    in.scale = {{0, {1, 1}}, {0.12f, {1.25f, 1.25f}, Ease::OutQuad}, {0.35f, {1, 1}, Ease::OutBack}};
    // The third value names the state that follows, so the bounce falls back to "idle" after 0.35
    // s.
    anim.AddState({"in", in, "idle"});
    anim.AddTrigger("in", "in");
    gallery.counterAnim = &anim;

    GameObject& toggle = Box(canvas, "Switch", {240, -750}, {200, 120}, {0.5f, 1});
    gallery.switchTrack = &Paint(toggle, "pill", TRACK);
    toggle.AddComponent<Button>().onClick.Add([&gallery] { gallery.Button_Switch(); });
    GameObject& knob = Box(toggle, "Knob", {-40, 0}, {96, 96});
    Paint(knob, "circle", 0xFFFFFF, false);
    auto& knobAnim = knob.AddComponent<Animator>();
    AnimationClip off = Clip("off", 0.15f), on = Clip("on", 0.15f);
    // These positions are offsets from the knob's place at x -40, so it rests at -40 when off and
    // 40 when on. Being 96 wide on a 200-wide track, it keeps a margin of 12 units at either end.
    // Moving the knob or resizing the track means changing both clips.
    off.position = {{0, {80, 0}}, {0.15f, {0, 0}, Ease::OutQuad}};
    on.position = {{0, {0, 0}}, {0.15f, {80, 0}, Ease::OutQuad}};
    knobAnim.AddState({"off", off, ""});
    knobAnim.AddState({"on", on, ""});
    knobAnim.AddBoolTransition("on", true, "on");
    knobAnim.AddBoolTransition("on", false, "off");
    gallery.switchAnim = &knobAnim;
    // The first "off" starts at the right; jump it to its end.
    knobAnim.defaultState = "off";
}

void AddRichTextAndBar(GameObject& canvas) {
    GameObject& rich = Box(canvas, "RichText", {0, -900}, {1000, 170}, {0.5f, 1});
    Text& text = Label(rich, "Level 12<br><sprite=0> 120 coins", 64, INK);
    text.gameObject().SetName("Label");
    // The number in the <sprite=0> tag is an index into this list.
    text.SetSprites({"coin"});

    GameObject& bar = Box(canvas, "LoadingBar", {0, -1030}, {800, 48}, {0.5f, 1});
    Paint(bar, "pill", TRACK, false).borderScale = 0.75f;
    GameObject& fill = bar.AddChild("Fill");
    fill.AddComponent<RectTransform>().Stretch();
    Image& image = Paint(fill, "pill", ACCENT, false);
    image.fillMethod = Image::FillMethod::Horizontal;
    // The fill image spans the whole bar and only this share of it is shown. The caption below is
    // a fixed text, so the two have to be changed together.
    image.fillAmount = 0.6f;
    image.borderScale = 0.75f;
    GameObject& caption = Box(canvas, "LoadingText", {0, -1085}, {800, 60}, {0.5f, 1});
    Label(caption, "Loading 60%", 44, MUTED, UiResources::MEDIUM);
}

void AddScrollView(GameObject& canvas) {
    GameObject& view = Box(canvas, "ScrollView", {-200, 450}, {560, 440}, {0.5f, 0});
    Paint(view, "panel", 0xFFFFFF).borderScale = 0.5f;
    auto& scroll = view.AddComponent<ScrollView>();
    // Eight rows at a pitch of 140 plus 20 give 1140 units, against a view 440 high. The last row
    // starts 1000 down and ends at 1124, leaving 16 units below it, the same as the gap between
    // rows.
    GameObject& content = Box(view, "Content", {0, 0}, {0, 8 * 140 + 20}, {0.5f, 1});
    auto& crt = *content.GetComponent<RectTransform>();
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.anchoredPosition = {0, 70};  // half a row scrolled, to show the clipping
    scroll.content = &crt;
    for (int i = 0; i < 8; ++i) {
        GameObject& row = Box(content, "Row " + std::to_string(i), {0, -20.0f - 140 * i}, {-40, 124}, {0.5f, 1});
        auto& rt = *row.GetComponent<RectTransform>();
        // Replaces the point anchor from Box with the parent's full width, which turns the -40
        // into an inset: 20 units on each side, or a row 520 wide in the 560-wide view. The pivot
        // at the top makes y the place of the row's upper edge.
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {-40, 124};
        Paint(row, "tile", i % 2 ? 0xEEF3FC : 0xE2EAF8).borderScale = 0.5f;
        row.AddComponent<Button>();
        Label(row, "Row " + std::to_string(i + 1), 52, INK, UiResources::MEDIUM);
    }
}

void AddDarkCard(GameObject& canvas) {
    GameObject& card = Box(canvas, "DarkCard", {300, 450}, {400, 440}, {0.5f, 0});
    Paint(card, "panel", NIGHT).borderScale = 0.5f;
    GameObject& title = Box(card, "Title", {0, -90}, {360, 100}, {0.5f, 1});
    Label(title, "Dark look", 56, NIGHT_INK);
    GameObject& body = Box(card, "Body", {0, -240}, {340, 160}, {0.5f, 1});
    Label(body, "Same accent, light ink", 44, 0xB9BFD0, UiResources::MEDIUM);
    GameObject& chip = Box(card, "Chip", {0, 70}, {240, 100}, {0.5f, 0});
    Paint(chip, "pill", 0x5B8DEF, false);
    Label(chip, "Accent", 44, NIGHT);
}

void AddPopup(GameObject& canvas) {
    GameObject& popup = Box(canvas, "Popup", {0, 120}, {900, 150}, {0.5f, 0});
    Paint(popup, "panel", 0xFFFFFF).borderScale = 0.4f;
    // Lets the alpha tracks below fade the card together with its message and button.
    popup.AddComponent<CanvasGroup>();
    GameObject& text = Box(popup, "Message", {-130, 0}, {560, 120});
    Label(text, "A popup that closes", 52, INK, UiResources::MEDIUM);
    GameObject& close = Box(popup, "Button_Close", {330, 0}, {180, 120});
    Paint(close, "pill", ACCENT);
    GameObject& glyph = close.AddChild("Icon");
    glyph.AddComponent<RectTransform>().Stretch();
    auto& icon = glyph.AddComponent<Text>();
    icon.fontName = UiResources::ICONS;
    icon.fontSize = 80;
    icon.color = Color::White();
    icon.SetText(Icon::Text(Icon::CLOSE));

    auto& anim = popup.AddComponent<Animator>();
    AnimationClip open = Clip("Open", 0.3f), shut = Clip("Close", 0.25f);
    open.scale = {{0, {0.85f, 0.85f}}, {0.3f, {1, 1}, Ease::OutBack}};
    open.alpha = {{0, 0}, {0.2f, 1}};
    shut.scale = {{0, {1, 1}}, {0.25f, {0.85f, 0.85f}, Ease::InQuad}};
    shut.alpha = {{0, 1}, {0.25f, 0}};
    // Switches the popup off once it has faded, so that an invisible card does not stay behind
    // over the canvas.
    shut.deactivateAtEnd = true;
    anim.AddState({"Open", open, ""});
    anim.AddState({"Close", shut, ""});
    anim.AddTrigger("Close", "Close");
    close.AddComponent<Button>().onClick.Add([&anim] { anim.SetTrigger("Close"); });
}

void AddMotion(GameObject& canvas, Gallery& gallery) {
    GameObject& lane = Box(canvas, "Lane", {0, -1190}, {900, 12}, {0.5f, 1});
    Paint(lane, "pill", TRACK, false).borderScale = 0.2f;
    // Starts at the left end of the slide, matching the first move to the right in Gallery::Start.
    // At -380 or 380 its outer edge is at 440, just inside the lane's half width of 450.
    GameObject& slider = Box(canvas, "Tweened", {-380, -1190}, {120, 120}, {0.5f, 1});
    Paint(slider, "tile_shadow", ACCENT, false);
    Label(slider, "R", 72, 0xFFFFFF);
    gallery.slider = slider.GetComponent<RectTransform>();

    GameObject& confetti = Box(canvas, "Confetti", {0, -40}, {10, 10}, {0.5f, 1});
    auto& particles = confetti.AddComponent<ParticleSystem>();
    particles.SetPictures({"white", "circle", "star"});
    particles.colors = {Color::Hex(ACCENT), Color::Hex(0xF5B700), Color::Hex(0xE4572E), Color::Hex(0x3A9E6B)};
    particles.ratePerSec = 30;
    // A burst of 40 at time 0 comes on top of the steady stream. At 30 a second and a life of 2.5
    // s, the stream alone settles at about 75 pieces.
    particles.bursts = {{0, 40}};
    particles.angleDeg = -90;
    particles.spreadDeg = 70;
    particles.speedMin = 200;
    particles.speedMax = 700;
    particles.gravity = 500;
    particles.lifetimeSec = 2.5f;
}

}  // namespace

void Gallery::Start() {
    if (counterAnim) counterAnim->Play("idle");
    // One second is well past the 0.15 s clip, so the slide to "off" is not seen on opening.
    if (switchAnim) switchAnim->Advance(1);  // settle the knob at its "off" end
    SlideIE(true);
}

// Each leg takes 1.6 s and starts the opposite one only when it completes, so a round trip lasts
// 3.2 s and goes on without end. The completion handler holds `this`, so the Gallery must still
// exist when a leg finishes.
void Gallery::SlideIE(bool right) {
    if (!slider) return;
    // There and back: ease-in going, overshooting on the way back, then again.
    Tween::MoveX(*slider, right ? 380.0f : -380.0f, 1.6f)
        .SetEase(right ? Ease::InQuad : Ease::OutBack)
        .OnComplete([this, right] { SlideIE(!right); });
}

// The debug row is described anew on every update, and the text field edits `debugLevel` in place.
// Its Play button only writes to the log; it does not count as a click on Button_Play.
void Gallery::Update() {
    DebugUI::BeginHorizontal();
    DebugUI::Space(150);
    DebugUI::TextField(debugLevel, 300, 200);
    if (DebugUI::Button("Play", 200, 200)) Log::Info(Format("gallery: debug Play with '%s'", debugLevel.c_str()));
    DebugUI::EndHorizontal();
}

void Gallery::Button_Play() {
    ++clicks;
    if (counter) counter->SetText("Clicks: " + std::to_string(clicks));
    if (counterAnim) counterAnim->SetTrigger("in");
}

// The animator's "on" flag is the switch's only state, which is why nothing happens without an
// animator. The track changes colour at once while the knob takes 0.15 s to cross.
void Gallery::Button_Switch() {
    if (!switchAnim) return;
    bool on = !switchAnim->GetBool("on");
    switchAnim->SetBool("on", on);
    if (switchTrack) switchTrack->color = Color::Hex(on ? ACCENT : TRACK);
}

// Sets its own key and leaves the others in `out` as they were.
void Gallery::Describe(nlohmann::json& out) const { out["clicks"] = clicks; }

void BuildGalleryScene(Scene& scene) {
    GameObject& canvas = scene.AddObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    Paint(canvas, "white", PAPER, false);
    // Added before the pieces, because the functions below store pointers in it and bind handlers
    // to it.
    auto& gallery = canvas.AddComponent<Gallery>();

    GameObject& title = Box(canvas, "Title", {0, -250}, {1000, 120}, {0.5f, 1});
    Label(title, "Rungle widgets", 84, INK);
    AddTiles(canvas);
    PillButton(canvas, "Button_Play", {-240, -590}, {440, 150}, "Play", Icon::PLAY, ACCENT)
        .onClick.Add([&gallery] { gallery.Button_Play(); });
    PillButton(canvas, "Button_Locked", {240, -590}, {440, 150}, "Locked", Icon::LOCK, ACCENT).interactable = false;
    AddCounterAndSwitch(canvas, gallery);
    AddRichTextAndBar(canvas);
    AddMotion(canvas, gallery);
    AddScrollView(canvas);
    AddDarkCard(canvas);
    AddPopup(canvas);
}

}  // namespace rungle

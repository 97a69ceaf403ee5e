#include "app/GameplayPieces.h"

#include <string>

#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/render/PictureFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiResources.h"
#include "presentation/AdsButton.h"
#include "presentation/Theme_UI_Image_Color.h"
#include "presentation/WarningBanner.h"
#include "puzzle/BoardFit.h"
#include "puzzle/KeyBoard.h"
#include "puzzle/KeyBoardInput.h"
#include "puzzle/Rungle_Button.h"
#include "puzzle/Rungle_ButtonDelete.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_Item.h"
#include "puzzle/Rungle_ItemTap.h"
#include "puzzle/Rungle_UI_Item_Manager.h"
#include "puzzle/WordLength.h"
#include "screens/KeyRouter.h"

namespace rungle {

using namespace ui;

namespace {

constexpr float kBoxSize = 150, kBoxStep = 170;

/// The picture colour-scaled by rgb; alpha kept. The factory draws white shapes.
Bitmap Tinted(Bitmap picture, unsigned rgb) {
    for (size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        picture.pixels[i] = uint8_t(picture.pixels[i] * ((rgb >> 16) & 0xFF) / 255);
        picture.pixels[i + 1] = uint8_t(picture.pixels[i + 1] * ((rgb >> 8) & 0xFF) / 255);
        picture.pixels[i + 2] = uint8_t(picture.pixels[i + 2] * (rgb & 0xFF) / 255);
    }
    return picture;
}

/// One rounded tile per look, coloured here.
template <size_t N>
void AddBoxes(const std::pair<const char*, unsigned> (&looks)[N]) {
    auto& pictures = UiResources::Get().pictures();
    for (auto [name, rgb] : looks) {
        if (pictures.Has(name)) continue;
        pictures.Add(name, Tinted(PictureFactory::RoundedRect(128, 128, 28.0f), rgb), {32, 32, 32, 32});
    }
}

/// The box pictures of the rows.
void AddBoxPictures() {
    const std::pair<const char*, unsigned> looks[] = {
        {"BoxDefault", 0xFFFFFF},     {"BoxDefaultLast", 0xE6E1D6}, {"BoxDefaultLastDark", 0x3A4052},
        {"BoxDefaultDark", 0x2B3040}, {"BoxCurrent", 0xCFE0FF},     {"BoxCurrentDark", 0x34508A},
        {"BoxCorrect", 0x3FA66B},
        // The festive theme's boxes: snow and pine for the plain ones, holly for the next letter,
        // a deeper green for a match, so the marks read as they do in the normal look.
        {"BoxDefaultNoel", 0xFBFCF8},     {"BoxDefaultLastNoel", 0xE2EADF}, {"BoxDefaultLastDarkNoel", 0x2F4A3C},
        {"BoxDefaultDarkNoel", 0x1F3A2D}, {"BoxCurrentNoel", 0xF6D3D0},     {"BoxCurrentDarkNoel", 0x8A2430},
        {"BoxCorrectNoel", 0x2E9657},
    };
    AddBoxes(looks);
}

/// The high-contrast look's boxes, the same in every theme: white and black plain boxes, a deeper
/// green under a white letter in place (6.5:1; by night one a shade lighter, 4.9:1, so it still
/// stands out from the night boxes at 3.6:1), the next letter's box lit (its border, drawn by the
/// row, carries the mark).
void AddContrastBoxes() {
    const std::pair<const char*, unsigned> looks[] = {
        {"BoxDefaultContrast", 0xFFFFFF},         {"BoxDefaultLastContrast", 0xE6E1D6},
        {"BoxDefaultLastDarkContrast", 0x2A3040}, {"BoxDefaultDarkContrast", 0x14171F},
        {"BoxCurrentContrast", 0xCFE0FF},         {"BoxCurrentDarkContrast", 0x1D3A70},
        {"BoxCorrectContrast", MATCH_HC},         {"BoxCorrectDarkContrast", MATCH_DARK_HC},
    };
    AddBoxes(looks);
}

/// `top` drawn over the middle of `base` (straight alpha, "over" blending).
Bitmap Over(Bitmap base, const Bitmap& top) {
    const int left = (base.width - top.width) / 2, up = (base.height - top.height) / 2;
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            const Rgba8 t = top.At(x, y), b = base.At(left + x, up + y);
            const float ta = t.a / 255.0f, ba = b.a / 255.0f * (1 - ta), a = ta + ba;
            if (a <= 0) continue;
            const auto mix = [&](uint8_t tc, uint8_t bc) { return uint8_t((tc * ta + bc * ba) / a + 0.5f); };
            base.Set(left + x, up + y, {mix(t.r, b.r), mix(t.g, b.g), mix(t.b, b.b), uint8_t(a * 255 + 0.5f)});
        }
    return base;
}

/// The three medals of the move counter, told apart by metal and by face: gold carries the big
/// star of a perfect ladder, silver a small star, bronze a plain face. Each is a dark rim under a
/// lighter face.
void AddMedalPictures() {
    auto& pictures = UiResources::Get().pictures();
    struct Metal {
        const char* name;
        unsigned rim, face;
    };
    const Metal metals[] = {{"MedalGold", 0xB7861A, 0xF2C230}, {"MedalSilver", 0x7D8794, 0xCDD3DB},
                            {"MedalBronze", 0x8A4E24, 0xC9844A}};
    for (int grade = 0; grade < 3; ++grade) {
        const Metal& m = metals[grade];
        if (pictures.Has(m.name)) continue;
        Bitmap medal = Tinted(PictureFactory::Circle(128), m.rim);
        if (grade == 0) {
            medal = Over(medal, Tinted(PictureFactory::Medal(120), m.face));  // star and line show the rim
        } else {
            medal = Over(medal, Tinted(PictureFactory::Circle(104), m.face));
            if (grade == 1) medal = Over(medal, Tinted(PictureFactory::Star(54), m.rim));
        }
        pictures.Add(m.name, medal);
    }
}

Rungle_Item& Row(GameObject& parent, const std::string& name, Vec2 position) {
    GameObject& o = Box(parent, name, position, {WORD_LENGTH * kBoxStep, kBoxSize});
    auto& row = o.AddComponent<Rungle_Item>();
    for (int i = 0; i < WORD_LENGTH; ++i) {
        GameObject& box = Box(o, "Box" + std::to_string(i),
                              {(i - (WORD_LENGTH - 1) / 2.0f) * kBoxStep, 0}, {kBoxSize, kBoxSize});
        auto& image = box.AddComponent<Image>();
        image.SetPicture("BoxDefault");
        image.raycastTarget = false;
        row.allTextBoxImage.push_back(&image);
        GameObject& letter = Box(box, "Letter", {0, 0}, {kBoxSize, kBoxSize});
        // The row gives its letters the board's colours for each look.
        auto& text = letter.AddComponent<Text>();
        text.fontSize = 96;
        text.color = Color::Hex(INK);
        // Already large, and the board's rows are built around them: they keep their size.
        text.followsTextScale = false;
        row.allTextContent.push_back(&text);
        // The underline of a letter in place; the row shows it and colours it.
        GameObject& dot = Box(box, "Shape", {0, -60}, {56, 12});
        auto& dotImage = dot.AddComponent<Image>();
        dotImage.SetPicture("pill");
        dotImage.raycastTarget = false;
        row.allShapeMarks.push_back(&dotImage);
        dot.SetActive(false);
    }
    return row;
}

/// Submit's caption is white on the accent colour while the word is complete; on the faded button
/// of a word not yet complete it is ink, so it keeps its contrast in both looks. The faded button
/// still takes a tap (and Enter): with fewer than four letters it nudges the row.
void FadeWhileIncomplete(Button& submit, AdsButton& ads, GameObject& on, GameObject& off) {
    Image* image = submit.targetGraphic;
    auto* tint = submit.gameObject().GetComponent<Theme_UI_Image_Color>();
    GameObject* onCaption = &on;
    GameObject* offCaption = &off;
    ads.setPressable = [onCaption, offCaption, image, tint](bool available) {
        const float alpha = available ? 1.0f : 0.45f;
        if (image) image->color.a = alpha;
        // The themed colours fade with it, so a change of look does not light up a faded button.
        if (tint)
            for (auto* colors : {&tint->dayModeSprites, &tint->darkModeSprites, &tint->contrastDaySprites,
                                 &tint->contrastDarkSprites})
                for (Color& c : *colors) c.a = alpha;
        onCaption->SetActive(available);
        offCaption->SetActive(!available);
    };
}

}  // namespace

Button& GameKey(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position, Vec2 size,
                std::function<void()> onClick) {
    GameObject& o = Box(parent, name, position, size);
    auto& image = o.AddComponent<Image>();
    image.SetPicture("tile");
    image.color = Color::Hex(CARD);
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    Label(Box(o, "Caption", {0, 0}, size), caption, 64, INK, INK_DARK);
    Tint(o, CARD, CARD_DARK, KEY_FESTIVE, Festive(CARD_DARK));
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

void BuildBoard(GameObject& screen, Rungle_GameplayController& puzzle) {
    GameObject& boardObj = Box(screen, "Board", {0, 0}, {1080, 1920});
    auto& board = boardObj.AddComponent<Rungle_UI_Item_Manager>();
    puzzle.uiItemManager = &board;
    // One row's share of the column is its box and the gap under it, so both scroll positions
    // (a new row at the top of the window; while typing, the word before it above) fall on row
    // edges: with the gap counted apart, each row crept 15 units lower and the word before showed
    // cut in half. Every gap of the board is this one, over the first row too (BoardFit widens it
    // when the screen has room), so the scroll formulas take no gap of their own.
    constexpr float kRowGap = 20;
    board.itemSizeY = kBoxSize + kRowGap;
    board.itemSpacing1 = 0;
    board.itemSpacing = 0;

    constexpr float kCounterY = 720, kFirstY = 540, kMedalX = 140;
    GameObject& bestObj = Box(boardObj, "Best", {-60, kCounterY}, {300, 100});
    auto& best = Label(bestObj, "0/0", 72, INK, INK_DARK);
    board.bestText = &best;
    // Behind the medal: a halo while the moves are at most two over the best, and sparkles while
    // they are within it.
    GameObject& halo = Box(boardObj, "MedalHalo", {kMedalX, kCounterY}, {130, 130});
    auto& haloImage = halo.AddComponent<Image>();
    haloImage.SetPicture("circle");
    haloImage.color = Color::Hex(0xFFE9A8);
    haloImage.raycastTarget = false;
    board.bestEffs1 = {&halo};
    for (int side : {-1, 1}) {
        GameObject& sparkle = Box(boardObj, side < 0 ? "SparkleLeft" : "SparkleRight",
                                  {kMedalX + side * 78.0f, kCounterY + side * 30.0f}, {34, 34});
        auto& star = sparkle.AddComponent<Image>();
        star.SetPicture("star");
        star.color = Color::Hex(0xE9A91C);
        star.raycastTarget = false;
        board.bestEffs.push_back(&sparkle);
    }
    GameObject& medal = Box(boardObj, "Medal", {kMedalX, kCounterY}, {96, 96});
    auto& medalImage = medal.AddComponent<Image>();
    medalImage.SetPicture(board.bestSprites[0]);
    medalImage.raycastTarget = false;
    board.bestImages = {&medalImage};

    // The start word follows the look like every other row: fixed boxes left it light in dark mode.
    board.firstItem = &Row(boardObj, "First", {0, kFirstY});
    // A tap on the start word or an earlier word offers to take the chain back to it; the chain's
    // rows are clones of the first, so they all answer.
    board.firstItem->gameObject().AddComponent<Rungle_ItemTap>();

    // The chain's window starts with two rows, the row being typed at its foot and the word it
    // changes from above it; BoardFit gives it more when the screen has room. The content hangs
    // from the view's top and grows downwards with the rows.
    const float viewHeightY = kRowGap + 2 * board.itemSizeY;
    const float viewTopY = kFirstY - kBoxSize / 2;
    GameObject& view = Box(boardObj, "Chain", {0, viewTopY - viewHeightY / 2}, {1080, viewHeightY});
    auto& scroll = view.AddComponent<ScrollView>();
    GameObject& content = Box(view, "Content", {0, 0}, {1080, viewHeightY});
    auto& contentRect = *content.GetComponent<RectTransform>();
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.5f, 1};
    scroll.content = &contentRect;
    board.scrollviewRect = view.GetComponent<RectTransform>();
    board.scrollContent = scroll.content;
    board.scrollView = &scroll;
    board.offsetMin = board.offsetMin1 = {-540, viewTopY - viewHeightY};
    board.offsetMax = board.offsetMax1 = {540, viewTopY};
    Rungle_Item& row = Row(content, "Row", {0, -(kRowGap + kBoxSize / 2)});
    auto& rowRect = *row.gameObject().GetComponent<RectTransform>();
    rowRect.anchorMin = rowRect.anchorMax = {0.5f, 1};
    board.listItem = {&row};
    row.gameObject().AddComponent<Rungle_ItemTap>();

    board.lastItem = &Row(boardObj, "Last", {0, viewTopY - viewHeightY - kBoxSize / 2});
    board.lastItem->isLastItem = true;

    // The window grows by whole rows into the room above the keyboard (BuildKeyboard names it);
    // a thin bar beside the rows shows when there is more of the column to drag into view.
    auto& fit = boardObj.AddComponent<BoardFit>();
    fit.board = &board;
    fit.boxHeight = kBoxSize;
    GameObject& bar = Box(view, "ScrollBar", {WORD_LENGTH * kBoxStep / 2 + 30, 0}, {12, 100});
    auto& barImage = bar.AddComponent<Image>();
    barImage.SetPicture("pill");
    barImage.color = Color::Hex(0x8A90A0, 0.7f);
    barImage.raycastTarget = false;
    bar.SetActive(false);
    fit.bar = bar.GetComponent<RectTransform>();
}

// Ten keys must fit across 1080 units, so a key is 96 wide on a 104 pitch and rows are 150 apart:
// each key also takes the taps on its half of the gaps around it, so no tap between keys is lost.
constexpr Vec2 kKeyHitPadding{4, 7};

void BuildKeyboard(GameObject& screen) {
    GameObject& keysObj = Box(screen, "KeyBoard", {0, -602}, {1080, 600});
    auto& keyboard = keysObj.AddComponent<KeyBoard>();
    if (GameObject* board = screen.Find("Board"))
        if (auto* fit = board->GetComponent<BoardFit>()) fit->floor = keysObj.GetComponent<RectTransform>();
    // The keyboard's letters are already large on keys as wide as the rows allow: they keep their
    // size at every text size.
    auto fixedCaption = [](Button& key) { key.gameObject().GetComponentInChildren<Text>()->followsTextScale = false; };
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    for (int r = 0; r < 3; ++r) {
        const std::string letters = rows[r];
        const float y = 180 - r * 150.0f;
        const float left = -(float(letters.size()) - 1) * 52 - (r == 2 ? 60 : 0);
        for (size_t i = 0; i < letters.size(); ++i) {
            const char c = letters[i];
            const std::string upper(1, char(c - 'a' + 'A'));
            Button& button = GameKey(keysObj, "Key_" + upper, upper, {left + float(i) * 104, y}, {96, 136});
            button.hitPadding = kKeyHitPadding;
            button.focusable = false;  // the physical letter keys type; Tab skips these
            fixedCaption(button);
            auto& key = button.gameObject().AddComponent<Rungle_Button>();
            key.character = c;
            button.onClick.Add([&key] { key.OnClick(); });
            keyboard.listButton.push_back(&key);
        }
    }
    Button& del = GameKey(keysObj, "Key_Delete", "DEL", {420, 180 - 2 * 150.0f}, {170, 136});
    del.hitPadding = kKeyHitPadding;
    del.focusable = false;  // Backspace
    fixedCaption(del);
    auto& deleteKey = del.gameObject().AddComponent<Rungle_ButtonDelete>();
    del.onPointerDown.Add([&deleteKey] { deleteKey.OnPointerDown(); });
    del.onPointerUp.Add([&deleteKey] { deleteKey.OnPointerUp(); });
    keyboard.Init();

    auto& physical = keysObj.AddComponent<KeyBoardInput>();
    physical.keyboard = &keyboard;
    physical.deleteKey = &deleteKey;
    // A popup, the rating dialog or a full-screen advertisement over the board takes the keys.
    physical.accepts = [] { return KeyRouter::BoardHasKeys(); };
}

Button& BuildSubmit(GameObject& screen, Rungle_GameplayController& puzzle, Vec2 position, Vec2 size,
                    std::function<void()> onClick) {
    GameObject& o = Box(screen, "Button_Submit", position, size);
    auto& image = o.AddComponent<Image>();
    image.SetPicture("tile");
    image.color = Color::Hex(SUBMIT);
    auto& submit = o.AddComponent<Button>();
    submit.targetGraphic = &image;
    Text& on = Label(Box(o, "Caption", {0, 0}, size), "SUBMIT", 64, 0xFFFFFF, 0xFFFFFF);
    Tint(o, SUBMIT, SUBMIT, HOLLY, HOLLY);  // holly red in the festive theme
    auto& ads = o.AddComponent<AdsButton>();
    submit.onClick.Add(std::move(onClick));
    Text& off = AddLabel(o, "CaptionOff", on.text(), {0, 0}, size, on.fontSize);
    FadeWhileIncomplete(submit, ads, on.gameObject(), off.gameObject());
    ads.SetUnavailable();
    puzzle.buttonSubmit = &ads;
    if (GameObject* keys = screen.Find("KeyBoard"))
        if (auto* physical = keys->GetComponent<KeyBoardInput>())
            physical->submit = [&submit] {
                if (submit.interactable) submit.onClick.Invoke();
            };
    return submit;
}

void BuildWarning(GameObject& parent, Rungle_GameplayController& puzzle) {
    GameObject& warning = Box(parent, "Warning", {0, 720}, {960, 130});
    Paint(warning, "pill", WARN, WARN);
    Text& warningText = AddLabel(warning, "Text", "", {0, 0}, {920, 120}, 54, 0xFFFFFF, 0xFFFFFF);
    warning.AddComponent<WarningBanner>().label = &warningText;
    warning.SetActive(false);
    puzzle.warningObj = &warning;
    puzzle.warningText = &warningText;
}

void AddGameplayPictures() {
    AddBoxPictures();
    AddMedalPictures();
}

void AddContrastPictures() {
    AddContrastBoxes();
    PictureFactory::RegisterRings(UiResources::Get().pictures());
}

}  // namespace rungle

// The high-contrast look against WCAG's thresholds, on the colours the look really takes: every
// ink the screens draw on every surface they draw it on, mapped by HighContrast as the themed
// elements map both (after the festive stand-ins in the festive theme), at 4.5:1; the tiles'
// borders against every page and card at 4.5:1; and the board's own boxes, read from their
// pictures: each look's letter on its box at 4.5:1, the next letter's bold border against the
// page and its box at 4.5:1, and the green of a letter in place against a plain box at 3:1.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "app/GameplayPieces.h"
#include "app/UiKit.h"
#include "platform/backends/headless/ContrastCheck.h"
#include "platform/ui/UiResources.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle::test {
namespace {

using namespace ui;

Rgba8 Rgb(unsigned rgb) { return Rgba8::Hex(rgb << 8 | 0xFF); }
Rgba8 Rgb(Color c) { return Rgba8::FromColor(c); }
float Ratio(unsigned a, unsigned b) { return ContrastCheck::Ratio(Rgb(a), Rgb(b)); }

TEST(HighContrastTest, EveryInkOnItsSurfacesInBothThemes) {
    struct Pair {
        unsigned ink, surface;
    } pairs[] = {
        // By day: body text, notes, gold rewards, captions on the accent, warnings and marks.
        {INK, PAPER}, {INK, CARD}, {INK, SOFT}, {MUTED, PAPER}, {MUTED, CARD}, {MUTED, SOFT},
        {GOLD, PAPER}, {GOLD, CARD}, {0xFFFFFF, ACCENT}, {0xFFFFFF, SUBMIT}, {0xFFFFFF, WARN},
        {0xFFFFFF, 0x3FA66B}, {ACCENT, CARD}, {ACCENT, SOFT}, {0x23804C, SOFT}, {0xB56A00, SOFT},
        // The switch's knob on its off track, and the off track on the card.
        {0xFFFFFF, 0x8A90A0}, {0x8A90A0, CARD},
        // By night.
        {INK_DARK, PAPER_DARK}, {INK_DARK, CARD_DARK}, {INK_DARK, SOFT_DARK}, {MUTED_DARK, PAPER_DARK},
        {MUTED_DARK, CARD_DARK}, {MUTED_DARK, SOFT_DARK}, {0xF2C230, CARD_DARK}, {0x8FB3FF, CARD_DARK},
        {0x8FB3FF, SOFT_DARK}, {0x5CC98A, SOFT_DARK}, {0xF0A830, SOFT_DARK}, {PAPER_DARK, 0x8FB3FF},
        {0xFFFFFF, 0x59617A},
    };
    for (auto [ink, surface] : pairs)
        for (bool festive : {false, true}) {
            const unsigned i = HighContrast(festive ? Festive(ink) : ink);
            const unsigned s = HighContrast(festive ? Festive(surface) : surface);
            EXPECT_GE(Ratio(i, s), 4.5f) << std::hex << ink << " on " << surface << (festive ? " (festive)" : "")
                                         << ": " << i << " on " << s;
        }
}

TEST(HighContrastTest, TileBordersStandOutFromEveryPageAndCard) {
    for (unsigned page : {PAPER, CARD, SOFT, Festive(PAPER), KEY_FESTIVE})
        EXPECT_GE(Ratio(BORDER_HC, HighContrast(page)), 4.5f) << std::hex << page;
    for (unsigned page : {PAPER_DARK, CARD_DARK, SOFT_DARK, Festive(PAPER_DARK), Festive(CARD_DARK)})
        EXPECT_GE(Ratio(BORDER_DARK_HC, HighContrast(page)), 4.5f) << std::hex << page;
}

class HighContrastBoardTest : public UiTest {
protected:
    HighContrastBoardTest() {
        AddGameplayPictures();
        AddContrastPictures();
    }
    /// The colour in the middle of a picture, as its atlas page holds it.
    static Rgba8 Middle(const std::string& name) {
        const Picture* picture = UiResources::Get().pictures().Find(name);
        EXPECT_NE(picture, nullptr) << name;
        if (!picture) return {};
        const Texture* page = UiResources::Get().textures().Find(picture->textureId);
        const Bitmap& image = page->Image();
        return image.At(int((picture->uv.x + picture->uv.w / 2) * float(image.width)),
                        int((picture->uv.y + picture->uv.h / 2) * float(image.height)));
    }
};

TEST_F(HighContrastBoardTest, LettersBordersAndMarksOfEveryBox) {
    using Look = Rungle_Item::Look;
    Rungle_UI_Item_Manager board;
    for (Theme theme : {Theme::Normal, Theme::Noel})
        for (bool dark : {false, true}) {
            const Rgba8 page = Rgb(dark ? PAPER_DARK_HC : PAPER_HC);
            const Rgba8 plain = Middle(board.StyleFor(Look::Plain, dark, theme, true).sprite);
            for (Look look : {Look::Plain, Look::Next, Look::UnmatchedLast, Look::Matched}) {
                const auto style = board.StyleFor(look, dark, theme, true);
                const Rgba8 box = Middle(style.sprite);
                SCOPED_TRACE(style.sprite + (dark ? " dark" : " light"));
                EXPECT_GE(ContrastCheck::Ratio(Rgb(style.letterColor), box), 4.5f);
                EXPECT_FALSE(style.outline.empty());
                EXPECT_GE(ContrastCheck::Ratio(Rgb(style.outlineColor), page), 4.5f);
                if (look == Look::Next) {
                    EXPECT_GE(ContrastCheck::Ratio(Rgb(style.outlineColor), box), 4.5f);
                }
                if (look == Look::Matched) {
                    EXPECT_GE(ContrastCheck::Ratio(box, plain), 3.0f);
                }
            }
            // Without the look, the usual boxes, unbordered.
            EXPECT_TRUE(board.StyleFor(Look::Matched, dark, theme, false).outline.empty());
        }
}

}  // namespace
}  // namespace rungle::test

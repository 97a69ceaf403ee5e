// The word board's scrolling column: once the chain is longer than its window the player may drag
// it, and the drag reaches from the first row to where the board scrolled for the row being typed,
// which is always the window's last row.
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "tests/unit/gameplay/GameplayFixture.h"

namespace rungle::test {
namespace {

TEST_F(GameplayTest, TheChainScrollsByHandFromTheFirstRowToTheRowBeingTyped) {
    // A two-row window over the column, the content hanging from its top as in the game.
    GameObject& view = Top("Chain");
    auto& viewRect = view.AddComponent<RectTransform>();
    auto& scroll = view.AddComponent<ScrollView>();
    auto& content = view.AddChild("Content").AddComponent<RectTransform>();
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
    content.sizeDelta = {1080, 365};
    scroll.content = &content;
    board->scrollviewRect = &viewRect;
    board->scrollContent = &content;
    board->scrollView = &scroll;
    board->offsetMin = board->offsetMin1 = {-540, -182.5f};
    board->offsetMax = board->offsetMax1 = {540, 182.5f};

    // Submit types each word and submits it in one frame, as a hint does: a scroll begun by the
    // typing is under way at every row change, which must not carry the content back.
    SetUp();
    Submit("cord");
    Frames(2);
    EXPECT_FALSE(scroll.vertical);
    Submit("card");
    Submit("ward");
    Frames(2);
    ASSERT_TRUE(scroll.vertical);
    const float typedY = content.anchoredPosition.y;
    // Row 3 at the foot of the two-row window: two rows and the top gap scrolled away.
    EXPECT_FLOAT_EQ(typedY, board->itemSpacing + (board->itemSizeY + board->itemSpacing1) * 2);

    struct Drag {
        float dy;
        float expectedY;
    };
    const Drag drags[] = {
        {-300, typedY - 300},  // back towards the first rows
        {-5000, 0},            // held at the first row
        {5000, typedY},        // held where the board put the row being typed
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.dy);
        scroll.OnDrag({0, 0}, {0, d.dy});
        EXPECT_FLOAT_EQ(content.anchoredPosition.y, d.expectedY);
    }

    // Hidden in the middle of a scroll, the board is free to scroll again when shown.
    const float rate = scroll.decelerationRate;
    scroll.OnDrag({0, 0}, {0, -300});
    Type("w");
    ASSERT_TRUE(board->IsContentMoving());
    board->gameObject().SetActive(false);
    board->gameObject().SetActive(true);
    EXPECT_FALSE(board->IsContentMoving());
    EXPECT_FLOAT_EQ(scroll.decelerationRate, rate);
}

TEST_F(GameplayTest, TypingBringsTheRowBackIntoViewOnceTheChainOutgrowsTheWindow) {
    auto& content = Top("Content").AddComponent<RectTransform>();
    board->scrollContent = &content;
    SetUp();
    for (int row = 0; row < 2; ++row) {
        Type("w");
        EXPECT_FALSE(board->IsContentMoving()) << "row " << row;
        Submit(row == 0 ? "cord" : "card");
    }
    for (const char* word : {"ward", "word", "lord"}) Submit(word);
    Frames(20);
    ASSERT_EQ(puzzle->currentWordIndex, 5);
    EXPECT_EQ(board->listItem.size(), 6u);  // one row added per row reached, none more

    // Row 5 at the foot of the two-row window: 25 + (160 + 15) * 4 = 725, where the row change
    // put the content too; typing brings a dragged column back from more than 15 away.
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 725);
    struct Case {
        float startY;
        bool moves;
    };
    const Case cases[] = {{825, true}, {740, false}, {710, false}, {709, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startY);
        content.anchoredPosition.y = c.startY;
        Type("c");
        EXPECT_EQ(board->IsContentMoving(), c.moves);
        Frames(20);
        EXPECT_FLOAT_EQ(content.anchoredPosition.y, c.moves ? 725 : c.startY);
        puzzle->OnDeleteClick();  // back to an empty row 5
        Frames(20);
    }
    EXPECT_EQ(board->listItem.size(), 6u);
}

}  // namespace
}  // namespace rungle::test

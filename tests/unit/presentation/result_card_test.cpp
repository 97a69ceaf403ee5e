/*
 * Compares the complete text of a ResultCard with the expected string, from a won level down to a
 * card with neither title nor known best.
 */
#include <gtest/gtest.h>

#include "presentation/ResultCard.h"

namespace rungle {
namespace {

constexpr RungMark B = RungMark::Best, D = RungMark::Detour, H = RungMark::Hint;

TEST(ResultCard, TextHasTitleMovesMarksAndLinkAndNoWords) {
    struct Case {
        const char* what;
        ResultCard card;
        const char* text;
    };
    // The rows differ in what drops out: an empty title, mark list or link takes its separator
    // along, and a best of -1 removes the best part. A count of 1 gives the singular, but 0 gives
    // "0 moves".
    const Case cases[] = {
        {"a win over the best",
         {"Level 12", 7, 5, true, {B, B, D, H, D, B, B}, "https://rungle.example/store"},
         "Rungle \u00B7 Level 12\nSolved in 7 moves, best 5\n"
         "\U0001F7E9\U0001F7E9\U0001F7E8\U0001F4A1\U0001F7E8\U0001F7E9\U0001F7E9\nhttps://rungle.example/store"},
        {"a level in progress",
         {"Level 3", 1, 4, false, {B}, "https://x.test/"},
         "Rungle \u00B7 Level 3\n1 move so far, best 4\n\U0001F7E9\nhttps://x.test/"},
        {"nothing played yet, no link",
         {"Level 1", 0, 3, false, {}, ""},
         "Rungle \u00B7 Level 1\n0 moves so far, best 3"},
        {"a best not known, no title",
         {"", 2, -1, true, {H, H}, "l"},
         "Rungle\nSolved in 2 moves\n\U0001F4A1\U0001F4A1\nl"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.card.Text(), c.text) << c.what;
}

}  // namespace
}  // namespace rungle

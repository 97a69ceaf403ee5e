/*
 * Checks how RichText::Parse splits a string into text, picture and line-break runs. Small
 * builders make the expected runs, and a table pairs them with inputs. Describe only serves the
 * failure message, where it prints both lists in a readable form. The second argument of Parse is
 * the number of pictures in the set, and it decides whether a sprite tag is accepted.
 */
#include <gtest/gtest.h>

#include "platform/render/RichText.h"

namespace rungle {
namespace {

using Kind = RichRun::Kind;

RichRun Text(std::string s) {
    return {Kind::Text, std::move(s), -1};
}
RichRun Sprite(int i) {
    return {Kind::Sprite, {}, i};
}
RichRun Break() {
    return {Kind::LineBreak, {}, -1};
}

std::string Describe(const std::vector<RichRun>& runs) {
    std::string out;
    for (const RichRun& r : runs) {
        if (r.kind == Kind::Text) out += "[" + r.text + "]";
        if (r.kind == Kind::Sprite) out += "{sprite " + std::to_string(r.spriteIndex) + "}";
        if (r.kind == Kind::LineBreak) out += "{br}";
    }
    return out;
}

TEST(RichText, ParsesTagsAndKeepsEverythingElseAsTyped) {
    struct Case {
        const char* text;
        std::vector<RichRun> expected;
    };
    // With two pictures, only indices 0 and 1 make a sprite run. A rejected tag does not split its
    // surroundings: "x<sprite=9>y" comes back as one run, not three.
    const Case cases[] = {
        {"", {}},
        {"Play", {Text("Play")}},
        {"Level<br>5", {Text("Level"), Break(), Text("5")}},
        {"<br><br>", {Break(), Break()}},
        {"<sprite=0> 120", {Sprite(0), Text(" 120")}},
        {"a<sprite=1>b", {Text("a"), Sprite(1), Text("b")}},
        {"x<sprite=9>y", {Text("x<sprite=9>y")}},  // only two pictures in the set
        {"<sprite=-1>", {Text("<sprite=-1>")}},
        {"<sprite=>", {Text("<sprite=>")}},
        {"<sprite=1x>", {Text("<sprite=1x>")}},
        {"<b>bold</b>", {Text("<b>bold</b>")}},
        {"<BR>", {Text("<BR>")}},
        {"3 < 4", {Text("3 < 4")}},
        {"a < b<br>c", {Text("a < b"), Break(), Text("c")}},
        {"end <sprite=0", {Text("end <sprite=0")}},
        {"> ok", {Text("> ok")}},
    };
    for (const Case& c : cases) {
        std::vector<RichRun> got = RichText::Parse(c.text, 2);
        EXPECT_EQ(got, c.expected) << "text \"" << c.text << "\": expected " << Describe(c.expected)
                                   << ", got " << Describe(got);
    }
}

TEST(RichText, SpriteNeedsAPictureSet) {
    // With no pictures even index 0 is out of range, so the tag comes back as typed.
    EXPECT_EQ(RichText::Parse("<sprite=0>", 0), std::vector<RichRun>{Text("<sprite=0>")});
}

}  // namespace
}  // namespace rungle

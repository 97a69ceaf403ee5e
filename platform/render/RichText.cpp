/*
 * A single pass cuts the text at tags. Parse finds each bracket pair, SpriteIndex reads a picture
 * tag's number, and AppendText collects everything else, so a rejected tag joins the text around
 * it.
 */
#include "platform/render/RichText.h"

#include <charconv>

namespace rungle {

namespace {
void AppendText(std::vector<RichRun>& runs, std::string_view text) {
    // Skipping empty text keeps "<br><br>" from producing an empty run between the breaks.
    if (text.empty()) return;
    if (!runs.empty() && runs.back().kind == RichRun::Kind::Text)
        runs.back().text += text;
    else
        runs.push_back({RichRun::Kind::Text, std::string(text), -1});
}

// The sprite index of a tag body like "sprite=3", or -1.
int SpriteIndex(std::string_view body) {
    constexpr std::string_view PREFIX = "sprite=";
    if (body.substr(0, PREFIX.size()) != PREFIX) return -1;
    std::string_view digits = body.substr(PREFIX.size());
    int index = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole rest must be a number: "3x", an empty string and a value too large for int all
    // give -1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return -1;
    return index;
}
}  // namespace

std::vector<RichRun> RichText::Parse(std::string_view text, int spriteCount) {
    std::vector<RichRun> runs;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('<', pos);
        size_t close = open == std::string_view::npos ? open : text.find('>', open);
        if (close == std::string_view::npos) {
            AppendText(runs, text.substr(pos));
            break;
        }
        size_t reopen = text.find('<', open + 1);
        // Here open is 2, reopen 6 and close 9, so "a < b " becomes text and the scan resumes at
        // the second '<'. With no further '<', reopen is npos and the test fails.
        if (reopen < close) {  // "a < b <br>": the first '<' is plain text
            AppendText(runs, text.substr(pos, reopen - pos));
            pos = reopen;
            continue;
        }
        AppendText(runs, text.substr(pos, open - pos));
        std::string_view body = text.substr(open + 1, close - open - 1);
        int sprite = SpriteIndex(body);
        if (body == "br") {
            runs.push_back({RichRun::Kind::LineBreak, {}, -1});
        } else if (sprite >= 0 && sprite < spriteCount) {
            runs.push_back({RichRun::Kind::Sprite, {}, sprite});
        } else {
            AppendText(runs, text.substr(open, close - open + 1));
        }
        pos = close + 1;
    }
    return runs;
}

}  // namespace rungle

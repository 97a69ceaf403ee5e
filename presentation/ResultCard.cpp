#include "presentation/ResultCard.h"

namespace rungle {
namespace {

std::string Moves(int n) { return std::to_string(n) + (n == 1 ? " move" : " moves"); }

}  // namespace

const char* ResultCard::Emoji(RungMark mark) {
    // Squares read as a ladder in any chat app; the bulb marks help taken, not skill.
    switch (mark) {
        case RungMark::Best: return "\U0001F7E9";    // green square
        case RungMark::Detour: return "\U0001F7E8";  // yellow square
        case RungMark::Hint: return "\U0001F4A1";    // light bulb
    }
    return "";
}

std::string ResultCard::MarkLine(const std::vector<RungMark>& marks) {
    std::string line;
    for (RungMark mark : marks) line += Emoji(mark);
    return line;
}

std::string ResultCard::Text() const {
    std::string text = std::string(GAME_NAME) + (title.empty() ? "" : " \u00B7 " + title) + "\n";
    text += finished ? "Solved in " + Moves(moves) : Moves(moves) + " so far";
    if (best >= 0) text += ", best " + std::to_string(best);
    text += "\n";
    if (!marks.empty()) text += MarkLine(marks) + "\n";
    if (!link.empty()) text += link + "\n";
    text.pop_back();  // no newline after the last line
    return text;
}

}  // namespace rungle

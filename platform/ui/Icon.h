#pragma once
// Icon: code points of the icon font and their UTF-8 text, for a Text label whose font is the
// icon font (UiResources::ICONS) — how buttons show their icons. Knows nothing of drawing.
#include <cstdint>
#include <string>

namespace rungle {

class Icon {
public:
    static constexpr uint32_t HOME = 0xE88A;
    static constexpr uint32_t SETTINGS = 0xE8B8;
    static constexpr uint32_t BACKSPACE = 0xE14A;
    static constexpr uint32_t PLAY = 0xE037;
    static constexpr uint32_t LOCK = 0xE897;
    static constexpr uint32_t CLOSE = 0xE5CD;
    static constexpr uint32_t STAR = 0xE838;
    static constexpr uint32_t SHARE = 0xE80D;
    static constexpr uint32_t REPLAY = 0xE042;
    static constexpr uint32_t LIGHTBULB = 0xE0F0;
    static constexpr uint32_t ARROW_DOWN = 0xE5DB;
    static constexpr uint32_t BAR_CHART = 0xE26B;

    /// The code point as UTF-8, the text to give the label.
    static std::string Text(uint32_t codepoint) {
        std::string out;
        if (codepoint < 0x80) {
            out += char(codepoint);
        } else if (codepoint < 0x800) {
            out += char(0xC0 | (codepoint >> 6));
            out += char(0x80 | (codepoint & 0x3F));
        } else {
            out += char(0xE0 | (codepoint >> 12));
            out += char(0x80 | ((codepoint >> 6) & 0x3F));
            out += char(0x80 | (codepoint & 0x3F));
        }
        return out;
    }
};

}  // namespace rungle

#pragma once
// RichText: splits a label's text into runs — plain text, inline pictures and line breaks.
// Understood tags: "<br>" (line break) and "<sprite=N>" (picture N of the label's picture set).
// Anything else that looks like a tag, a sprite index outside the set, or a '<' that is never
// closed stays in the text as typed. Knows nothing of fonts or drawing.
#include <string>
#include <string_view>
#include <vector>

namespace rungle {

struct RichRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;      ///< UTF-8, for Text runs
    int spriteIndex = -1;  ///< for Sprite runs: index into the picture set

    bool operator==(const RichRun&) const = default;
};

class RichText {
public:
    /// spriteCount: size of the label's picture set; <sprite=N> with N outside [0, spriteCount)
    /// is kept as text. Adjacent text is merged into one run.
    static std::vector<RichRun> Parse(std::string_view text, int spriteCount);
};

}  // namespace rungle

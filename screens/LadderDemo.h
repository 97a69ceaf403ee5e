#pragma once
// LadderDemo: the example ladder of the how-to-play popup, drawn in the board's own looks. Types
// each word of the chain into its row one letter at a time with the next-letter box lit, then
// marks the row as the board does: letters already where the end word has them turn to the
// matched look, and the end row marks the letters the newest word already has. Holds the finished
// ladder a moment and starts again. Loops while shown, on game time. Knows nothing of the word
// list.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "puzzle/Rungle_Item.h"

namespace rungle {

class Image;
class Text;

class LadderDemo : public ComponentOf<LadderDemo> {
public:
    /// The chain, start word first and end word last; one row per word.
    std::vector<std::string> words{"cold", "cord", "word", "ward", "warm"};
    /// Per row: four letter labels and four box images, set in the scene.
    std::vector<std::vector<Text*>> letters;
    std::vector<std::vector<Image*>> boxes;
    /// Seconds per typed letter. 0.12.
    float letterSec = 0.12f;

    /// The look of box `i` of `row`, as last set.
    Rungle_Item::Look LookAt(size_t row, size_t i) const;

protected:
    void OnEnable() override { StartCoroutine(PlayIE()); }

private:
    Sequence PlayIE();
    void Clear();
    /// Marks a played row and the end row against the end word, as the board does.
    void MarkPlayed(size_t row);
    void SetLook(size_t row, size_t i, Rungle_Item::Look look);
    void SetLetter(size_t row, size_t i, char c);
    std::vector<std::vector<Rungle_Item::Look>> looks_;
};

}  // namespace rungle

#pragma once
// LadderDemo: the example ladder of the how-to-play popup. Types each word of the chain into its
// row one letter at a time, marks the letter that changed, holds the finished ladder a moment and
// starts again. Loops while shown, on game time. Knows nothing of the word list.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Math.h"
#include "platform/ui/ITextLabel.h"

namespace rungle {

class Image;

class LadderDemo : public ComponentOf<LadderDemo> {
public:
    /// The chain, start word first; one row per word.
    std::vector<std::string> words{"cold", "cord", "word", "ward", "warm"};
    /// Per row: four letter labels and four box images, set in the scene.
    std::vector<std::vector<ITextLabel*>> letters;
    std::vector<std::vector<Image*>> boxes;
    Color boxColor{1, 1, 1, 1};
    Color changedColor{0.16f, 0.4f, 0.82f, 1};
    Color doneColor{0.25f, 0.65f, 0.42f, 1};
    /// Seconds per typed letter. 0.12.
    float letterSec = 0.12f;

protected:
    void OnEnable() override { StartCoroutine(PlayIE()); }

private:
    Sequence PlayIE();
    void Clear();
};

}  // namespace rungle

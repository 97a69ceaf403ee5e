#pragma once
// RewindUI: asks before a tapped earlier word takes the chain back — "Take back 3 words?" — and
// on Yes has the puzzle take back every word after it. Hints spent on those words stay spent.
// Knows nothing of the board.
#include <string>

#include "platform/ui/ITextLabel.h"
#include "screens/Panel.h"

namespace rungle {

class RewindUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline RewindUI* Instance = nullptr;
    /// Set in the scene; either may be null.
    ITextLabel* titleText = nullptr;
    ITextLabel* messageText = nullptr;

    void PostInit() override;
    /// Asks whether to keep only the first `keep` accepted words (0: none), going back to `word`
    /// (the start word when none is kept). Does nothing when no word would go.
    void Ask(int keep, const std::string& word);
    /// The question for taking back `taking` words.
    static std::string Question(int taking);
    void Button_Yes();
    void Button_No();

private:
    int keep_ = -1;
    /// The chain the question was asked on; Yes does nothing when it has changed since.
    int level_ = -1;
    size_t words_ = 0;
};

}  // namespace rungle

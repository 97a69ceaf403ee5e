// The ladder of the puzzle controller looked back on and taken back: the review shown when a
// level is won or skipped (the player's chain beside a shortest one), and the rewind that takes
// back every word after an earlier one.
#include "platform/Log.h"
#include "presentation/AdsButton.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_UI_Item_Manager.h"
#include "puzzle/ShortestLadders.h"

namespace rungle {

LadderReview Rungle_GameplayController::ReviewLadder() {
    LadderReview review;
    const HintSearch* search = Search();
    if (levelData_ && search) {
        review = LadderReview::Make(*search, *ladders_, startWord_, endWord, chain_, hinted_);
    } else {
        // The list still loading: the player's own chain, nothing to set beside it.
        review.playerChain.push_back(startWord_);
        review.playerChain.insert(review.playerChain.end(), chain_.begin(), chain_.end());
        review.marks.assign(chain_.size(), RungMark::Detour);
        for (size_t i = 0; i < chain_.size(); ++i)
            if (hinted_[i]) review.marks[i] = RungMark::Hint;
        review.won = !chain_.empty() && chain_.back() == endWord;
    }
    review.level = level_;
    return review;
}

bool Rungle_GameplayController::Rewind(int keep) {
    if (currentWordIndex < 0 || !levelData_ || keep < 0 || keep >= int(chain_.size())) return false;
    const size_t kept = size_t(keep);
    const size_t taken = chain_.size() - kept;
    chain_.resize(kept);
    hinted_.resize(kept);
    currentPlayedData.listGuessed.resize(kept);
    if (currentPlayedData.listHinted.size() > kept) currentPlayedData.listHinted.resize(kept);
    // Saved now rather than a frame later: many words go at once, and a closed app must not
    // bring them back.
    PlayedData_SavePlayData();
    uiItemManager->SetupNewLevel(startWord_, endWord, levelData_->best);
    ShowChainOnBoard();
    HideWarning();
    if (buttonSubmit) buttonSubmit->SetUnavailable();
    Log::Info(Format("GAMEPLAY: rewound to word %d, %zu taken back", keep, taken));
    return true;
}

}  // namespace rungle

#pragma once
// Rungle_GameplayController: runs one level of the word ladder. Takes letters and deletions from
// the keyboard and the submit command, tests each submitted word (one letter changed from the
// last accepted word, then the word list), shows one of three warnings when a word is refused,
// moves the chain forward on the board when it is accepted and declares the win on the end word.
// Grades a win against the level's best, keeps the level in progress in the played-data file and
// plays hints. Knows nothing of prices, coins or which level comes next.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/GameMode.h"
#include "flow/GameplayControllerAbstract.h"
#include "platform/Signal.h"
#include "platform/Task.h"
#include "platform/ui/ITextLabel.h"
#include "presentation/Theme.h"
#include "puzzle/HintSearch.h"
#include "puzzle/LadderReview.h"
#include "puzzle/ShortestLadders.h"
#include "puzzle/PlayedData.h"
#include "puzzle/Rungle_LevelData.h"

namespace rungle {

class AdsButton;
class GameObject;
class Rungle_UI_Item_Manager;

class Rungle_GameplayController : public GameplayControllerAbstract {
public:
    /// The level in progress as kept in the played-data file.
    using PlayedData = ::rungle::PlayedData;

    static constexpr const char* WARN_NO_CHANGE = "NOTHING CHANGED";
    static constexpr const char* WARN_CANTCHANGEMORETHAN1 = "CAN CHANGE ONLY 1 LETTER";
    static constexpr const char* WARN_NOT_APPEAR = "NOT IN<br>WORD LIST";

    /// Set by Init; cleared when the controller is destroyed and on engine shutdown.
    static inline Rungle_GameplayController* Instance = nullptr;

    // Set in the scene.
    Rungle_UI_Item_Manager* uiItemManager = nullptr;
    AdsButton* buttonSubmit = nullptr;
    GameObject* warningObj = nullptr;
    ITextLabel* warningText = nullptr;
    /// The gameplay screen; the end-word row is re-marked on a theme change only while it is shown.
    GameObject* gameplayScreen = nullptr;

    // Every word below is lower case: letters are lowered as they are typed and the level's two
    // words as the record comes in, so the rules compare words as they are kept. The board shows
    // them in capitals; nothing is read back from it.
    /// Letters typed in the current row, 0 to WORD_LENGTH.
    std::string currentWord;
    /// Row being typed = words accepted; -1 after a win.
    int currentWordIndex = 0;
    /// The level's end word.
    std::string endWord;
    /// Grade of the last win: 0 within the best, 1 one or two over, 2 three or more over.
    int lastBestResult = 0;
    PlayedData currentPlayedData;
    std::string filePlayDataPath;
    /// Moves and best of the last won level; -1 before the first win.
    int lastMove = -1;
    int lastBest = -1;
    /// The last chain found by a hint search, end word first.
    std::vector<std::string> lastFoundPath;
    /// Hint searches run so far; a hint along the cached chain runs none.
    int searchCount = 0;
    /// Names of the text assets listing the ordinary words a hint prefers among equal choices.
    std::string commonWordsAsset = "words/common";
    std::string commonEasyWordsAsset = "words/common-easy";

    const Rungle_LevelData* currentLevelData() const { return levelData_.get(); }
    /// The level's start word.
    const std::string& StartWord() const { return startWord_; }
    /// The accepted words in order, the start word not among them: row i of the board shows
    /// word i. In play it holds currentWordIndex words; after a win it ends with the end word.
    const std::vector<std::string>& Chain() const { return chain_; }
    /// The word the next submission is compared with: the last accepted word, or the start word
    /// while none is accepted.
    const std::string& LastAnswer() const { return chain_.empty() ? startWord_ : chain_.back(); }
    /// Per word of Chain(), true when a hint played it.
    const std::vector<bool>& Hinted() const { return hinted_; }
    /// The look back on the last won level, made as it was won.
    LadderReview lastReview;
    int LastMove() const override { return lastMove; }
    int LastBest() const override { return lastBest; }
    const LadderReview* LastReview() const override { return &lastReview; }

    /// The level's ladder as it stands: the chain so far (or won) beside one shortest chain from
    /// the start word, with the count of shortest chains and a mark per rung. Empty of a best
    /// chain while the word list loads.
    LadderReview ReviewLadder();
    /// Takes back every accepted word after the first `keep` (0 keeps none): their rows empty,
    /// the row after word `keep` is typed next, and the played-data file is saved at once. Hints
    /// spent on them stay spent. False, changing nothing, outside play or when `keep` is not
    /// below the number of accepted words.
    bool Rewind(int keep);

    void Init() override;
    using GameplayControllerAbstract::SetupLevel;
    /// Takes the record of level `level` of `mode` to play; a null record is logged and ignored.
    void SetupLevel(std::unique_ptr<Rungle_LevelData> data, int level, GameMode mode);
    /// The daily ladder's record: its chain in progress is kept in the file at `playedPath` under
    /// the number `day`, and its win leaves the levels' statistics alone (the daily keeps its own).
    void SetupDaily(const Rungle_LevelData& ladder, const std::string& playedPath, int day) override;
    /// The level in play and its mode, as the catalogue set it up; -1 before the first.
    int Level() const { return level_; }
    GameMode Mode() const { return mode_; }
    void OnCharacterClick(char character);
    void OnDeleteClick();
    void OnSubmitClick();
    /// Submit pressed before the word has four letters: the row shakes, nothing is tested.
    void Nudge();
    void Replay() override;
    void OnBackHome() override {}
    /// Breaks the win streak.
    void Skip() override;
    void CheckDarkMode(Theme t, bool darkMode);
    /// Plays the next word of a shortest chain to the end word; finishes a frame or two later.
    void Hint();

    /// How a submitted word steps from the last one (both empty: NoChange); the numbers are the
    /// step rule's own.
    enum class StepCheck : int {
        NoChange = 0,   ///< the same word again
        OneLetter = 1,  ///< exactly one letter changed: a valid step
        Invalid = -1,   ///< more than one letter changed, or another length
    };
    static StepCheck getValidStepCheckResult(const std::string& lastWord, const std::string& currentWord);
    /// The chain from word1 to word2 over the word list, word2 first and word1 last; empty when
    /// none, or while the word list is still loading. Resumes one frame after it is called.
    Task<std::vector<std::string>> FindPath(std::string word1, std::string word2, CancellationToken token = {});

    // Played data.
    /// Reads the file into currentPlayedData; a missing or broken file is logged and gives
    /// level -1 with no words.
    void PlayedData_GetLastPlayData();
    /// Writes currentPlayedData now; false (logged, record kept) when the write fails.
    bool PlayedData_SavePlayData();
    /// Empties the record now and saves it next frame.
    Task<> PlayedData_ClearPlayData();
    /// The level whose chain a win cleared while the file may still hold it; stored with the win,
    /// dropped once the file is written, acted on by the next start when a kill came between.
    static constexpr const char* CLEAR_PENDING_KEY = "PlayedDataClearPending";

    std::unique_ptr<Component> CloneComponent() const override { return nullptr; }
    void Describe(nlohmann::json& out) const override;

protected:
    /// Grades the moves, counts the win in the statistics and forgets the level in progress.
    int OnWin() override;
    void OnDestroy() override;

private:
    void CheckSubmit(const std::string& word);
    void OnCurrentWordChanged();
    void CheckStat();
    /// The win in the levels' statistics, chart and analytics.
    void CountWin();
    void Setup(std::unique_ptr<Rungle_LevelData> data, int level, GameMode mode);
    void ShowWarning(const std::string& text);
    void HideWarning();
    void StartFresh();
    /// Shows chain_ on the board from row 0, each row marked, and opens the row after it.
    void ShowChainOnBoard();

    /// After the store holds a win: the statistics file and the cleared chain, then the keys that
    /// stood for them (one change of the store).
    void SaveWinFiles();
    void PlayedData_InitSaveData();
    void PlayedData_SaveNewRecord(const std::string& word, bool hinted = false);
    void PlayedData_RemoveIndex(int index);
    void PlayedData_Restore();
    Task<> SaveNextFrameIE(CancellationToken token);

    Task<> HintIE(CancellationToken token);
    /// The word after LastAnswer() on the cached chain, if that word is on it and the chain leads
    /// to this level's end word.
    std::optional<std::string> NextOnFoundPath() const;
    void PlayHint(const std::string& hint);
    /// The search over the loaded word list; null while the list loads.
    const HintSearch* Search();
    /// Builds the search while the game loads (at once when the list is ready, else as soon as
    /// it is), so the first hint does not pay for it inside a frame of play.
    Task<> PrepareHintSearchIE(CancellationToken token);

    std::unique_ptr<Rungle_LevelData> levelData_;
    int level_ = -1;
    GameMode mode_ = GameMode::Rungle;
    /// False for the daily ladder, whose win counts in figures of its own and sends no level event.
    bool countsInStats_ = true;
    std::string startWord_;
    std::vector<std::string> chain_;
    std::vector<bool> hinted_;
    /// True while a hint's word is being submitted.
    bool playingHint_ = false;
    /// Counts shortest chains over hintSearch_'s graph; made with it.
    std::unique_ptr<ShortestLadders> ladders_;
    std::unique_ptr<HintSearch> hintSearch_;
    /// The tie lists hintSearch_ was built with.
    std::string hintSearchLists_;
    Connection themeListener_;
    CancellationTokenSource lifetime_;
};

}  // namespace rungle

#pragma once
// DailyLadder: the puzzle of the day — one ladder a local calendar date, the same for every
// player, chosen by DailyPick from the word lists. Starts it on the gameplay screen with its own
// saved chain ("DailyPlayed.dat"), records its win in its own figures (DailyStats) with the day's
// coins in one store change, paid once a day, and opens the daily screen with the result. Nothing
// of the numbered levels' progress changes. Knows nothing of how the screens are drawn.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "puzzle/Rungle_LevelData.h"
#include "services/LocalClock.h"

namespace rungle {

class DailyPick;

class DailyLadder : public ComponentOf<DailyLadder> {
public:
    /// The first daily ladder that woke; cleared on destruction and shutdown.
    static inline DailyLadder* Instance = nullptr;
    static constexpr const char* FILE_NAME = "DailyPlayed.dat";

    /// Coins for the day's win by grade (within the best, one or two over, more).
    int coinsByGrade[3] = {25, 15, 10};
    /// Local time; the default reads the device clock (pinned by the scene value "localClock").
    LocalClock::Function clock = LocalClock::Default();
    /// Names of the text assets of ordinary words the ends are drawn from.
    std::string commonWordsAsset = "words/common";
    std::string commonEasyWordsAsset = "words/common-easy";

    /// Today's date, "2026-12-24".
    std::string Today() const;
    /// Seconds from now to the next local midnight, when the next ladder comes.
    double SecondsToNextDay() const;
    /// Today's ladder; null while the word list loads (or when the lists hold no ladder, logged).
    const Rungle_LevelData* TodaysLadder();
    /// The date whose ladder TodaysLadder() holds.
    const std::string& LadderDate() const { return date_; }
    /// The word lists are read and hold no ladder for today (logged): nothing to wait for.
    bool IsMissing() const { return pick_ && !ladder_ && date_ == Today(); }
    /// True while the gameplay screen plays the daily ladder.
    bool IsPlaying() const { return playing_; }
    /// Today's ladder has a chain in progress saved.
    bool HasSavedChain();

    /// Starts today's ladder on the gameplay screen (restoring its saved chain); false when it
    /// cannot be made yet.
    bool Play();
    /// The level flow's report of the daily's win: figures, coins, the result screen.
    void FinishDaily();
    /// Play went back to the numbered levels.
    void Leave() { playing_ = false; }

    /// "Daily ladder 24 Dec 2026" for "2026-12-24": the result card's title.
    static std::string CardTitle(const std::string& date);
    /// The data folder's "DailyPlayed.dat".
    static std::string PlayedPath();
    /// 20261224 for "2026-12-24": the day's number in the saved chain's record.
    static int DayNumber(const std::string& date);

    DailyLadder();
    ~DailyLadder() override;
    DailyLadder(const DailyLadder& o);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const DailyPick* Pick();
    /// Reads the numbered levels' start and end words up to level `upTo` into levelEnds_.
    void ReadLevelEnds(int upTo);
    Sequence PrepareIE();
    Sequence SetUpIE();
    Sequence ShowResultIE();

    std::unique_ptr<DailyPick> pick_;
    std::optional<Rungle_LevelData> ladder_;
    std::string date_;
    bool playing_ = false;
    /// The numbered levels' ends read so far (no daily ladder ends on one), and how many levels.
    std::vector<std::string> levelEnds_;
    int levelsRead_ = 0;
};

}  // namespace rungle

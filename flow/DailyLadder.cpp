#include "flow/DailyLadder.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "data/CoinManage.h"
#include "data/DailyStats.h"
#include "data/PrefInfo.h"
#include "flow/GameController.h"
#include "flow/GamePlayManager.h"
#include "platform/Files.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "presentation/ResultCard.h"
#include "presentation/SoundManager.h"
#include "puzzle/DailyPick.h"
#include "puzzle/Grade.h"
#include "puzzle/LadderReview.h"
#include "puzzle/LevelManager.h"
#include "puzzle/PlayedData.h"
#include "puzzle/WordController_Custom.h"
#include "puzzle/WordListAsset.h"
#include "screens/DailyUI.h"
#include "screens/GameUI.h"

namespace rungle {
namespace {

using namespace std::chrono;

/// Level records read a frame while the main scene opens: the picker's first part, kept short.
constexpr int kLevelsPerFrame = 40;

int TotalLevels() { return LevelManager::Instance->GetTotalLevel(GameModeNumber(GameMode::Rungle)); }

}  // namespace

DailyLadder::DailyLadder() = default;
DailyLadder::~DailyLadder() = default;
DailyLadder::DailyLadder(const DailyLadder& o)
    : ComponentOf(o), clock(o.clock), commonWordsAsset(o.commonWordsAsset), commonEasyWordsAsset(o.commonEasyWordsAsset) {
    std::copy(std::begin(o.coinsByGrade), std::end(o.coinsByGrade), coinsByGrade);
}

void DailyLadder::Awake() {
    if (Instance) return;
    RegisterInstance(Instance, this);
    // A fresh install must not pick up a chain left in the folder by an earlier one; it is kept
    // beside it all the same, in case the store lost its values rather than the game being new.
    const std::string path = PlayedPath();
    if (Files::Exists(path) && PrefInfo::IsFirstStart()) {
        const std::string kept = Files::KeepCopy(path, "earlier");
        if (!kept.empty())
            Log::Error(Format("daily: a first start finds %s from before; kept as %s", path.c_str(), kept.c_str()));
    }
    if (!Files::Exists(path) || PrefInfo::IsFirstStart()) PlayedData::Write(path, PlayedData(-1, {}));
}

void DailyLadder::Start() { StartCoroutine(PrepareIE()); }

Sequence DailyLadder::PrepareIE() {
    // Made while the main scene opens, as the hint search is, so opening the daily screen never
    // pays for it inside a frame of play: the level records a slice a frame, then the picker.
    co_await Until([] {
        return LevelManager::Instance && WordController_Custom::Instance && WordController_Custom::Instance->IsReady();
    });
    while (!pick_ && levelsRead_ < TotalLevels()) {
        ReadLevelEnds(std::min(TotalLevels(), levelsRead_ + kLevelsPerFrame));
        co_await NextFrame();
    }
    (void)Pick();
}

void DailyLadder::ReadLevelEnds(int upTo) {
    // A record that cannot be read is logged and left out: the daily ladder still comes.
    for (int level = levelsRead_ + 1; level <= upTo; ++level) {
        try {
            auto record = Rungle_LevelData::Load(Rungle_LevelData::AssetName(GameMode::Rungle, level));
            levelEnds_.push_back(record->listWord.front());
            levelEnds_.push_back(record->listWord.back());
        } catch (const std::exception& e) {
            Log::Error(std::string("daily: ") + e.what() + "; its words may end a daily ladder");
        }
    }
    levelsRead_ = std::max(levelsRead_, upTo);
}

void DailyLadder::OnDestroy() { playing_ = false; }

std::string DailyLadder::PlayedPath() { return Files::Join(Files::DataFolder(), FILE_NAME); }

int DailyLadder::DayNumber(const std::string& date) {
    std::string digits;
    for (char c : date)
        if (c >= '0' && c <= '9') digits += c;
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::string DailyLadder::CardTitle(const std::string& date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (DailyStats::DayBefore(date).empty()) return "Daily ladder " + date;  // no date: shown as it is
    const int month = std::stoi(date.substr(5, 2));
    return "Daily ladder " + std::to_string(std::stoi(date.substr(8, 2))) + " " + kMonths[month - 1] + " " +
           date.substr(0, 4);
}

std::string DailyLadder::Today() const { return DailyStats::DateOf(clock()); }

double DailyLadder::SecondsToNextDay() const {
    const DateTime now = clock();
    const DateTime midnight = floor<days>(now) + days{1};
    return duration<double>(midnight - now).count();
}

const DailyPick* DailyLadder::Pick() {
    if (pick_) return pick_.get();
    auto* list = WordController_Custom::Instance;
    // The catalogue says which words end a numbered level; both come up with the main scene.
    if (!list || !list->IsReady() || !LevelManager::Instance) return nullptr;
    ReadLevelEnds(TotalLevels());  // what the slices at start have not read yet
    const auto start = steady_clock::now();
    std::vector<std::string> words(list->Words().begin(), list->Words().end());
    const auto common = LoadWordListAsset(commonWordsAsset);
    if (common.empty()) Log::Error("daily: no common words in '" + commonWordsAsset + "'; no daily ladder");
    pick_ = std::make_unique<DailyPick>(words, common, LoadWordListAsset(commonEasyWordsAsset), levelEnds_);
    levelEnds_ = {};
    Log::Info(Format("daily: %zu words may end a ladder (picker built in %.1f ms)", pick_->Pool().size(),
                     duration<double, std::milli>(steady_clock::now() - start).count()));
    return pick_.get();
}

const Rungle_LevelData* DailyLadder::TodaysLadder() {
    const std::string today = Today();
    if (date_ == today) return ladder_ ? &*ladder_ : nullptr;  // chosen, or found wanting, once a day
    const DailyPick* pick = Pick();
    if (!pick) return nullptr;
    ladder_ = pick->For(today);
    date_ = today;
    if (!ladder_) {
        Log::Error("daily: the word lists hold no ladder for " + today);
        return nullptr;
    }
    Log::Info(Format("daily: %s is %s -> %s, best %d", today.c_str(), ladder_->listWord.front().c_str(),
                     ladder_->listWord.back().c_str(), ladder_->best));
    return &*ladder_;
}

bool DailyLadder::HasSavedChain() {
    if (!TodaysLadder()) return false;
    const PlayedData saved = PlayedData::Read(PlayedPath());
    return saved.level == DayNumber(date_) && !saved.listGuessed.empty();
}

bool DailyLadder::Play() {
    const Rungle_LevelData* ladder = TodaysLadder();
    GameController* flow = GameController::Instance;
    if (!ladder || !flow || DailyStats::IsWon(date_)) return false;
    Log::Info("DAILY LADDER " + date_);
    DailyStats::NoteStarted(date_);
    flow->BeginDaily();
    playing_ = true;
    StartCoroutine(SetUpIE());
    if (SoundManager::Instance) SoundManager::Instance->FadeMusicVolume(0.5f, 0.5f);
    if (GameUI::Instance) GameUI::Instance->Active();
    return true;
}

Sequence DailyLadder::SetUpIE() {
    co_await NextFrame();  // as a numbered level arrives, a frame after the tap
    GamePlayManager* gameplay = GamePlayManager::Instance;
    if (!gameplay || !ladder_) co_return;
    gameplay->SetupDaily(*ladder_, PlayedPath(), DayNumber(date_));
    if (LevelManager::Instance)
        for (ITextLabel* label : LevelManager::Instance->levelText)
            if (label) label->SetText("Daily ladder");
}

void DailyLadder::FinishDaily() {
    playing_ = false;
    const GameplayControllerAbstract* puzzle =
        GamePlayManager::Instance ? GamePlayManager::Instance->currentGameplayController() : nullptr;
    GameController* flow = GameController::Instance;
    if (!puzzle || !flow || !ladder_) return;
    const int moves = puzzle->LastMove();
    const int best = puzzle->LastBest();
    const int grade = GradeIndex(GradeOf(moves, best));
    // The marks of the result card, as the puzzle looked back on the ladder at the win.
    std::string marks;
    if (const LadderReview* review = puzzle->LastReview())
        for (RungMark mark : review->marks) marks += char(mark);
    int coins = 0;
    // The day's figures and its coins are one change of the store: a kill leaves both or none,
    // and a day already won pays nothing more.
    Prefs::Transaction([&] {
        if (!DailyStats::RecordWin(date_, moves, best, marks)) return;
        coins = coinsByGrade[grade];
        CoinManage::StoreWinReward(coins);
    });
    flow->currentEarnedCoin = coins;
    Log::Info(Format("DAILY LADDER WON %s in %d, best %d, %d coins", date_.c_str(), moves, best, coins));
    StartCoroutine(ShowResultIE());
}

Sequence DailyLadder::ShowResultIE() {
    co_await WaitSeconds(GameController::Instance ? GameController::Instance->timeWaitShowWin : 0.5f);
    SoundManager::PlayWin();
    if (GameUI::Instance) GameUI::Instance->Deactive();
    if (DailyUI::Instance) DailyUI::Instance->ShowResult();
    if (GameController::Instance) GameController::Instance->Clear();
}

}  // namespace rungle

/*
 * Draws the daily ladder's screen from state held elsewhere: the ladder and clock come from
 * DailyLadder, the figures from DailyStats and the last win's details from Prefs. Refresh redraws
 * everything and runs when the screen is shown and when Update sees a new day or a ladder that has
 * become ready; between those, only the countdown is rewritten. After a win, ShowResult opens the
 * screen and then adds the coins, which a delayed coroutine sends to the wallet. Leaving for home
 * claims those coins directly, so they do not depend on the animation.
 */
#include "screens/DailyUI.h"

#include <cctype>
#include <chrono>

#include "data/CoinManage.h"
#include "data/DailyStats.h"
#include "flow/DailyLadder.h"
#include "flow/GameController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "presentation/CoinAddEffectUI.h"
#include "presentation/ResultCard.h"
#include "text/Converter.h"
#include "presentation/SoundManager.h"
#include "screens/CoinReward.h"
#include "screens/HomeUI.h"
#include "screens/ShareSheet.h"
#include "screens/StatsUI.h"

namespace rungle {
namespace {

using namespace std::chrono;

// Scene labels may be null, so the label writes in this file go through here.
void SetText(ITextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

/// "Thursday 24 December" for "2026-12-24".
std::string LongDate(DateTime t) {
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // Flooring to days drops the time of day. c_encoding counts from Sunday as 0, which fixes the
    // order of kDays; months count from 1, hence the - 1 on the index.
    const local_days day = floor<days>(t);
    const year_month_day ymd{day};
    const weekday wd{day};
    return std::string(kDays[wd.c_encoding()]) + " " + std::to_string(unsigned(ymd.day())) + " " +
           kMonths[unsigned(ymd.month()) - 1];
}

std::string Moves(int n) { return std::to_string(n) + (n == 1 ? " move" : " moves"); }

}  // namespace

unsigned DailyUI::MarkColour(char mark) {
    switch (RungMark(mark)) {
        case RungMark::Best: return 0x3FA66B;  // the board's colour of a letter in place
        case RungMark::Hint: return 0x2A5FC4;  // the accent, as the Hint button
        default: return 0xD9A21B;
    }
}

void DailyUI::PostInit() { RegisterInstance(Instance, this); }

// Stopping the coroutines also ends a RewardIE still in its wait. The notice is hidden here as
// well, so that it is not still up on the next visit.
void DailyUI::OnHidden() {
    StopAllCoroutines();
    if (shareNotice) shareNotice->SetActive(false);
}

// Active comes first because the Refresh behind OnShown ends with ShowReward(0), which would hide
// a reward set earlier.
void DailyUI::ShowResult() {
    Active();
    const int coins = GameController::Instance ? GameController::Instance->currentEarnedCoin : 0;
    ShowReward(coins);
    if (coins > 0) StartCoroutine(RewardIE());
}

void DailyUI::ShowReward(int coins) {
    SetText(rewardText, "+" + std::to_string(coins));
    if (rewardTrans) rewardTrans->gameObject().SetActive(coins > 0);
    // Alone, Share stands in the middle; beside the coins it moves over to the right.
    if (shareTrans) shareTrans->anchoredPosition.x = coins > 0 ? 160.0f : 0.0f;
}

// No amount is passed on: the burst moves what the win stored, while the label shows
// currentEarnedCoin.
Sequence DailyUI::RewardIE() {
    co_await WaitSeconds(0.6f);
    SoundManager::Play(SFX::coinReward);
    FlyWinRewardToWallet(rewardTrans);  // the win stored these coins; the burst shows them landing
}

void DailyUI::Refresh() {
    DailyLadder* daily = DailyLadder::Instance;
    // Null in three cases: no DailyLadder, a word list still loading, or no ladder for today. A
    // ladder that is present must hold at least one word, since front and back are read below.
    const Rungle_LevelData* ladder = daily ? daily->TodaysLadder() : nullptr;
    const std::string today = daily ? daily->Today() : "";
    // Remembered so that Update can tell when the date has moved on.
    shownDate_ = today;
    SetText(dateText, daily ? LongDate(daily->clock()) : "");
    if (preparingObj) preparingObj->SetActive(!ladder);
    SetText(preparingText, daily && daily->IsMissing() ? "No ladder today" : "Preparing today's ladder…");
    // Four blanks clear the letter tiles left from an earlier ladder.
    const std::string start = ladder ? ladder->listWord.front() : "    ";
    const std::string end = ladder ? ladder->listWord.back() : "    ";
    // Stops at the shorter of tiles and word. The cast matters because toupper is undefined for a
    // negative char.
    for (std::size_t i = 0; i < startLetters.size() && i < start.size(); ++i)
        SetText(startLetters[i], std::string(1, char(std::toupper(static_cast<unsigned char>(start[i])))));
    for (std::size_t i = 0; i < endLetters.size() && i < end.size(); ++i)
        SetText(endLetters[i], std::string(1, char(std::toupper(static_cast<unsigned char>(end[i])))));

    const bool won = DailyStats::IsWon(today);
    if (playButton) playButton->SetActive(ladder && !won);
    if (resultPart) resultPart->SetActive(won);
    CentreCardContent(won);
    // Empty until the day is won, which hides every tile in the loop below.
    const std::string marks = won ? Prefs::GetString(DailyStats::LAST_MARKS) : "";
    constexpr float kStep = 76;  // the row stays centred under the ladder, however many rungs
    for (std::size_t i = 0; i < markTiles.size(); ++i) {
        if (!markTiles[i]) continue;
        markTiles[i]->gameObject().SetActive(i < marks.size());
        // Past this point marks holds at least one character, so marks.size() - 1 below cannot
        // wrap around.
        if (i >= marks.size()) continue;
        markTiles[i]->color = Color::Hex(MarkColour(marks[i]));
        if (i < markHintIcons.size() && markHintIcons[i]) markHintIcons[i]->SetActive(RungMark(marks[i]) == RungMark::Hint);
        // Centres the row on x = 0: four marks land at -114, -38, 38 and 114, five at -152, -76,
        // 0, 76 and 152.
        if (auto* rt = markTiles[i]->gameObject().GetComponent<RectTransform>())
            rt->anchoredPosition.x = (float(i) - float(marks.size() - 1) / 2) * kStep;
    }
    if (won) {
        const int moves = Prefs::GetInt(DailyStats::LAST_MOVES, 0);
        const int best = Prefs::GetInt(DailyStats::LAST_BEST, 0);
        SetText(bestText, "Solved in " + Moves(moves) + ", best " + std::to_string(best));
    } else if (ladder) {
        SetText(bestText, "Best: " + Moves(ladder->best));
        // daily needs no check here, since a ladder can only have come from it.
        SetText(playCaption, daily->HasSavedChain() ? "CONTINUE" : "PLAY");
    } else {
        SetText(bestText, "");
    }
    // A plain visit shows no coins; ShowResult puts them back after a win.
    ShowReward(0);
    SetText(playedText, std::to_string(DailyStats::Played()));
    SetText(wonText, std::to_string(DailyStats::Won()));
    SetText(streakText, std::to_string(DailyStats::Streak(today)));
    SetText(bestStreakText, std::to_string(DailyStats::BestStreak()));
    RefreshCountdown();
}

// contentShift_ is the offset already applied, and only the difference is added, so repeated calls
// do not drift. With markRowRoom 80, the first unwon draw moves the content by -40, a second by 0,
// and the won card by +40, back to its scene position.
void DailyUI::CentreCardContent(bool withMarks) {
    const float shift = withMarks ? 0 : -markRowRoom / 2;
    for (RectTransform* rt : cardContent)
        if (rt) rt->anchoredPosition.y += shift - contentShift_;
    contentShift_ = shift;
}

void DailyUI::RefreshCountdown() {
    DailyLadder* daily = DailyLadder::Instance;
    if (!daily) return;
    const std::string time = Converter::SecondToTimeString(float(daily->SecondsToNextDay()), Converter::formatDefault);
    SetText(countdownText, "Next ladder in " + time);
    // Restarts the one-second wait that Update counts down, also after a full Refresh.
    redrawSec_ = 1;
}

void DailyUI::Update() {
    DailyLadder* daily = DailyLadder::Instance;
    if (!daily) return;
    // A new day (or the word list ready at last) redraws the screen; else the countdown ticks.
    const bool waiting = preparingObj && preparingObj->activeSelf() && !daily->IsMissing();
    // The waiting test keeps a ready ladder from causing a Refresh every frame: once Refresh has
    // hidden preparingObj, waiting is false.
    if (daily->Today() != shownDate_ || (waiting && daily->TodaysLadder())) {
        Refresh();
    } else {
        // Unscaled time keeps the countdown running at any game time scale.
        redrawSec_ -= Time::unscaledDeltaTime();
        if (redrawSec_ <= 0) RefreshCountdown();
    }
    // The next second on the countdown, which also notices the new day on an idle screen.
    Engine::Current().RequestFrame(FrameWait::In(redrawSec_));
}

// Works from the stored last win alone, so it needs neither DailyLadder nor its word list. An
// empty result tells Button_Share that there is nothing to share.
std::string DailyUI::ShareText() const {
    const std::string date = Prefs::GetString(DailyStats::LAST_WON);
    if (date.empty()) return {};
    ResultCard card;
    card.title = DailyLadder::CardTitle(date);
    card.moves = Prefs::GetInt(DailyStats::LAST_MOVES, 0);
    card.best = Prefs::GetInt(DailyStats::LAST_BEST, 0);
    card.finished = true;
    for (char mark : Prefs::GetString(DailyStats::LAST_MARKS)) card.marks.push_back(RungMark(mark));
    card.link = storeLink;
    return card.Text();
}

void DailyUI::Button_Play() {
    SoundManager::Play(SFX::clickSFX);
    // If the ladder could not be started, the screen stays open.
    if (!DailyLadder::Instance || !DailyLadder::Instance->Play()) return;
    Deactive();
}

void DailyUI::Button_Share() {
    SoundManager::Play(SFX::clickSFX);
    const std::string text = ShareText();
    if (text.empty()) return;
    ShareSheet::Share(text, *this, shareNotice, hideNotice_);
}

void DailyUI::Button_Home() {
    SoundManager::Play(SFX::clickSFX);
    // Coins still in flight are paid now, as the win screen does.
    CoinManage::ClaimWinReward();
    if (CoinAddEffectUI::Instance) CoinAddEffectUI::Instance->HideAll();
    // Hiding stops RewardIE, perhaps before its burst has begun, so the claim has to come before
    // this.
    Deactive();
    if (HomeUI::Instance) HomeUI::Instance->Active();
    if (SoundManager::Instance) SoundManager::Instance->FadeMusicVolume(0.9f, 0.5f);
}

void DailyUI::Button_Stats() {
    SoundManager::Play(SFX::clickSFX);
    if (StatsUI::Instance) StatsUI::Instance->Active();
}

}  // namespace rungle

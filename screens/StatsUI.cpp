/*
 * Gathers one set of figures for the numbered levels and one for the daily ladder, and writes both
 * through the same Fill, each into its own column. OnShown gathers them anew, so nothing is kept
 * between openings. Both sets cap the wins at the games played before the rate is worked out.
 */
#include "screens/StatsUI.h"

#include <algorithm>

#include "data/DailyStats.h"
#include "data/GameMode.h"
#include "data/MovesChart.h"
#include "screens/StatUI_Win.h"
#include "flow/DailyLadder.h"
#include "platform/InstanceSlots.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundManager.h"

namespace rungle {
namespace {

void Put(ITextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

StatsUI::Figures StatsUI::LevelFigures() {
    const StatUI_Win::Numbers n = StatUI_Win::Current();
    Figures f;
    f.played = n.gamesPlayed;
    // Wins count each level once, and a level is played once it is won: never more wins than games.
    f.won = std::min(n.gamesWon, n.gamesPlayed);
    f.perfect = n.perfectWins;
    f.streak = n.currentStreak;
    f.bestStreak = n.bestStreak;
    f.chart = MovesChart::Get(GameModeName(GameMode::Rungle));
    return f;
}

StatsUI::Figures StatsUI::DailyFigures() {
    Figures f;
    f.played = DailyStats::Played();
    f.won = std::min(DailyStats::Won(), f.played);
    f.perfect = DailyStats::Perfect();
    // The running streak is measured against today's date, which comes from DailyLadder; without
    // it the row shows 0.
    f.streak = DailyLadder::Instance ? DailyStats::Streak(DailyLadder::Instance->Today()) : 0;
    f.bestStreak = DailyStats::BestStreak();
    f.chart = MovesChart::Get(MovesChart::DAILY);
    return f;
}

std::string StatsUI::WinRate(int won, int played) {
    if (played <= 0) return "-";
    // Adding 0.5 before the cut to int rounds to the nearest percent: 2 of 3 gives 66.67, then
    // 67.17, so "67%".
    return std::to_string(int(100.0 * double(std::clamp(won, 0, played)) / double(played) + 0.5)) + "%";
}

void StatsUI::PostInit() { RegisterInstance(Instance, this); }

void StatsUI::OnShown() {
    Fill(levels, LevelFigures());
    Fill(daily, DailyFigures());
}

void StatsUI::Fill(Column& column, const Figures& f) const {
    Put(column.played, std::to_string(f.played));
    Put(column.won, std::to_string(f.won));
    Put(column.winRate, WinRate(f.won, f.played));
    Put(column.perfect, std::to_string(f.perfect));
    Put(column.streak, std::to_string(f.streak));
    Put(column.bestStreak, std::to_string(f.bestStreak));
    // Bars scale to this column's own largest count: {2, 8, 4, 0} at a height of 300 gives 75,
    // 300, 150 and the minimum 8. Starting from 1 keeps a chart of zeros from dividing by zero.
    const int most = std::max(1, *std::max_element(f.chart.begin(), f.chart.end()));
    for (size_t i = 0; i < f.chart.size(); ++i) {
        // An empty column keeps a sliver, so the chart's baseline reads even before any win.
        if (column.bars[i]) column.bars[i]->sizeDelta.y = std::max(8.0f, barMaxHeight * float(f.chart[i]) / float(most));
        Put(column.barCounts[i], std::to_string(f.chart[i]));
    }
}

void StatsUI::Button_Close() {
    SoundManager::Play(SFX::clickSFX);
    Deactive();
}

}  // namespace rungle

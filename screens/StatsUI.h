#pragma once
// StatsUI: the statistics screen, opened from home and from the daily ladder's screen. Two
// columns side by side — the numbered levels and the daily ladder — each with games played and
// won, the win rate, perfect wins, the current and best streak, and a bar chart of the wins by
// moves over the best (0, +1, +2, 3+). Refreshed each time it opens. Knows nothing of where the
// figures are kept beyond asking their owners.
#include <array>

#include "platform/ui/ITextLabel.h"
#include "screens/Panel.h"

namespace rungle {

class RectTransform;

class StatsUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline StatsUI* Instance = nullptr;

    /// The figures of one column, in the order of its rows.
    struct Figures {
        int played = 0;
        int won = 0;
        int perfect = 0;
        int streak = 0;
        int bestStreak = 0;
        std::array<int, 4> chart{};
        bool operator==(const Figures&) const = default;
    };
    /// One column's labels and bars; set in the scene, any may be null.
    struct Column {
        ITextLabel* played = nullptr;
        ITextLabel* won = nullptr;
        ITextLabel* winRate = nullptr;
        ITextLabel* perfect = nullptr;
        ITextLabel* streak = nullptr;
        ITextLabel* bestStreak = nullptr;
        std::array<RectTransform*, 4> bars{};
        std::array<ITextLabel*, 4> barCounts{};
    };
    Column levels;
    Column daily;
    /// Height of the tallest bar, in canvas units; a column's bars scale to its own largest count.
    float barMaxHeight = 300;

    /// The numbered levels' figures: played is the highest open level minus 1, as on the win screen.
    static Figures LevelFigures();
    static Figures DailyFigures();
    /// "75%"; "-" before the first game.
    static std::string WinRate(int won, int played);

    void PostInit() override;
    void Button_Close();

protected:
    void OnShown() override;

private:
    void Fill(Column& column, const Figures& figures) const;
};

}  // namespace rungle

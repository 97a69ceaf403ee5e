/*
 * Keeps the daily puzzle's counts and streak in Prefs, with days as YYYY-MM-DD text compared for
 * equality. NoteStarted counts a day once, RecordWin updates the win figures in one transaction,
 * and Streak decides on reading whether the stored run still holds. DayBefore links neighbouring
 * days for both.
 */
#include "data/DailyStats.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "data/MovesChart.h"
#include "platform/Prefs.h"

namespace rungle {
namespace {

using namespace std::chrono;

std::string DateText(year_month_day ymd) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return buf;
}

// Succeeds only if the number fills the whole field. It does not check bounds, so DayBefore tests
// the text's size first.
bool Number(const std::string& s, size_t at, size_t length, int& out) {
    const char* first = s.data() + at;
    auto [end, ec] = std::from_chars(first, first + length, out);
    return ec == std::errc() && end == first + length;
}

}  // namespace

std::string DailyStats::DateOf(DateTime t) { return DateText(year_month_day{floor<days>(t)}); }

std::string DailyStats::DayBefore(const std::string& date) {
    int y = 0, m = 0, d = 0;
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !Number(date, 0, 4, y) || !Number(date, 5, 2, m) ||
        !Number(date, 8, 2, d))
        return {};
    const year_month_day ymd{year{y}, month{unsigned(m)}, day{unsigned(d)}};
    // Turns away well-formed text that names no real day, such as 30 February.
    if (!ymd.ok()) return {};
    // Going through sys_days carries over months and years: 1 March of a leap year gives 29
    // February.
    return DateText(year_month_day{sys_days{ymd} - days{1}});
}

void DailyStats::NoteStarted(const std::string& date) {
    if (Prefs::GetString(LAST_PLAYED) == date) return;
    Prefs::Transaction([&] {
        Prefs::SetString(LAST_PLAYED, date);
        Prefs::SetInt(PLAYED, Played() + 1);
    });
}

bool DailyStats::RecordWin(const std::string& date, int moves, int best, const std::string& marks) {
    if (IsWon(date)) return false;
    Prefs::Transaction([&] {
        // Must be read before LAST_WON is overwritten below. With a streak of 3 last won on the
        // 9th, a win on the 10th stores 4 and one on the 11th stores 1.
        const bool inARow = Prefs::GetString(LAST_WON) == DayBefore(date);
        const int streak = inARow ? Prefs::GetInt(STREAK, 0) + 1 : 1;
        Prefs::SetInt(STREAK, streak);
        Prefs::SetInt(BEST_STREAK, std::max(BestStreak(), streak));
        Prefs::SetInt(WON, Won() + 1);
        if (moves <= best) Prefs::SetInt(PERFECT, Perfect() + 1);
        MovesChart::Add(MovesChart::DAILY, moves - best);
        Prefs::SetString(LAST_WON, date);
        Prefs::SetInt(LAST_MOVES, moves);
        Prefs::SetInt(LAST_BEST, best);
        Prefs::SetString(LAST_MARKS, marks);
        // A day won before it was counted as started (a store from an older run) still counts.
        if (Prefs::GetString(LAST_PLAYED) != date) {
            Prefs::SetString(LAST_PLAYED, date);
            Prefs::SetInt(PLAYED, Played() + 1);
        }
    });
    return true;
}

bool DailyStats::IsWon(const std::string& date) { return !date.empty() && Prefs::GetString(LAST_WON) == date; }

int DailyStats::Played() { return std::max(0, Prefs::GetInt(PLAYED, 0)); }
int DailyStats::Won() { return std::max(0, Prefs::GetInt(WON, 0)); }
int DailyStats::Perfect() { return std::max(0, Prefs::GetInt(PERFECT, 0)); }
int DailyStats::BestStreak() { return std::max(0, Prefs::GetInt(BEST_STREAK, 0)); }

int DailyStats::Streak(const std::string& today) {
    const std::string last = Prefs::GetString(LAST_WON);
    // Yesterday's win keeps the streak showing while today is still unwon; after a missed day this
    // returns 0, though the stored number stays until the next win.
    if (last.empty() || (last != today && last != DayBefore(today))) return 0;
    return std::max(0, Prefs::GetInt(STREAK, 0));
}

}  // namespace rungle

/*
 * Keeps the window's rectangle between runs as one line of four numbers and fits it to the
 * displays present now. Load yields nothing for a missing, unreadable or malformed file, and Fit
 * takes that as a request for the default size, centred on the first usable area. A saved
 * rectangle is instead shrunk or shifted into the display it belongs to.
 */
#include "platform/WindowGeometry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/Log.h"

namespace rungle {
namespace {

/// Larger than any screen arrangement; a number beyond it is damage, not a place.
constexpr long MAX_COORD = 100000;

/// Reads one optionally signed decimal number after spaces; advances `pos` past it.
std::optional<long> ReadNumber(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    size_t start = pos;
    if (pos < text.size() && text[pos] == '-') ++pos;
    size_t digits = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    // A lone minus sign has no digits and fails. Limiting the digits to six before converting
    // keeps strtol from overflowing; 999999 gets through here and is refused by the range check
    // below.
    if (pos == digits || pos - digits > 6) return std::nullopt;
    // The view needn't end in a zero byte, which strtol requires, hence the copy into a string.
    long value = std::strtol(std::string(text.substr(start, pos - start)).c_str(), nullptr, 10);
    if (value < -MAX_COORD || value > MAX_COORD) return std::nullopt;
    return value;
}

long long OverlapArea(const RectI& a, const RectI& b) {
    RectI o = a.Intersect(b);
    // Widened before multiplying: sides of 100000 give 10,000,000,000, too much for a 32-bit int.
    return (long long)o.w * o.h;
}

/// The display the window belongs on: the one holding its centre, else the one it overlaps most;
/// -1 when it is on none.
int DisplayOf(const RectI& window, const std::vector<RectI>& areas) {
    int cx = window.x + window.w / 2, cy = window.y + window.h / 2;
    // Right and bottom edges are exclusive, so with displays spanning 0 to 1920 and 1920 to 3840,
    // a centre at x = 1920 belongs to the second alone.
    for (size_t i = 0; i < areas.size(); ++i)
        if (cx >= areas[i].x && cx < areas[i].Right() && cy >= areas[i].y && cy < areas[i].Bottom()) return int(i);
    int best = -1;
    // Starting at 0 with a strict comparison means a display without overlap is never chosen, and
    // on a tie the earlier one stays.
    long long bestArea = 0;
    for (size_t i = 0; i < areas.size(); ++i)
        if (long long a = OverlapArea(window, areas[i]); a > bestArea) best = int(i), bestArea = a;
    return best;
}

/// `length` within [min(minimum, room), room].
int FitLength(int length, int minimum, int room) { return std::clamp(length, std::min(minimum, room), room); }

}  // namespace

std::optional<WindowGeometry> WindowGeometry::Parse(std::string_view text) {
    // Newline first, then carriage return, so both line endings are accepted, but only one of
    // them.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    size_t pos = 0;
    long v[4];
    for (long& n : v) {
        auto read = ReadNumber(text, pos);
        if (!read) return std::nullopt;
        n = *read;
    }
    // Leftover text, such as a fifth number or a trailing space, rejects the whole line. Positions
    // may be negative, for displays left of or above the origin, but sizes must be positive.
    if (pos != text.size() || v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return WindowGeometry{{int(v[0]), int(v[1]), int(v[2]), int(v[3])}};
}

std::string WindowGeometry::ToText() const { return Format("%d %d %d %d\n", rect.x, rect.y, rect.w, rect.h); }

WindowGeometry WindowGeometry::Fit(const std::optional<WindowGeometry>& saved, const std::vector<RectI>& usableAreas) {
    // With no display reported, a default-sized area at the origin stands in, so the steps below
    // still have room to work with.
    RectI primary = usableAreas.empty() ? RectI{0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT} : usableAreas.front();
    int display = saved ? DisplayOf(saved->rect, usableAreas) : -1;
    RectI area = display >= 0 ? usableAreas[size_t(display)] : primary;
    RectI want = display >= 0 ? saved->rect : RectI{0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT};
    RectI r;
    // Room outranks the minimum: a minimum of 800 in an area 600 wide gives 600. This also keeps
    // the clamp's lower bound from exceeding its upper one.
    r.w = FitLength(want.w, MIN_WIDTH, area.w);
    r.h = FitLength(want.h, MIN_HEIGHT, area.h);
    if (display >= 0) {
        // Needs the final size, which never exceeds the area, so the bounds stay in order. In an
        // area from 0 to 1920, a window 800 wide saved at x = 1500 moves to 1120.
        r.x = std::clamp(want.x, area.x, area.Right() - r.w);
        r.y = std::clamp(want.y, area.y, area.Bottom() - r.h);
    } else {
        r.x = area.x + (area.w - r.w) / 2;
        r.y = area.y + (area.h - r.h) / 2;
    }
    return {r};
}

std::optional<WindowGeometry> WindowGeometry::Load(const std::string& dataFolder) {
    std::string path = Files::Join(dataFolder, FILE_NAME);
    // A missing file is normal and passes silently; only text that fails to parse is logged here.
    if (!Files::Exists(path)) return std::nullopt;
    auto text = Files::ReadAll(path);
    if (!text) return std::nullopt;
    auto geometry = Parse(*text);
    if (!geometry)
        Log::Error(Format("window: ignoring the saved window geometry in %s (not \"x y width height\"); "
                         "opening at the default size", path.c_str()));
    return geometry;
}

bool WindowGeometry::Save(const std::string& dataFolder) const {
    return Files::WriteAtomic(Files::Join(dataFolder, FILE_NAME), ToText());
}

}  // namespace rungle

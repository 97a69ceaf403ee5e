#pragma once
// WindowGeometry: the desktop window's size and place, kept between runs in a small text file in
// the data folder ("window.txt", one line "x y width height" in window points). Reads and writes
// that line, refusing anything damaged, and fits a remembered geometry onto the displays there
// are now, so a window saved on a monitor that has gone still opens where it can be seen.
// Knows nothing of SDL: the backend passes the displays' usable areas in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Geometry.h"

namespace rungle {

struct WindowGeometry {
    /// The smallest window: at 360 points wide the smallest text of the phone layout (34 canvas
    /// units) is still 11 px tall, and the keyboard's keys stay about 30 px wide.
    static constexpr int MIN_WIDTH = 360;
    static constexpr int MIN_HEIGHT = 640;
    /// The first window: a 9:16 phone at half the reference canvas.
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr const char* FILE_NAME = "window.txt";

    RectI rect;  ///< position of the top-left corner and size, window points

    /// "x y width height" with an optional line end; nullopt for anything else (missing or
    /// extra numbers, a size of zero or less, values beyond any screen).
    static std::optional<WindowGeometry> Parse(std::string_view text);
    /// The line Parse reads.
    std::string ToText() const;

    /// Where the window opens: the saved geometry moved and shrunk onto the display its centre
    /// (or most of it) is on, no smaller than the minimum unless the display is; without a saved
    /// one, or when it is on no display now, the default size centred on the first display.
    /// `usableAreas` are the displays' areas without panels, the first being the primary.
    static WindowGeometry Fit(const std::optional<WindowGeometry>& saved, const std::vector<RectI>& usableAreas);

    /// The geometry saved in the data folder; a damaged file is logged and ignored.
    static std::optional<WindowGeometry> Load(const std::string& dataFolder);
    /// Replaces the saved geometry; false (logged by Files) when it cannot be written.
    bool Save(const std::string& dataFolder) const;
};

}  // namespace rungle

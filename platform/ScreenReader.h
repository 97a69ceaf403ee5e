#pragma once
// ScreenReader: what the game says to a screen reader — a refused word's warning, an accepted
// word, the win. Every line goes to the log ("announce: ..."); where the platform has a reader
// (the web page's hidden live region) it also goes there. Knows nothing of the game.
#include <functional>
#include <string>

namespace rungle {

class ScreenReader {
public:
    /// Says `text`; the same text twice is said twice.
    static void Announce(const std::string& text);
    /// Where the text goes besides the log; null for the log only.
    static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace rungle

#pragma once
// Monkey: plays the game at random through the headless driver — taps anywhere on the canvas,
// more often on the buttons there are, letter keys, Enter, Backspace, Escape, Space, the focus
// keys (Tab, Shift+Tab, the arrows), a few frames of waiting, now and then a restart — and,
// every so often, types a shortest chain to the end word so that wins and the win screen are
// reached too. Every action is a driver command line, so a
// run is repeated exactly by its seed, and can be written out as a driver script to replay.
// Knows the game only to read it: the puzzle's words and which panels are shown.
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace rungle {

class Driver;
class HintSearch;

class Monkey {
public:
    struct Figures {
        long actions = 0, taps = 0, buttonTaps = 0, keys = 0, waits = 0, restarts = 0;
        long solvedWords = 0, wins = 0;
        std::set<std::string> screens;  ///< panels seen shown
    };

    /// `script`, when given, receives every command sent, as a driver script.
    Monkey(Driver& driver, uint32_t seed, std::ostream* script);
    ~Monkey();

    /// Runs actions until `count` have been sent; false when the driver refused one (a malformed
    /// line or a failed command: the monkey's own fault, reported on stderr).
    bool Run(long count);
    const Figures& figures() const { return figures_; }

private:
    void Act();
    void TapSomething();
    void PressKey();
    /// Types the next word of a shortest chain to the end word, when a level is being played.
    bool TypeNextWord();
    bool Send(const std::string& line);
    void Look();

    Driver& driver_;
    std::mt19937 random_;
    std::ostream* script_;
    Figures figures_;
    std::unique_ptr<HintSearch> search_;
    /// Words still to type in the current solving run; 0 when not solving.
    int solving_ = 0;
    bool winShown_ = false;
    bool failed_ = false;
};

}  // namespace rungle

#pragma once
// StderrToLog: while it lives, whatever libraries write straight to the process's stderr (the
// sound system's "ALSA lib ... cannot find card" chatter when there is no sound card) goes into a
// temporary file instead; when it ends, stderr is back and each captured line is logged as
// information, so it lands in rungle.log and not on the player's terminal. Use it around one
// short call; the game's own log lines written meanwhile are captured too, so log none that the
// terminal must show.
#include <cstdio>
#include <string>

namespace rungle {

class StderrToLog {
public:
    explicit StderrToLog(std::string tag);
    ~StderrToLog();
    StderrToLog(const StderrToLog&) = delete;
    StderrToLog& operator=(const StderrToLog&) = delete;

private:
    std::string tag_;
    FILE* capture_ = nullptr;
    int savedFd_ = -1;
};

}  // namespace rungle

/*
 * A savedFd_ of 0 or more means stderr is redirected; the destructor restores it before logging,
 * so the replayed lines do not land in the capture again.
 */
#include "platform/backends/sdl/StderrToLog.h"

#include <unistd.h>

#include "platform/Log.h"

namespace rungle {

StderrToLog::StderrToLog(std::string tag) : tag_(std::move(tag)) {
    std::fflush(stderr);
    capture_ = std::tmpfile();
    savedFd_ = capture_ ? dup(STDERR_FILENO) : -1;
    if (savedFd_ < 0 || dup2(fileno(capture_), STDERR_FILENO) < 0) {
        // Nothing redirected: the chatter reaches the terminal, the game runs the same.
        if (savedFd_ >= 0) close(savedFd_);
        savedFd_ = -1;
    }
}

StderrToLog::~StderrToLog() {
    if (savedFd_ >= 0) {
        std::fflush(stderr);
        dup2(savedFd_, STDERR_FILENO);
        close(savedFd_);
        // The descriptors share one file position, left at the end by the writes.
        std::rewind(capture_);
        // Longer lines are split: 1000 characters become entries of 511 and 489.
        char line[512];
        while (std::fgets(line, sizeof line, capture_)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            if (!text.empty()) Log::Info(tag_ + ": " + text);
        }
    }
    if (capture_) std::fclose(capture_);
}

}  // namespace rungle

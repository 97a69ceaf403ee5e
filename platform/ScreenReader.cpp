/*
 * Logs each announcement first, then hands it to a single process-wide sink if one is set; a null
 * sink leaves only the log.
 */
#include "platform/ScreenReader.h"

#include "platform/Log.h"

namespace rungle {
namespace {

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

}  // namespace

void ScreenReader::Announce(const std::string& text) {
    Log::Info("announce: " + text);
    if (Sink()) Sink()(text);
}

void ScreenReader::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace rungle

#pragma once
// AnalyticsReport: reads the analytics database back — the stored events for tests and the
// `rungle --analytics` listing of recent events with a summary (events per name, levels started
// and won, advertisement revenue). Opens the database read-only. Knows nothing of the game.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rungle {

struct StoredEvent {
    long long id = 0;
    std::string kind, name;
    std::string paramsJson;  ///< [{"name":..,"type":"text"|"int"|"double","value":..}]
    int session = 0;
    double gameSec = 0;
    long long unixMs = 0;
};

class AnalyticsReport {
public:
    /// Every stored event in order; nullopt (logged) when the database cannot be read.
    static std::optional<std::vector<StoredEvent>> ReadAll(const std::string& path);
    /// Prints the last `recent` events and the summary; returns the process exit code.
    static int Print(const std::string& path, std::ostream& out, int recent = 30);
};

}  // namespace rungle

#pragma once
// Dns: host-name resolution to IPv4 addresses, blocking. Knows nothing of what the address is for.
#include <optional>
#include <string>
#include <vector>

namespace rungle {

struct Dns {
    /// Every IPv4 address of `host` in the resolver's order ("127.0.0.1" resolves to itself);
    /// empty, with a log line, when the name does not resolve.
    static std::vector<std::string> ResolveIPv4(const std::string& host);
    static std::optional<std::string> FirstIPv4(const std::string& host);
};

}  // namespace rungle

/*
 * Asks the system resolver for IPv4 addresses and writes each as dotted text; a failed lookup ends
 * as an empty list, which FirstIPv4 turns into nullopt.
 */
#include "platform/net/Dns.h"

#include <arpa/inet.h>
#include <netdb.h>

#include "platform/Log.h"

namespace rungle {

std::vector<std::string> Dns::ResolveIPv4(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // With no socket type given, the resolver may list the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
    std::vector<std::string> out;
    if (rc != 0) {
        Log::Error(Format("net: cannot resolve '%s' (%s)", host.c_str(), gai_strerror(rc)));
        return out;
    }
    for (addrinfo* a = list; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        // The cast holds because the hints admit AF_INET results alone.
        auto* sin = reinterpret_cast<sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) out.push_back(text);
    }
    freeaddrinfo(list);
    return out;
}

std::optional<std::string> Dns::FirstIPv4(const std::string& host) {
    auto all = ResolveIPv4(host);
    if (all.empty()) return std::nullopt;
    return all.front();
}

}  // namespace rungle

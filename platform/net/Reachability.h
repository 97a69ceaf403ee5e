#pragma once
// Reachability: whether the operating system has a way out — an IPv4 default route on an
// interface that is up (read from /proc/net/route), or, where that file is missing, any
// non-loopback interface that is up with an address. Says nothing of whether anything answers.
namespace rungle {

struct Reachability {
    static bool IsReachable();
};

}  // namespace rungle

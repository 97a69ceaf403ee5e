/*
 * Decides from the kernel's IPv4 route table, or from the interface list when that table cannot be
 * opened, whether there is a way out; no packet is sent.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <sstream>
#include <string>

namespace rungle {
namespace {

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // ifa_addr is null for an entry without an address, which does not count.
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

}  // namespace

bool Reachability::IsReachable() {
    std::ifstream routes("/proc/net/route");
    if (!routes) return AnyInterfaceUp();
    std::string line;
    std::getline(routes, line);  // the column names
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway;
        unsigned flags = 0;
        // The fourth column holds the flags in hexadecimal: "0003" has the up bit 0x1 set. A line
        // cut short leaves no such bit and is passed over.
        fields >> iface >> destination >> gateway >> std::hex >> flags;
        const unsigned kRouteUp = 0x1;
        // An all-zero destination marks the default route.
        if (destination == "00000000" && (flags & kRouteUp)) return true;
    }
    return false;
}

}  // namespace rungle

#pragma once
// NetSettings: the network endpoints the game talks to, each a setting with a public default.
// A value comes from the scene value of that name (--set netPageA=http://127.0.0.1:8080/), then the
// environment variable RUNGLE_<NAME> in upper case (RUNGLE_NETPAGEA), then the default. Tests point
// every one of them at servers on 127.0.0.1. See docs/network.md. Knows nothing of what is asked.
#include <string>

namespace rungle {

struct NetSettings {
    /// The setting `name`, or `fallback` when neither a scene value nor the environment gives it.
    static std::string Get(const std::string& name, const std::string& fallback);
    static int GetInt(const std::string& name, int fallback);

    static std::string Host(int index);    ///< netHost1..3: resolver addresses pinged by the best-host search
    static std::string PageA();            ///< netPageA: a web page over plain HTTP
    static std::string PageB();            ///< netPageB: a web page over HTTPS
    static std::string TimeApi();          ///< netTimeApi: the current UTC time as JSON
    static std::string NtpServer();        ///< netNtpServer: host name of an NTP server
    static int NtpPort();                  ///< netNtpPort: 123
    static std::string DateServer();       ///< netDateServer: a web server whose answers carry a Date header
    static int PingTcpPort();              ///< netPingTcpPort: 53, where the ping connects when ICMP is not allowed
    static int HttpTimeoutSec();           ///< netHttpTimeoutSec: 30, the platform's own request time-out
};

}  // namespace rungle

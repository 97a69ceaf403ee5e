// Ping and Reachability in a page. A page can send no ICMP and open no raw connection, so a ping
// times one small GET of the probe address (netProbeUrl, "probe" beside the page by default; the
// service worker sends it to the network, never to its cache). Reachability is the browser's
// navigator.onLine. The pinged host's address is only named in the log.
#include "platform/Log.h"
#include "platform/backends/web/WebFetch.h"
#include "platform/backends/web/WebJs.h"
#include "platform/net/NetSettings.h"
#include "platform/net/Ping.h"
#include "platform/net/Reachability.h"

namespace rungle {

Ping::Ping(std::string address, float timeoutSec) : address_(std::move(address)) {
    static bool told = false;
    if (!told) {
        Log::Info("net: a page cannot ping " + address_ + "; timing a GET of the probe address instead");
        told = true;
    }
    // The browser knows the way out is down: no answer, and no failed request to show.
    if (!rungle_online()) {
        done_ = true;
        return;
    }
    double startMs = rungle_now_ms();
    std::string url = NetSettings::Get("netProbeUrl", "probe");
    // The destructor stops the fetch, so the answer never reaches a ping that is gone.
    web::Fetch(this, url, nullptr, timeoutSec, {}, [this, startMs](web::FetchResult r) {
        // Any answer, even an error status, means the way out works; no answer means it does not.
        if (r.status > 0) timeMs_ = int(rungle_now_ms() - startMs);
        done_ = true;
    });
}

Ping::~Ping() { web::AbortFetchesOf(this); }

void Ping::Run(float) {}

bool Reachability::IsReachable() { return rungle_online() != 0; }

}  // namespace rungle

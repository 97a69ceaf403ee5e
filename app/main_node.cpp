// rungle_node: the headless driver built for node, so the end-to-end scripts run on the web
// build's code — its storage, fetch and worker stand-ins — against the real file system. Same
// options as `rungle --headless` (see docs/driver.md).
#include "app/CommandLine.h"
#include "platform/Log.h"

using namespace rungle;

int main(int argc, char** argv) {
    CommandLine cl;
    if (!Parse(argc, argv, cl)) return 2;
    Log::SetEcho(!cl.quiet);
    if (cl.listNotifications) return ListNotifications(cl);
    if (!cl.headless) {
        std::fprintf(stderr, "rungle_node: only the headless driver runs under node (add --headless)\n");
        return 2;
    }
    return RunHeadless(cl);
}

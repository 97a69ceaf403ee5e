#include "platform/Log.h"

int main() {
    rungle::Log::Info("rungle: starting");
    return 0;
}

// A delivered remote configuration body: a set of text values, or nothing with a line.
#include "platform/services/RemoteConfigService.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    (void)RemoteConfigService::ParseValues(std::string(fuzz::Text(data, size)));
    return 0;
}

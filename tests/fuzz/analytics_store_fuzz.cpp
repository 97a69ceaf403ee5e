// The analytics store: the bytes as analytics.db, read back as `rungle --analytics` does — the
// events and their parameters, stored as JSON text and summed for the report.
#include <sstream>

#include "platform/services/AnalyticsReport.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    const std::string path = fuzz::WriteScratch("analytics.db", fuzz::Text(data, size));
    std::ostringstream out;
    (void)AnalyticsReport::Print(path, out, 5);
    return 0;
}

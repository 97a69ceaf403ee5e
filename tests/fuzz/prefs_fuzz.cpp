// The preference store: the bytes as prefs.db, opened through the game's store (a damaged file
// is moved aside and a fresh store takes over), then read, written and closed.
#include "platform/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    const std::string path = fuzz::WriteScratch("prefs.db", fuzz::Text(data, size));
    if (Prefs::Open(path)) {
        (void)Prefs::GetInt("LEVEL_Rungle", 1);
        (void)Prefs::GetString("Theme");
        Prefs::SetInt("CountGameOpen", Prefs::GetInt("CountGameOpen") + 1);
        Prefs::Close();
    }
    return 0;
}

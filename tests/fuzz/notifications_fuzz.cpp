// The notification store: the bytes as notifications.json in the data folder, read back by
// every query the game makes and rewritten by a delivery.
#include "platform/Files.h"
#include "platform/notify/Notifications.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    fuzz::WriteScratch("notifications.json", fuzz::Text(data, size));
    Files::SetDataFolder(fuzz::Scratch());
    Notifications::ResetRun();
    (void)Notifications::Scheduled();
    (void)Notifications::Displayed();
    (void)Notifications::Channels();
    (void)Notifications::LastOpened();
    (void)Notifications::DeliverDue(4102444800);  // 2100: everything scheduled is due
    return 0;
}

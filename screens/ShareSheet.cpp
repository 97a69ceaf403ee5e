#include "screens/ShareSheet.h"

#include "platform/Log.h"
#include "platform/Sharing.h"

namespace rungle {

bool ShareSheet::Share(const std::string& text) {
    // Logged when the outcome is known, which for a share sheet is after the player chose.
    return Sharing::Share(text, [](const std::string& result, const std::string& target) {
        Log::Info("Share result: " + result + ", selected app: " + target);
    });
}

}  // namespace rungle

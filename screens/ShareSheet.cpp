#include "screens/ShareSheet.h"

#include "platform/Clipboard.h"
#include "platform/Log.h"

namespace rungle {

bool ShareSheet::Share(const std::string& text) {
    const bool handed = Clipboard::SetText(text);
    Log::Info(std::string("Share result: ") + (handed ? "Completed" : "Failed") + ", selected app: clipboard");
    return handed;
}

}  // namespace rungle

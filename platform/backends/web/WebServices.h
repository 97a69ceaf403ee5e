#pragma once
// WebServices: puts the page behind the engine's service fronts before the game boots — files of
// the data folder kept in the page's storage, share through the Web Share API (the clipboard
// where there is none), addresses opened in a new tab, notifications through the Notification
// API once the player allowed them, and vibration where the device has it.
#include <string>

namespace rungle {

/// Writes the data folder's files kept in storage back into `dataFolder` (the page's memory file
/// system starts empty at every load) and keeps every later save of a file there.
void RestoreAndKeepDataFiles(const std::string& dataFolder);
void InstallWebServices();

}  // namespace rungle

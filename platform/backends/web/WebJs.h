#pragma once
// WebJs: the functions of rungle_web.js (the browser side of the web backend) as C++ sees them,
// and the rungle_web_* entry points the browser calls back. Only files of this folder include it.
#include <string>
#include <vector>

extern "C" {
// Storage that outlives the tab: localStorage in a page, a JSON file under node.
void rungle_store_open(const char* nodeFile);
int rungle_store_get(const char* key, char** bytesOut);  ///< length, or -1 when missing; free() it
int rungle_store_set(const char* key, const char* bytes, int length);  ///< 0 when refused (quota)
void rungle_store_remove(const char* key);
int rungle_store_keys(const char* prefix, char** listOut);  ///< keys joined by '\n'; free() it
int rungle_store_persistent();  ///< 0 when the browser blocks storage and values live in memory

int rungle_fetch_start(const char* url, const char* body, int bodyLength, double timeoutSec);
void rungle_fetch_abort(int id);

int rungle_online();
int rungle_open_url(const char* url);
/// 1 when the share sheet or the clipboard took the text; the page answers later through
/// rungle_web_share_done(id, ...).
int rungle_share_text(const char* text, int id);
int rungle_vibrate(int ms);
int rungle_notify(const char* title, const char* body);
double rungle_now_ms();

int rungle_audio_start(int rate);
void rungle_audio_suspend(int suspend);
}

namespace rungle::web {

/// A value of the store, or nullopt-like empty with `found` false.
struct StoreValue {
    bool found = false;
    std::string bytes;
};
StoreValue StoreGet(const std::string& key);
bool StoreSet(const std::string& key, const std::string& bytes);
void StoreRemove(const std::string& key);
/// Every key that starts with `prefix`, sorted.
std::vector<std::string> StoreKeys(const std::string& prefix);

}  // namespace rungle::web

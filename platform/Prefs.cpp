#include "platform/Prefs.h"

#include "platform/PrefsBackend.h"

namespace rungle {
namespace {

std::map<std::string, Prefs::Value>& Values() {
    static std::map<std::string, Prefs::Value> values;
    return values;
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    Close();
    return PrefsBackend::Open(path, Values());
}

void Prefs::Close() {
    PrefsBackend::Close();
    Values().clear();
}

bool Prefs::IsOpen() { return PrefsBackend::IsOpen(); }
std::int32_t Prefs::GetInt(const std::string& key, std::int32_t fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void Prefs::SetInt(const std::string& key, std::int32_t value) { Write(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Write(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool Prefs::HasKey(const std::string& key) { return Values().count(key) > 0; }

void Prefs::Write(const std::string& key, Value value) {
    Values()[key] = value;
    PrefsBackend::Write(key, value);
}

void Prefs::DeleteKey(const std::string& key) {
    Values().erase(key);
    PrefsBackend::Delete(key);
}

void Prefs::DeleteAll() {
    Values().clear();
    PrefsBackend::DeleteAll();
}

const std::map<std::string, Prefs::Value>& Prefs::All() { return Values(); }

}  // namespace rungle

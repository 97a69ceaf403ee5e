#include "services/FireBaseManager.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { FireBaseManager::Instance = nullptr; });
    return true;
}();

}  // namespace

void FireBaseManager::Awake() {
    if (!Instance) Instance = this;
}

void FireBaseManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FireBaseManager::LogEvent(const std::string& eventName) { Log::Info("LOG " + eventName); }

void FireBaseManager::LogLevelEnd(int level, GameMode mode) {
    Log::Info("LOG level_end " + std::to_string(level) + " " + GameModeName(mode));
}

std::string FireBaseManager::WithLevel(const std::string& prefix, int level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    return prefix + digits;
}

}  // namespace rungle

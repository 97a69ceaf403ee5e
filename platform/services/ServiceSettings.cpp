/*
 * Looks a setting up as text and converts it to a number or a flag. Number and Flag both read
 * through Text, so the order of sources is decided there alone.
 */
#include "platform/services/ServiceSettings.h"

#include <cmath>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/Log.h"

namespace rungle {

std::string ServiceSettings::Text(const std::string& name, const char* envName, const std::string& fallback) {
    std::string v = Application::SceneValue(name);
    // An empty scene value counts as not given, so it cannot blank out an environment variable.
    if (!v.empty()) return v;
    if (envName) {
        if (const char* env = std::getenv(envName); env && *env) return env;
    }
    return fallback;
}

double ServiceSettings::Number(const std::string& name, const char* envName, double fallback) {
    std::string v = Text(name, envName);
    if (v.empty()) return fallback;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // The whole text must be the number: "2.5" passes, while "5s" stops at the s and gives the
    // fallback.
    if (end == v.c_str() || *end != '\0') {
        Log::Error(Format("services: setting %s = \"%s\" is no number; using %g", name.c_str(), v.c_str(), fallback));
        return fallback;
    }
    // A delay, a rate or a count of seconds that is NaN or endless would stall or never end.
    if (!std::isfinite(d)) {
        Log::Error(Format("services: setting %s = \"%s\" is not a finite number; using %g", name.c_str(), v.c_str(), fallback));
        return fallback;
    }
    return d;
}

bool ServiceSettings::Flag(const std::string& name, const char* envName, bool fallback) {
    std::string v = Text(name, envName);
    // Matching is exact and case-sensitive: "True" gives the fallback, with no log line.
    if (v == "1" || v == "true" || v == "on" || v == "yes") return true;
    if (v == "0" || v == "false" || v == "off" || v == "no") return false;
    return fallback;
}

}  // namespace rungle

#pragma once
// ServiceSettings: where the local outside services read their settings — a scene value given
// with --set NAME=VALUE first, then an environment variable, then the caller's default. The
// table of names lives in docs/services.md. Knows nothing of what a setting means.
#include <string>

namespace rungle {

class ServiceSettings {
public:
    /// The scene value `name`, else the environment variable `envName`, else `fallback`.
    static std::string Text(const std::string& name, const char* envName, const std::string& fallback = "");
    /// The same read as a number; `fallback` (with an error line) when the text is no number.
    static double Number(const std::string& name, const char* envName, double fallback);
    /// "1", "true", "on", "yes" are true; "0", "false", "off", "no" false; anything else `fallback`.
    static bool Flag(const std::string& name, const char* envName, bool fallback);
};

}  // namespace rungle

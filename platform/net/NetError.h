#pragma once
// NetError: what the blocking network readers throw — a failed resolution, a time-out, a short or
// malformed answer. The message says which.
#include <stdexcept>
#include <string>

namespace rungle {

struct NetError : std::runtime_error {
    explicit NetError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rungle

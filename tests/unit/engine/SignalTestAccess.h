#pragma once
// Lets a test fire a class-level signal as its owner would, to check a listener on its own.
#include <utility>

#include "platform/Signal.h"

namespace rungle {

struct SignalTestAccess {
    template <typename Owner, typename... Args, typename... Values>
    static void Invoke(Signal<Owner, Args...>& signal, Values&&... values) {
        signal.Invoke(std::forward<Values>(values)...);
    }
};

}  // namespace rungle

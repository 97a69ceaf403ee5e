#include "platform/Signal.h"

#include <algorithm>
#include <vector>

namespace rungle {
namespace {

// Signals are class-level: made before main and gone after it, always on the main thread.
std::vector<SignalBase*>& All() {
    static std::vector<SignalBase*> all;
    return all;
}

}  // namespace

SignalBase::SignalBase() { All().push_back(this); }

SignalBase::~SignalBase() { std::erase(All(), this); }

void SignalBase::ClearAll() {
    for (SignalBase* signal : All()) signal->ClearListeners();
}

}  // namespace rungle

#include "platform/InstanceSlots.h"

#include <algorithm>
#include <vector>

namespace rungle {
namespace {

/// One recorded class-level pointer, with the two typed functions that read and empty it.
struct Slot {
    void* address;
    InstanceSlots::ReadFn read;
    InstanceSlots::ClearFn clear;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

}  // namespace

void InstanceSlots::Record(void* slot, ReadFn read, ClearFn clear) {
    auto& slots = Slots();
    auto same = [slot](const Slot& s) { return s.address == slot; };
    if (std::none_of(slots.begin(), slots.end(), same)) slots.push_back({slot, read, clear});
}

void InstanceSlots::Forget(const Component& component) {
    for (const Slot& s : Slots())
        if (s.read(s.address) == &component) s.clear(s.address);
}

void InstanceSlots::Reset() {
    for (const Slot& s : Slots()) s.clear(s.address);
    Slots().clear();
}

}  // namespace rungle

#pragma once
// InstanceSlots: the engine's record of class-level `Instance` pointers. A manager takes its slot
// with RegisterInstance, by its own rule of when (the first one awake, the one shown last...);
// from then on the engine nulls the slot when the component it points at is destroyed or freed,
// and nulls every slot when it shuts down, so a restart in the same process finds them empty.
// Knows nothing of which classes are singletons or why.
#include <type_traits>

namespace rungle {

class Component;

class InstanceSlots {
public:
    /// Reads a slot as the component it points at (null when empty).
    using ReadFn = const Component* (*)(void* slot);
    /// Empties a slot.
    using ClearFn = void (*)(void* slot);

    /// Adds a slot to the record; a slot already recorded is kept once. Use RegisterInstance.
    static void Record(void* slot, ReadFn read, ClearFn clear);
    /// Nulls every recorded slot that points at `component`. The engine calls it as the component
    /// is destroyed, after its OnDestroy, so OnDestroy can still tell whether it was the Instance;
    /// and again as its object is freed, for objects that never went through destruction.
    static void Forget(const Component& component);
    /// Nulls every recorded slot and forgets them all; called when the engine shuts down.
    static void Reset();
};

/// Points a class-level Instance at `self`; the engine clears it when `self` is destroyed or the
/// engine shuts down. Whether to take an occupied slot is the caller's rule:
///   void EffectManager::Awake() { if (!Instance) RegisterInstance(Instance, this); }
template <typename T>
void RegisterInstance(T*& slot, T* self) {
    static_assert(std::is_base_of_v<Component, T>, "RegisterInstance takes a component's Instance");
    slot = self;
    InstanceSlots::Record(
        &slot, [](void* s) -> const Component* { return *static_cast<T**>(s); },
        [](void* s) { *static_cast<T**>(s) = nullptr; });
}

}  // namespace rungle

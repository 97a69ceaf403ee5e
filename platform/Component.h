#pragma once
// Component: the base of every behaviour on a scene object. The engine calls the hooks in the
// classic order — Awake once when the object is first active in the hierarchy, OnEnable/OnDisable
// on each activation change, Start once before the first Update, Update every frame, FixedUpdate
// every fixed step, OnDestroy once. The engine does its own bookkeeping before each hook, so an
// override never calls the base class. Knows nothing of rendering or of the game.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "platform/Sequence.h"

namespace rungle {

class GameObject;

/// The memo behind ComponentCast: a dense index per class, and per pair of classes (a
/// component's own class, a class asked for) where the asked-for part sits inside the component.
/// Main thread only, like the scene tree.
class ComponentTypes {
public:
    static constexpr int32_t UNKNOWN = INT32_MIN;
    static constexpr int32_t NOT_A = INT32_MIN + 1;
    static int32_t IndexOf(const std::type_info& type);
    /// The byte offset of the `asked` part in a component of class `own`, UNKNOWN or NOT_A.
    static int32_t& Offset(int32_t own, int32_t asked);
};

class Component {
public:
    Component() = default;
    /// Copies carry the subclass's fields but none of the engine's bookkeeping.
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    const std::string& name() const;
    /// The class name without namespace, for the log and the driver's dump.
    std::string ClassName() const;
    /// True while the object is active in the hierarchy and not being destroyed.
    bool isActiveAndEnabled() const;
    /// A small number naming this component's class, handed out on first use; for ComponentCast.
    int32_t TypeIndex() const {
        if (typeIndex_ < 0) typeIndex_ = ComponentTypes::IndexOf(typeid(*this));
        return typeIndex_;
    }

    /// Starts a timed sequence owned by this component: it runs at once up to its first wait, and
    /// stops when the component is hidden or destroyed.
    SequenceHandle StartCoroutine(Sequence sequence);
    void StopCoroutine(SequenceHandle handle);
    void StopAllCoroutines();

    /// A deep copy for cloning an object; null when the class cannot be copied.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    /// Extra fields for the driver's JSON dump (a label's text, a button's pressable switch...).
    virtual void Describe(nlohmann::json& out) const;
    /// Called on clones after the whole subtree is copied: `map` turns an original object of the
    /// copied subtree into its copy, so references inside the subtree can be pointed at the copy.
    virtual void RemapReferences(const class CloneMap& map) { (void)map; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class GameObject;
    friend class Engine;
    mutable int32_t typeIndex_ = -1;
    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

/// The component as a T (a class or an interface it derives from), or null: the answer of
/// dynamic_cast, worked out once per pair of classes, so finding components in the frame's hot
/// paths costs no walk of the class hierarchy and no comparison of type names.
template <typename T>
T* ComponentCast(Component* component) {
    using Asked = std::remove_cv_t<T>;
    static const int32_t asked = ComponentTypes::IndexOf(typeid(Asked));
    if (!component) return nullptr;
    int32_t& offset = ComponentTypes::Offset(component->TypeIndex(), asked);
    if (offset == ComponentTypes::UNKNOWN) {
        T* part = dynamic_cast<T*>(component);
        offset = part ? int32_t(reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(component))
                      : ComponentTypes::NOT_A;
    }
    if (offset == ComponentTypes::NOT_A) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

/// Derive game classes from this: it supplies the copy used by cloning.
///   class WordRow : public ComponentOf<WordRow> { ... };
template <typename Derived>
class ComponentOf : public Component {
public:
    std::unique_ptr<Component> CloneComponent() const override {
        if constexpr (std::is_copy_constructible_v<Derived>)
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        else
            return nullptr;
    }
};

}  // namespace rungle

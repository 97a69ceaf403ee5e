#pragma once
// ObjectRef: a reference to a scene object that may be freed meanwhile — by its own Destroy, or
// with its whole scene. Get() answers null once the object is gone, so a component can keep an
// object it made instead of looking it up by name every frame. Knows nothing of scenes.
#include <memory>

namespace rungle {

class GameObject;

class ObjectRef {
public:
    ObjectRef() = default;

    /// The object, or null when the reference is empty or the object has been freed.
    GameObject* Get() const { return alive_.expired() ? nullptr : object_; }

private:
    friend class GameObject;
    ObjectRef(GameObject* object, std::weak_ptr<const void> alive) : object_(object), alive_(std::move(alive)) {}

    GameObject* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace rungle

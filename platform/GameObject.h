#pragma once
// GameObject: a named node of the scene tree. It owns its children and its components, has its
// own active flag and is active in the hierarchy when it and every ancestor are active. Finding
// components by type looks on the object, down its children or up its parents.
// Lifecycle calls are made by the Engine; this class keeps the tree and asks the engine to run
// the hooks when activation changes. Destroy takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace rungle {

class Scene;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Shows or hides the object; OnEnable/OnDisable run at once on the subtree whose
    /// hierarchy state changes.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    size_t childCount() const { return children_.size(); }

    /// Creates a child at the end of the children list.
    GameObject& AddChild(std::string name);
    /// Moves this object under another parent (keeps its components and state).
    void SetParent(GameObject& newParent);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// Depth-first, this object first. Inactive objects are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then each ancestor.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Finds a descendant by a relative path of names, "Board/Row 3/Letter 0".
    GameObject* Find(std::string_view path) const;
    /// The first descendant (depth-first) with this name, or null.
    GameObject* FindDeep(std::string_view name) const;
    /// Names from the scene's top object down to this one, joined by '/'.
    std::string Path() const;
    /// A reference that turns null when this object is freed.
    ObjectRef Ref();

    /// Deep copy of `original` (subtree and components) as the last child of `parent`. The copy
    /// keeps the original's active flags; references between objects of the copied subtree are
    /// pointed at the copies through Component::RemapReferences.
    static GameObject& Clone(const GameObject& original, GameObject& parent);
    /// Marks the object for destruction at the end of the frame; OnDisable and OnDestroy run then.
    static void Destroy(GameObject& object);
    bool isDestroyed() const { return destroyRequested_; }

    /// Keeps this top-level object alive when the scene is replaced.
    void DontDestroyOnLoad();

private:
    friend class Engine;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    std::unique_ptr<GameObject> Detach();

    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    Scene* sceneOwner_ = nullptr;  ///< set on a scene's root only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// Made on the first Ref(); its end with the object is what expires the references.
    std::shared_ptr<const void> aliveToken_;
};

/// Original → copy, for the objects and components of one Clone call.
class CloneMap {
public:
    GameObject* Map(GameObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? original : it->second;
    }
    template <typename T>
    T* MapComponent(T* originalComponent) const {
        auto it = components_.find(static_cast<const Component*>(originalComponent));
        return it == components_.end() ? originalComponent : dynamic_cast<T*>(it->second);
    }

private:
    friend class GameObject;
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace rungle

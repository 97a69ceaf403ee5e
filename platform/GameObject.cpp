/*
 * Keeps ownership and active state in the scene tree consistent, and tells the engine when a
 * change calls for lifecycle hooks. Parents own children through unique_ptr and children point
 * back with a raw parent_, so a move takes the pointer out with Detach and then sets parent_
 * again. The tree is changed first and the engine called last, so hooks see the finished tree.
 * Without an engine the tree can still be edited, but no hooks run. Objects marked for destruction
 * stay in the tree for a while, so lookups and cloning skip them.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"

namespace rungle {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// This body runs before the members are freed, while the components can still be compared by
// address. aliveToken_ is declared last and so is released first, before the components and
// children go.
GameObject::~GameObject() {
    // Objects dropped without the engine's destroy pass (a staged scene replaced before it came
    // alive) must not leave an Instance pointing at a freed component.
    for (auto& c : components_) InstanceSlots::Forget(*c);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// Null for a detached tree, because only a scene's root carries sceneOwner_.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->sceneOwner_;
}

// Only a change of the hierarchy state reaches the engine. Under an inactive parent,
// SetActive(true) stores the flag, but activeInHierarchy() is false before and after, so no hooks
// run until the parent is activated.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    bool isActive = activeInHierarchy();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || wasActive == isActive) return;
    if (isActive)
        engine->ObjectActivated(*this);
    else
        engine->ObjectDeactivated(*this);
}

GameObject& GameObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(std::move(name)));
    children_.back()->parent_ = this;
    return *children_.back();
}

// Hands ownership to the caller: dropping the result frees this object while its own method is
// running. Null when there is no parent to take it from.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject& newParent) {
    // Starts at newParent itself, so moving an object under itself is refused too. A cycle would
    // own itself, and each walk up parent_ would never end.
    for (const GameObject* o = &newParent; o; o = o->parent_) {
        if (o == this) {
            Log::Error(Format("scene: cannot move '%s' under its own descendant '%s'", Path().c_str(),
                              newParent.Path().c_str()));
            return;
        }
    }
    bool wasActive = activeInHierarchy();
    auto self = Detach();
    if (!self) return;
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;
    bool isActive = activeInHierarchy();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    // Activation is idempotent: moving into a live scene brings a not-yet-live object alive.
    if (isActive)
        engine->ObjectActivated(*this);
    else if (wasActive)
        engine->ObjectDeactivated(*this);
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return int(i);
    return 0;
}

// The index is the place in the finished list. With A, B, C, D, moving A to 2 erases it first (B,
// C, D) and inserts at 2, giving B, C, A, D. The clamp to size - 1 is the end of the shortened
// list, so the insert stays in range.
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, int(s.size()) - 1);
    auto self = std::move(s[size_t(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(int(parent_->children_.size()) - 1);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    if (Engine* engine = Engine::CurrentOrNull()) engine->ComponentAttached(*components_.back());
}

// Takes the first child that matches each name and does not back up to try a namesake. "Board/Row
// 3" cuts at 5, steps to Board, then looks for "Row 3" there. An empty path returns this object;
// inactive objects are found as well.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        auto cut = path.find('/');
        std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part && !c->destroyRequested_) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->destroyRequested_) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    if (!parent_) return name_;  // a scene root, or a detached object
    std::string path = name_;
    // Stops before the topmost object, so its name is left out and the result can be given to Find
    // on the scene's root.
    for (const GameObject* o = parent_; o && o->parent_; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

ObjectRef GameObject::Ref() {
    if (!aliveToken_) aliveToken_ = std::make_shared<char>(0);
    return ObjectRef(this, aliveToken_);
}

GameObject& GameObject::Clone(const GameObject& original, GameObject& parent) {
    CloneMap map;
    // Build the copy detached (no engine hooks yet), then attach it and bring it alive at once.
    std::unique_ptr<GameObject> copy = std::make_unique<GameObject>(original.name_);
    // An explicit stack pairs each original with its copy. Children are popped last first, but
    // their copies were already appended in order, so sibling order is kept.
    std::vector<std::pair<const GameObject*, GameObject*>> stack{{&original, copy.get()}};
    while (!stack.empty()) {
        auto [from, to] = stack.back();
        stack.pop_back();
        map.objects_[from] = to;
        to->activeSelf_ = from->activeSelf_;
        for (auto& c : from->components_) {
            if (c->destroyed_) continue;
            auto cc = c->CloneComponent();
            if (!cc) {
                Log::Error(Format("scene: %s on '%s' cannot be copied; the clone goes without it",
                                  c->ClassName().c_str(), from->Path().c_str()));
                continue;
            }
            cc->owner_ = to;
            map.components_[c.get()] = cc.get();
            to->components_.push_back(std::move(cc));
        }
        for (auto& child : from->children_) {
            if (child->destroyRequested_) continue;
            to->children_.push_back(std::make_unique<GameObject>(child->name_));
            to->children_.back()->parent_ = to;
            stack.push_back({child.get(), to->children_.back().get()});
        }
    }
    std::vector<Component*> all;
    std::vector<GameObject*> walk{copy.get()};
    while (!walk.empty()) {
        GameObject* o = walk.back();
        walk.pop_back();
        for (auto& c : o->components_) all.push_back(c.get());
        for (auto& child : o->children_) walk.push_back(child.get());
    }
    // Needs a second pass: a component may refer to an object copied after it, so the map must be
    // complete before any reference is looked up.
    for (Component* c : all) c->RemapReferences(map);

    copy->parent_ = &parent;
    parent.children_.push_back(std::move(copy));
    GameObject& result = *parent.children_.back();
    // Under an inactive parent the copy stays dormant until an ancestor's activation reaches it.
    if (Engine* engine = Engine::CurrentOrNull(); engine && result.activeInHierarchy()) engine->ObjectActivated(result);
    return result;
}

void GameObject::Destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    if (Engine* engine = Engine::CurrentOrNull())
        engine->QueueDestroy(object);
    else
        Log::Error(Format("scene: Destroy('%s') with no engine running", object.Path().c_str()));
}

void GameObject::DontDestroyOnLoad() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    // Top-level means directly under a root: a parent, but no grandparent.
    if (parent_ && parent_->parent_) {
        Log::Error(Format("scene: DontDestroyOnLoad only works on top-level objects; '%s' is not one", Path().c_str()));
        return;
    }
    SetParent(engine->persistentScene().root());
}

}  // namespace rungle

#pragma once
// Scene: one tree of objects built by a builder function, and the SceneManager that loads scenes
// by name — at once, or asynchronously with progress and held-back activation — and replaces the
// current scene while objects marked to survive stay.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/GameObject.h"

namespace rungle {

class Scene {
public:
    explicit Scene(std::string name);
    const std::string& name() const { return name_; }
    /// A new top-level object of this scene.
    GameObject& AddObject(std::string name) { return root_->AddChild(std::move(name)); }
    /// The hidden root; its children are the scene's top-level objects.
    GameObject& root() const { return *root_; }
    /// True once the scene is active: lifecycle hooks run for its objects.
    bool isLive() const { return live_; }

private:
    friend class Engine;
    std::string name_;
    std::unique_ptr<GameObject> root_;
    bool live_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

/// The state of an asynchronous scene load.
class AsyncOperation {
public:
    /// 0 when requested, 0.9 once the scene is built (at the end of the frame that is running, or
    /// of the next one when asked between frames) and waiting,
    /// 1 when activated — in that same frame when activation is allowed.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// While false, a built scene waits at 0.9 instead of replacing the current one.
    bool allowSceneActivation = true;

private:
    friend class Engine;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace rungle

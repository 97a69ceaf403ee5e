/*
 * Moves each component through its life with four flags (awoken_, enabledCalled_, started_,
 * destroyed_), each updated before its hook runs, so a hook that calls back into the engine sees
 * the new state. Hooks run through Guard, and several walks use index loops because a hook may
 * grow the lists being walked. Frame takes one list of enabled components and uses it for Start,
 * FixedUpdate and Update. That holds only because queued destruction and scene changes wait for
 * EndOfFrame, which comes after those steps. NextFrameWait reads the same queues and flags between
 * frames, so anything left over brings the next frame at once.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/EventSystem.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/PointerTarget.h"
#include "platform/Signal.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/KeyFocus.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiActivity.h"

namespace rungle {

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(!current_ && "one engine at a time: destroy the old one before making a new one");
    current_ = this;
    // Live from the start, so a component attached to an active object here gets Awake and
    // OnEnable at once. A loaded scene becomes live only in ActivateScene.
    persistent_->live_ = true;
    Time::Reset();
    tasks_.MakeCurrent();
    input_.MakeCurrent();
    EventSystem::Reset();
    KeyFocus::Reset();
}

Engine::~Engine() {
    Shutdown();
    // Cleared after Shutdown, because the OnDisable and OnDestroy hooks that run there may still
    // call Current().
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Current() {
    assert(current_ && "no engine is running: make an Engine first");
    return *current_;
}

CallbackList<>& Engine::OnShutdown() {
    // Built on the first call, so registering during static initialization works. The list
    // outlives each engine and keeps its entries for the next one.
    static CallbackList<> list;
    return list;
}

// Calls the hook at once; `hook` is only a name for the log. The caller has already updated the
// component's flag, so a hook that throws is not retried: after a failed Awake, OnEnable still
// follows.
void Engine::Guard(Component& component, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& ex) {
        Log::Error(Format("engine: exception in %s.%s on '%s': %s", component.ClassName().c_str(), hook,
                          component.gameObject().Path().c_str(), ex.what()));
    } catch (...) {
        Log::Error(Format("engine: unknown exception in %s.%s on '%s'", component.ClassName().c_str(), hook,
                          component.gameObject().Path().c_str()));
    }
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::unique_ptr<Scene> Engine::BuildScene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error(Format("scene: no scene named '%s' is registered", name.c_str()));
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    try {
        it->second(*scene);  // not live yet: no hook runs while the builder works
    } catch (const std::exception& ex) {
        // A half-built scene would come alive with objects missing: keep the current one instead.
        Log::Error(Format("scene: building '%s' failed, the current scene stays: %s", name.c_str(), ex.what()));
        return nullptr;
    }
    return scene;
}

void Engine::LoadScene(const std::string& name) {
    // The flag is set before the end of the frame comes, so AdvanceSceneLoad builds and activates
    // the scene in a single call.
    auto op = LoadSceneAsync(name);
    op->allowSceneActivation = true;
}

// Only records the request: an unknown name is reported later, when AdvanceSceneLoad builds the
// scene. There is one slot, so a newer request drops the older one together with any scene already
// staged for it.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    if (pending_) Log::Error(Format("scene: loading '%s' replaces the unfinished load of '%s'", name.c_str(), pending_->name.c_str()));
    pending_ = std::make_unique<PendingLoad>();
    pending_->name = name;
    pending_->operation = std::make_shared<AsyncOperation>();
    return pending_->operation;
}

// Runs once at the end of each frame. The first call builds the scene; later calls just look at
// allowSceneActivation, so a built scene can wait for any number of frames without being built
// again.
void Engine::AdvanceSceneLoad() {
    if (!pending_) return;
    if (!pending_->staged) {
        pending_->staged = BuildScene(pending_->name);
        if (!pending_->staged) {
            pending_.reset();
            return;
        }
        // Progress rests at 0.9 while the scene is built but not yet allowed in; it becomes 1 only
        // after activation.
        pending_->operation->progress_ = 0.9f;
    }
    if (!pending_->operation->allowSceneActivation) return;
    // Emptied before activation, so a hook that loads another scene from its Awake or OnDestroy
    // fills a free slot, and that load is handled at the end of the next frame.
    auto load = std::move(pending_);
    ActivateScene(std::move(load->staged));
    load->operation->progress_ = 1;
    load->operation->done_ = true;
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
    if (active_) {
        // No longer live before any hook runs, so objects that the teardown hooks create or show
        // here get no Awake. The tree walk is called directly because ObjectDeactivated would skip
        // a scene that is not live. All OnDisable hooks of the scene run before its first
        // OnDestroy.
        active_->live_ = false;
        ObjectDeactivatedTree(active_->root());
        DestroyNow(active_->root());
        active_.reset();
    }
    active_ = std::move(scene);
    active_->live_ = true;
    Log::Info(Format("scene: '%s' is active", active_->name().c_str()));
    // Comes after active_ is set, so Awake hooks can already find the new scene's objects through
    // FindObject.
    ObjectActivated(active_->root());
}

std::vector<Scene*> Engine::LiveScenes() const {
    std::vector<Scene*> out{persistent_.get()};
    if (active_) out.push_back(active_.get());
    return out;
}

GameObject* Engine::FindObject(std::string_view path) const {
    // The persistent scene is searched first, so its object wins when both scenes have a match.
    for (Scene* scene : LiveScenes()) {
        GameObject* found = path.find('/') == std::string_view::npos ? scene->root().FindDeep(path)
                                                                      : scene->root().Find(path);
        if (found) return found;
    }
    return nullptr;
}

// ---- lifecycle ----

namespace {
bool IsLive(const GameObject& object) {
    Scene* scene = object.scene();
    return scene && scene->isLive();
}
}  // namespace

void Engine::ComponentAttached(Component& component) {
    GameObject& object = component.gameObject();
    // A component added to a hidden object or to a scene still being built gets nothing here;
    // Awaken catches up on it when the object comes alive.
    if (!IsLive(object) || !object.activeInHierarchy()) return;
    component.awoken_ = true;
    Guard(component, "Awake", [&] { component.Awake(); });
    // Awake may have destroyed the component or hidden its object. awoken_ stays set, so showing
    // the object later runs OnEnable without a second Awake.
    if (component.destroyed_ || !object.activeInHierarchy()) return;
    component.enabledCalled_ = true;
    startsPending_ = startsPending_ || !component.started_;
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

// Tests only activeSelf, so the caller must know that the parents are active. An inactive child
// ends the walk for its whole subtree, which wakes when that child is shown.
void Engine::Awaken(GameObject& object) {
    // Awake then OnEnable per object, parents before children, as an object comes alive.
    if (!object.activeSelf() || object.isDestroyed()) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        // The two flags are tested apart because an object can be hidden and shown again: awoken_
        // is then true and enabledCalled_ false, so only OnEnable runs.
        if (!c.awoken_) {
            c.awoken_ = true;
            Guard(c, "Awake", [&] { c.Awake(); });
        }
        if (!object.activeInHierarchy()) return;  // Awake hid it
        if (!c.enabledCalled_ && !c.destroyed_) {
            c.enabledCalled_ = true;
            startsPending_ = startsPending_ || !c.started_;
            Guard(c, "OnEnable", [&] { c.OnEnable(); });
        }
    }
    // Index loop: a hook may add children.
    for (size_t i = 0; i < object.children_.size(); ++i) Awaken(*object.children_[i]);
}

void Engine::ObjectActivated(GameObject& object) {
    // Switching on an object under a hidden parent does nothing yet; it wakes with the parent.
    if (!IsLive(object) || !object.activeInHierarchy()) return;
    Awaken(object);
}

void Engine::ObjectDeactivated(GameObject& object) {
    if (!IsLive(object) && !shuttingDown_) return;
    ObjectDeactivatedTree(object);
}

void Engine::ObjectDeactivatedTree(GameObject& object) {
    for (size_t i = 0; i < object.children_.size(); ++i) ObjectDeactivatedTree(*object.children_[i]);
    // Index loop: a hook may add a component (the list only grows), which a range-for would not survive.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        // OnDisable goes only to components that had their OnEnable. The flag is cleared before
        // the hook, so a hook that hides the object again does not get a second OnDisable.
        if (!c->enabledCalled_) continue;
        c->enabledCalled_ = false;
        sequences_.StopAll(c);  // hidden objects do not run sequences
        Guard(*c, "OnDisable", [&] { c->OnDisable(); });
    }
}

// Marks and lists the object without freeing it. The same object may be listed twice;
// DestroyQueued drops the repeat.
void Engine::QueueDestroy(GameObject& object) {
    object.destroyRequested_ = true;
    destroyQueue_.push_back(&object);
}

// Runs the teardown hooks but frees no memory: the caller detaches the object or drops its scene
// afterwards. Components already destroyed are skipped, so a second walk over the same tree
// repeats no hook.
void Engine::DestroyNow(GameObject& object) {
    // Children first, so a parent's OnDestroy still finds its children's state torn down.
    for (size_t i = 0; i < object.children_.size(); ++i) DestroyNow(*object.children_[i]);
    // Index loop: OnDisable or OnDestroy may add a component; it is torn down in the same walk.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Guard(*c, "OnDisable", [&] { c->OnDisable(); });
        }
        // After OnDisable, so a sequence started by that hook is stopped too.
        sequences_.StopAll(c);
        c->destroyed_ = true;
        // A component whose object was never shown had no Awake, and so gets no OnDestroy.
        if (c->awoken_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        // The lookups below must let go of the component before its memory is freed; EventSystem,
        // for one, keeps a raw pointer to the pressed handler. They come after OnDestroy, which
        // may still use them.
        InstanceSlots::Forget(*c);
        if (auto* t = dynamic_cast<PointerTarget*>(c)) EventSystem::Forget(t);
        KeyFocus::Forget(c);
    }
}

void Engine::DestroyQueued() {
    // An OnDestroy that destroys another object queues it for the next round; a chain that never
    // ends (each OnDestroy making and destroying a new object) is cut off after kMaxDestroyRounds.
    constexpr int kMaxDestroyRounds = 100;
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        // Taken out of the member first, so hooks that queue more objects add to the next round
        // and not to the list being walked.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        // Only the topmost of each queued subtree: its descendants go with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : queue) {
            bool covered = false;
            // If A and its grandchild C are both queued, the walk up from C meets A's mark, so
            // only A becomes a top and C is torn down with it.
            for (GameObject* p = o->parent(); p; p = p->parent())
                if (p->destroyRequested_) covered = true;
            if (!covered && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
        }
        // Hooks run for every top before the first one is detached, so an OnDestroy can still
        // reach the other objects of its round.
        for (GameObject* o : tops) DestroyNow(*o);
        for (GameObject* o : tops) {
            if (!o->parent()) continue;  // a scene root is dropped with its scene
            auto dead = o->Detach();
        }
    }
    if (destroyQueue_.empty()) return;
    GameObject* first = destroyQueue_.front();
    Log::Error(Format("engine: %d rounds of destruction and %zu objects still queued (first '%s'); they go at the end "
                      "of the next frame. An OnDestroy keeps destroying objects: destroy them in one call, or stop "
                      "making new ones while tearing down",
                      kMaxDestroyRounds, destroyQueue_.size(), first->Path().c_str()));
}

// ---- the frame ----

void Engine::CollectComponents(GameObject& object, std::vector<Component*>& out) const {
    if (!object.activeSelf() || object.isDestroyed()) return;
    // An object's components come before those of its children, which sets the order of Start,
    // FixedUpdate and Update.
    for (auto& c : object.components_)
        if (!c->destroyed_ && c->enabledCalled_) out.push_back(c.get());
    for (auto& child : object.children_) CollectComponents(*child, out);
}

std::vector<Component*> Engine::ActiveComponents() const {
    std::vector<Component*> out;
    for (Scene* scene : LiveScenes()) CollectComponents(scene->root(), out);
    return out;
}

void Engine::RunStarts(const std::vector<Component*>& components) {
    for (Component* c : components) {
        // Checked again for each component, because an earlier Start in this list may have hidden
        // or disabled a later one.
        if (c->started_ || !c->isActiveAndEnabled() || !c->enabledCalled_) continue;
        c->started_ = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
}

void Engine::Frame(double realDtSec, double plannedSleepSec) {
    Time::Advance(realDtSec, plannedSleepSec);
    // Last frame's requests end here, before input, so a pointer handler can already ask for the
    // next frame.
    requested_ = FrameWait::Event();
    // Input comes before the component list is taken, so an object shown by a click gets its Start
    // and first Update in this same frame.
    input_.BeginFrame([](const PointerEvent& e) { EventSystem::Dispatch(e); });
    KeyFocus::HandleKeys(input_);

    // Destruction is deferred to the end of the frame, so these pointers stay valid all frame;
    // components that come alive during the frame start in the next one.
    std::vector<Component*> components = ActiveComponents();
    startsPending_ = false;  // those coming alive from here on start in the next frame
    RunStarts(components);

    // A frame catches up at most kMaxFixedCatchUpSec of fixed steps: under a huge time scale the
    // float accumulator would never shrink by 0.02 and the loop would never end.
    constexpr float kMaxFixedCatchUpSec = 10;
    const float dueSec = fixedAccumulatorSec_ + Time::deltaTime();
    fixedAccumulatorSec_ = dueSec >= 0 ? std::min(dueSec, kMaxFixedCatchUpSec) : 0;  // NaN: none due
    lastFixedSteps_ = 0;
    // The remainder carries over: 0.015 s left plus a delta of 0.03 s makes 0.045 s, which runs
    // two steps of 0.02 s and leaves 0.005 s.
    while (fixedAccumulatorSec_ >= Time::kFixedDeltaSec) {
        fixedAccumulatorSec_ -= Time::kFixedDeltaSec;
        ++lastFixedSteps_;
        for (Component* c : components)
            if (c->started_ && c->isActiveAndEnabled()) Guard(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
    }

    for (Component* c : components)
        if (c->started_ && c->isActiveAndEnabled() && c->enabledCalled_) Guard(*c, "Update", [&] { c->Update(); });

    sequences_.Tick(SequencePhase::Update);
    tasks_.Tick();
    EndOfFrame();
    // After destruction and scene changes, so posted work sees the scene the next frame will use.
    // An object it destroys waits in the queue until the end of that frame.
    RunPosted();
    KeyFocus::AfterFrame();
    if (renderHook) renderHook();
}

void Engine::EndOfFrame() {
    sequences_.Tick(SequencePhase::EndOfFrame);
    // Work that calls AtEndOfFrame again lands in the emptied member and runs a frame later, so
    // this loop ends.
    auto work = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& w : work) {
        try {
            w();
        } catch (const std::exception& ex) {
            Log::Error(Format("engine: end-of-frame work threw: %s", ex.what()));
        }
    }
    DestroyQueued();
    AdvanceSceneLoad();
}

void Engine::Post(std::function<void()> work) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(work));
    }
    // Called after the lock is released, so the loop it wakes can take postedMutex_ without
    // waiting for this thread.
    if (auto wake = wakeHook_.load()) wake();
}

FrameWait Engine::NextFrameWait() const {
    if (input_.HasQueued() || input_.AnyKeyHeld() || startsPending_ || !endOfFrame_.empty() || !destroyQueue_.empty() ||
        pending_)
        return FrameWait::Now();
    if (UiActivity::Busy() || Tween::ActiveCount() > 0 || AudioClips::decodingCount() > 0) return FrameWait::Now();
    {
        std::lock_guard lock(postedMutex_);
        if (!posted_.empty()) return FrameWait::Now();
    }
    // The earliest wait wins: a sequence due in 2 s and a request for 0.5 s give 0.5 s.
    return sequences_.NextWait().Sooner(tasks_.NextWait()).Sooner(requested_);
}

// With 0.03 s left and frames of 0.02 s, the first call leaves 0.01 s and returns true; the second
// leaves -0.01 s and returns false, and later calls change nothing.
bool Engine::CountDown(float& leftSec) {
    if (leftSec <= 0) return false;
    leftSec -= Time::deltaTime();
    if (leftSec <= 0) return false;
    Current().RequestFrame(FrameWait::AfterGameSeconds(leftSec));
    return true;
}

void Engine::AtEndOfFrame(std::function<void()> work) { endOfFrame_.push_back(std::move(work)); }

void Engine::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // Swapped out so the work runs without the lock: a callback may call Post itself, and what
        // it adds runs next time.
        work.swap(posted_);
    }
    for (auto& w : work) {
        try {
            w();
        } catch (const std::exception& ex) {
            Log::Error(Format("engine: posted work threw: %s", ex.what()));
        }
    }
}

void Engine::SendApplicationFocus(bool hasFocus) {
    // started_ is not tested, so a component still waiting for its Start hears of the change as
    // well.
    for (Component* c : ActiveComponents())
        Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
    for (Component* c : ActiveComponents())
        Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    // A second call does nothing, so calling this by hand before the destructor is fine.
    if (shuttingDown_) return;
    shuttingDown_ = true;
    pending_.reset();
    if (active_) {
        // The active scene goes before the persistent one, so its OnDestroy hooks can still reach
        // persistent objects.
        DestroyNow(active_->root());
        active_.reset();
    }
    DestroyNow(persistent_->root());
    tasks_.CancelAll();
    sequences_.Clear();
    // An empty scene that is not live takes the old one's place: persistentScene() stays usable
    // for the callbacks below, and objects they add get no Awake.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    // Work already posted gets its last run here, after the scenes are gone, so it must not count
    // on their objects.
    RunPosted();
    InstanceSlots::Reset();
    SignalBase::ClearAll();  // listeners belong to the objects of the run that ended
    // Class-level state is reset only after the OnDestroy hooks that may use it have run.
    OnShutdown().Invoke();
    EventSystem::Reset();
    KeyFocus::Reset();
}

}  // namespace rungle

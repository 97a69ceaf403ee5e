#pragma once
// Engine: owns the scenes and runs one frame at a time, in this order:
//   input events → Start of new components → fixed steps (0.02 s of game time each) → Update →
//   timed sequences and waiting tasks → end-of-frame work (sequences waiting for it, queued
//   callbacks, destruction, scene changes) → work posted from other threads → render.
// It does the lifecycle bookkeeping for every component and catches what escapes a hook, a
// sequence or a task, logging it with the object's name: the game goes on.
// Between frames it says when it next needs one (NextFrameWait), so a loop can sleep meanwhile.
// One engine exists at a time; a restart of the app destroys it and makes a new one.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Callbacks.h"
#include "platform/FrameWait.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Task.h"

namespace rungle {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Asserts in debug when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull() { return current_; }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);
    /// Builds the scene in the next frames and activates it once allowSceneActivation is true.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// The scene last activated, or null.
    Scene* activeScene() const { return active_.get(); }
    /// Objects that survive scene changes live here.
    Scene& persistentScene() { return *persistent_; }
    /// Live scenes in draw order: the persistent scene first, then the active one.
    std::vector<Scene*> LiveScenes() const;
    /// An object by its path from a scene's top ("Canvas/HomeUI/Button_PlayNow"), searching the
    /// live scenes; a single name with no '/' is looked for anywhere. Null when not found.
    GameObject* FindObject(std::string_view path) const;

    /// Runs one frame of `realDtSec` seconds of real time, of which `plannedSleepSec` went by in a
    /// sleep the loop planned on NextFrameWait: that part counts in full, the rest at most
    /// Time::kMaxDeltaSec (see Time::Advance).
    void Frame(double realDtSec, double plannedSleepSec = 0);

    /// Runs `work` on the main thread in the posted-work step of the next frame. Thread-safe.
    void Post(std::function<void()> work);
    /// Runs `work` in the end-of-frame step of this frame.
    void AtEndOfFrame(std::function<void()> work);

    /// When the engine next needs a frame, asked between frames. Now: input is queued or a key
    /// is held, a component waits for its Start, something animates or tweens,
    /// a clip is decoding, a sequence or task waits for frames, the end of the frame or a
    /// condition, end-of-frame or posted work or a destruction is queued, or a scene loads. At:
    /// the earliest timed wait of a sequence or task, in real seconds after the start of the
    /// last frame (game-time waits divided by the time scale; none while it is 0). Event:
    /// nothing is due until input or posted work comes.
    /// A component with a timer of its own asks for its frame with RequestFrame (CountDown does
    /// it for a countdown), so a loop may sleep for as long as this says.
    FrameWait NextFrameWait() const;
    /// Asks for a frame no later than `wait`: a banner that hides in two seconds, a label that
    /// redraws each second, a key that repeats while held. Called from Update (or later in the
    /// frame); holds until the next frame starts, so a component asks again each frame while it
    /// still waits. Main thread only.
    void RequestFrame(FrameWait wait) { requested_ = requested_.Sooner(wait); }
    /// Counts a game-time timer down by this frame's delta and, while time is left, asks for the
    /// frame it runs out in. True while it still runs. A timer at 0 or less stays put.
    static bool CountDown(float& leftSec);
    /// Called by Post on the posting thread, so a loop asleep until an event wakes for the work.
    /// A plain function, set once by the backend; it outlives engines.
    static void SetWakeHook(void (*wake)()) { wakeHook_.store(wake); }

    /// Destroys every scene (OnDisable/OnDestroy run), cancels every task and empties every
    /// Instance taken with RegisterInstance. Called by ~Engine.
    void Shutdown();

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    SequenceRunner& sequences() { return sequences_; }
    TaskRunner& tasks() { return tasks_; }
    Input& input() { return input_; }
    /// Called last in each frame; the backend draws here.
    std::function<void()> renderHook;
    /// Fixed steps run in the last frame; for tests.
    int lastFixedSteps() const { return lastFixedSteps_; }

    /// Class-level state of the game (a loaded flag, a callback list) registers a reset here so
    /// that an app restart in the same process starts it fresh. An Instance needs none: the
    /// engine empties those itself (see RegisterInstance).
    static CallbackList<>& OnShutdown();

    // Bookkeeping called by GameObject.
    void ComponentAttached(Component& component);
    void ObjectActivated(GameObject& object);
    void ObjectDeactivated(GameObject& object);
    void QueueDestroy(GameObject& object);

    /// Runs one hook of a component, logging anything it throws with the object's path.
    static void Guard(Component& component, const char* hook, const std::function<void()>& call);

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> staged;
    };
    void CollectComponents(GameObject& object, std::vector<Component*>& out) const;
    std::vector<Component*> ActiveComponents() const;
    void Awaken(GameObject& object);
    void ObjectDeactivatedTree(GameObject& object);
    void RunStarts(const std::vector<Component*>& components);
    void EndOfFrame();
    void DestroyQueued();
    void DestroyNow(GameObject& object);
    void AdvanceSceneLoad();
    void ActivateScene(std::unique_ptr<Scene> scene);
    void RunPosted();
    std::unique_ptr<Scene> BuildScene(const std::string& name);

    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<PendingLoad> pending_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::function<void()>> endOfFrame_;
    mutable std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    SequenceRunner sequences_;
    TaskRunner tasks_;
    Input input_;
    double fixedAccumulatorSec_ = 0;
    int lastFixedSteps_ = 0;
    bool shuttingDown_ = false;
    bool startsPending_ = false;  ///< a component came alive and has not started yet
    FrameWait requested_;         ///< the soonest RequestFrame since this frame began
    static inline Engine* current_ = nullptr;
    static inline std::atomic<void (*)()> wakeHook_{nullptr};
};

}  // namespace rungle

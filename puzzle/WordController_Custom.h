#pragma once
// WordController_Custom: the game's dictionary — the words a step of a ladder may use. Loads a
// text asset (one word a line) once, on a background thread, and then answers one question: is
// this word in the list? Entries are trimmed and lower-cased; entries shorter than two characters
// are dropped. Membership is exact: callers pass lower-case words. Knows nothing of levels.
//
// Threads: the loader is the only writer of the set until it publishes `isLoaded` (a release
// store); readers load it with acquire, so a reader that sees true sees every word. A membership
// test before then does not touch the set: it answers false, and the first such test in a run
// writes an error line. The loader is stopped and joined when the object is destroyed.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/Component.h"

namespace rungle {

class WordController_Custom : public ComponentOf<WordController_Custom> {
public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreadsAvailable = false;
#else
    static constexpr bool kThreadsAvailable = true;
#endif
    /// Set when the object starts; cleared when it is destroyed and on engine shutdown.
    static inline WordController_Custom* Instance = nullptr;
    /// True once every word of the list is in the set; false again only after engine shutdown.
    static inline std::atomic<bool> isLoaded{false};

    /// Name of the text asset holding the list; the game's is "words/accepted".
    std::string fileName;
    /// False in a build without threads (the web build without pthreads): Initialize(true) then
    /// adds entriesPerFrame entries each frame on the main thread instead.
    bool loadOnThread = kThreadsAvailable;
    /// Entries added per frame when not on a thread. 20000 is about 2 ms on a phone.
    std::size_t entriesPerFrame = 20000;

    ~WordController_Custom() override;

    /// Loads the asset and splits it here; adds the entries on a new thread when `isAsync` (or in
    /// slices over frames when !loadOnThread), here otherwise. Only the first call loads.
    void Initialize(bool isAsync);
    /// Exact membership; false (never touching the set) until the list is loaded.
    bool Contain(const std::string& word) const;
    /// True once this object's set is complete.
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }
    /// Words in the set once ready; 0 before.
    std::size_t WordCount() const { return IsReady() ? wordHashset.size() : 0; }
    /// Why the list cannot be used (no asset, not text, no words), once this object is ready;
    /// empty for a sound list and before. The loading screen shows it instead of letting the game in.
    const std::string& Problem() const;

    /// Every loaded word, read-only, for building search structures over the list. Valid only
    /// once this object is ready (see IsReady, isLoaded); an empty set before.
    const std::unordered_set<std::string>& Words() const;

    /// The text split at every line feed; a final line feed leaves a final empty entry.
    static std::vector<std::string> SplitEntries(std::string_view text);
    /// An entry as it enters the set: trimmed of white space at both ends, ASCII lower-cased.
    static std::string NormalizeEntry(std::string_view entry);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The loading loop over entries [from, to); run by the thread, by the frame slices, or at once.
    void AddEntries(std::size_t from, std::size_t to);
    void Add(std::string word);
    void FinishLoading();
    /// Sets problem_ (with an error line) when the text is not a word list.
    void CheckText(std::string_view text);
    void StopLoader();

    /// Owned by the loader until ready_; read-only after.
    std::unordered_set<std::string> wordHashset;
    /// Written before ready_ is published, by the loader thread when the list turns out empty.
    std::string problem_;
    std::vector<std::string> entries_;
    std::thread loader_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    bool started_ = false;
    bool slicing_ = false;
    std::size_t nextEntry_ = 0;
};

}  // namespace rungle

/*
 * Reads the word list asset once, checks that it is text, splits it into entries and adds the
 * normalised ones to a hash set: at once, on a loader thread, or in slices from Update. The three
 * ways share AddEntries and, unless stopped, end in FinishLoading, which publishes the result
 * through ready_ and isLoaded. Contain, Words and Problem look at ready_ first, so none of them
 * reads data the loader may still be writing. A missing or damaged list is published too, with its
 * reason in problem_.
 */
#include "puzzle/WordController_Custom.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"

namespace rungle {
namespace {

bool earlyTestLogged = false;  // main thread only

const bool kWordControllerCustomResetOnShutdown = [] {
    Engine::OnShutdown().Add([] {
        WordController_Custom::isLoaded.store(false, std::memory_order_release);
        earlyTestLogged = false;
    });
    return true;
}();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

WordController_Custom::~WordController_Custom() { StopLoader(); }

void WordController_Custom::Start() {
    RegisterInstance(Instance, this);
    Initialize(true);
}

void WordController_Custom::OnDestroy() {
    StopLoader();
}

// Can run twice, from OnDestroy and again from the destructor: the second time the thread is no
// longer joinable. The join has to come before the members die, since the loader writes them and
// destroying a joinable std::thread ends the program. stop_ is not set back, so AddEntries adds
// nothing afterwards.
void WordController_Custom::StopLoader() {
    stop_.store(true, std::memory_order_relaxed);
    if (loader_.joinable()) loader_.join();
    slicing_ = false;
}

std::vector<std::string> WordController_Custom::SplitEntries(std::string_view text) {
    // A byte-order mark is an editor's artefact, not part of the first word.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> entries;
    entries.reserve(std::count(text.begin(), text.end(), '\n') + 1);
    for (std::size_t begin = 0;;) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            // Every text ends here, so "a\nb\n" gives "a", "b" and "", and an empty text gives one
            // empty entry.
            entries.emplace_back(text.substr(begin));
            return entries;
        }
        entries.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// Trimming also takes the '\r' of a Windows line end: " Cold\r" becomes "cold". Bytes outside A to
// Z keep their value.
std::string WordController_Custom::NormalizeEntry(std::string_view entry) {
    while (!entry.empty() && IsSpace(entry.front())) entry.remove_prefix(1);
    while (!entry.empty() && IsSpace(entry.back())) entry.remove_suffix(1);
    std::string word(entry);
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return word;
}

void WordController_Custom::Initialize(bool isAsync) {
    if (started_) {
        Log::Error(Format("words: the word list '%s' is already loading or loaded; ignored", fileName.c_str()));
        return;
    }
    // Stays true after a failed load as well, so a second call does not try again.
    started_ = true;
    auto text = Assets::LoadText(fileName);
    if (text) CheckText(*text);
    if (!text || !problem_.empty()) {
        // Published anyway, so the loading screen does not wait for ever; it shows the problem.
        if (!text) {
            problem_ = "missing or unreadable";
            Log::Error(Format("words: no word list '%s' (missing or unreadable); every submitted word would be refused",
                              fileName.c_str()));
        }
        FinishLoading();
        return;
    }
    entries_ = SplitEntries(*text);
    Assets::Release(fileName);  // the set is all we keep
    if (!isAsync) {
        AddEntries(0, entries_.size());
        Log::Info("AsyncWordsLoaded");
        FinishLoading();
        Log::Info("WordsLoaded - " + fileName);
    } else if (loadOnThread) {
        // entries_ is complete before the thread starts, and Update leaves it alone because
        // slicing_ stays false. A loader that sees stop_ here returns without publishing.
        loader_ = std::thread([this] {
            AddEntries(0, entries_.size());
            if (stop_.load(std::memory_order_relaxed)) return;
            Log::Info("AsyncWordsLoaded");
            FinishLoading();
        });
    } else {
        slicing_ = true;
    }
}

void WordController_Custom::Update() {
    if (!slicing_) return;
    Engine::Current().RequestFrame(FrameWait::Now());
    // At least one entry a frame, or an entriesPerFrame of 0 would never finish. With 45000
    // entries and 20000 a frame, `to` is 20000, 40000, then 45000, and the third frame publishes.
    std::size_t to = std::min(entries_.size(), nextEntry_ + std::max<std::size_t>(entriesPerFrame, 1));
    AddEntries(nextEntry_, to);
    nextEntry_ = to;
    if (nextEntry_ < entries_.size()) return;
    slicing_ = false;
    Log::Info("AsyncWordsLoaded");
    FinishLoading();
}

void WordController_Custom::AddEntries(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < entries_.size(); ++i) {
        if (stop_.load(std::memory_order_relaxed)) return;
        Add(NormalizeEntry(entries_[i]));
    }
}

void WordController_Custom::Add(std::string word) {
    // The empty entry after a final line feed is dropped here; a repeated word leaves the set
    // unchanged.
    if (word.size() > 1) wordHashset.insert(std::move(word));
}

void WordController_Custom::CheckText(std::string_view text) {
    // No text holds a NUL or another control byte: such a file is damaged or not a list at all.
    auto control = std::find_if(text.begin(), text.end(), [](char c) {
        // char may be signed, and the bytes of accented UTF-8 letters would then be negative and
        // count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && !IsSpace(c)) || byte == 0x7F;
    });
    if (control != text.end()) {
        const auto line = std::count(text.begin(), control, '\n') + 1;
        problem_ = Format("not text (a control byte on line %ld)", long(line));
        Log::Error(Format("words: the word list '%s' is %s; every submitted word would be refused", fileName.c_str(),
                          problem_.c_str()));
        return;
    }
    // A list cut short mid-line ends without its line feed; a shorter list may be intended.
    const std::size_t lastBreak = text.rfind('\n');
    const std::string_view last = text.substr(lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    // Only a warning: problem_ stays empty, so the list still loads.
    if (!NormalizeEntry(last).empty())
        Log::Warning(Format("words: the word list '%s' does not end with a line feed (last line \"%.*s\"); it may be "
                            "cut short", fileName.c_str(), int(std::min<std::size_t>(last.size(), 40)), last.data()));
}

void WordController_Custom::FinishLoading() {
    // An earlier problem keeps its own message, though the set is empty then too.
    if (problem_.empty() && wordHashset.empty()) {
        problem_ = "empty (no words)";
        Log::Error(Format("words: the word list '%s' holds no words; every submitted word would be refused",
                          fileName.c_str()));
    }
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<std::string>().swap(entries_);
    // Comes after problem_ and the set are final: the release store makes both visible to a thread
    // whose acquire load sees true.
    ready_.store(true, std::memory_order_release);
    isLoaded.store(true, std::memory_order_release);
}

const std::string& WordController_Custom::Problem() const {
    static const std::string kNone;
    return IsReady() ? problem_ : kNone;
}

const std::unordered_set<std::string>& WordController_Custom::Words() const {
    // The loader writes the set until ready: nobody may look at it before.
    static const std::unordered_set<std::string> kNone;
    return IsReady() ? wordHashset : kNone;
}

bool WordController_Custom::Contain(const std::string& word) const {
    if (!IsReady()) {
        if (!earlyTestLogged) {
            earlyTestLogged = true;
            Log::Error(Format("words: '%s' was checked before the word list '%s' finished loading; answering no "
                              "(logged once)",
                              word.c_str(), fileName.c_str()));
        }
        return false;
    }
    return wordHashset.count(word) > 0;
}

}  // namespace rungle

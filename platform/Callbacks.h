#pragma once
// CallbackList: a list of listeners an object invokes (a button's onClick) and the store behind
// every class-level Signal (platform/Signal.h), which game code uses instead. Listeners add and
// remove themselves by id. Adding or removing during an invocation is safe: a listener added mid-invocation is
// first called next time, one removed mid-invocation is not called again. Invoking with no
// listener does nothing. A listener that throws is logged and the others still run.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace rungle {

/// Identifies one added listener; 0 is "none". Ids are never reused within a run.
using CallbackId = std::uint64_t;

template <typename... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    CallbackId Add(Fn fn) {
        CallbackId id = ++nextId_;
        entries_.push_back({id, std::move(fn), false});
        return id;
    }

    /// Removes a listener; unknown or already removed ids are ignored. Entries stay in the order
    /// of their ids, so the listener is found by halving; the list is packed once half of it is
    /// removed, so removing every one of n listeners costs n log n, not n squared.
    void Remove(CallbackId id) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, CallbackId wanted) { return e.id < wanted; });
        if (it == entries_.end() || it->id != id || it->removed) return;
        it->removed = true;
        ++removed_;
        if (depth_ == 0 && 2 * removed_ >= entries_.size()) Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        // Only the listeners present when the invocation began; later additions sit beyond n.
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            Fn fn = entries_[i].fn;  // a copy: the vector may grow while it runs
            try {
                fn(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("callback: a listener threw: ") + ex.what());
            } catch (...) {
                Log::Error("callback: a listener threw a non-standard exception");
            }
        }
        if (--depth_ == 0 && removed_ > 0) Compact();
    }

    void Clear() {
        for (auto& e : entries_) e.removed = true;
        removed_ = entries_.size();
        if (depth_ == 0) Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        CallbackId id;
        Fn fn;
        bool removed;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        removed_ = 0;
    }

    std::vector<Entry> entries_;
    size_t removed_ = 0;  ///< entries marked removed and not yet packed away
    CallbackId nextId_ = 0;
    int depth_ = 0;
};

}  // namespace rungle

#pragma once
// Signal: a class-level change notification with one owner. Only the owner invokes it (Invoke is
// private, and the owner is its friend); anyone may listen. Add hands back a Connection that
// removes the listener when it goes out of scope or is reset, so a listener never keeps an id and
// a Remove call to pair with it. The engine clears every signal at shutdown, so a restarted app
// starts with no listener left over from the objects of the last run.
//
//   class CoinManage {
//       static inline Signal<CoinManage> onCoinChange;             // CoinManage invokes it
//   };
//   class LabelCoin : ... {
//       Connection wallet_;                                         // a member: goes with the object
//       void Start() override { wallet_ = CoinManage::onCoinChange.Add([this] { UpdateCoinText(); }); }
//   };
//
// Listeners run in the order they were added; adding or removing during an invocation is safe (see
// CallbackList). Not for per-object lists such as a button's onClick: those are CallbackLists.
#include <functional>
#include <utility>

#include "platform/Callbacks.h"

namespace rungle {

class Connection;

/// What every signal shares: the list of all signals the engine clears at shutdown.
class SignalBase {
public:
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    /// Removes every listener of every signal; the engine calls it when it shuts down.
    static void ClearAll();

protected:
    SignalBase();
    ~SignalBase();

private:
    friend class Connection;
    virtual void Disconnect(CallbackId id) = 0;
    virtual void ClearListeners() = 0;
};

/// One listener of a signal, removed when this goes out of scope or is reset. An empty one
/// (default-made, moved from, reset) does nothing; removing a listener the engine has already
/// cleared is harmless. A copy is empty: a cloned object listens for itself when it starts, and
/// must not remove the original's listener when it goes.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) {}
    Connection& operator=(const Connection& o) {
        if (this != &o) Reset();
        return *this;
    }
    Connection(Connection&& o) noexcept : signal_(std::exchange(o.signal_, nullptr)), id_(o.id_) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Reset();
            signal_ = std::exchange(o.signal_, nullptr);
            id_ = o.id_;
        }
        return *this;
    }
    ~Connection() { Reset(); }

    /// Removes the listener now (for one that listens only while shown).
    void Reset() {
        if (signal_) signal_->Disconnect(id_);
        signal_ = nullptr;
    }
    bool connected() const { return signal_ != nullptr; }

private:
    template <typename Owner, typename... Args>
    friend class Signal;
    Connection(SignalBase& signal, CallbackId id) : signal_(&signal), id_(id) {}

    SignalBase* signal_ = nullptr;
    CallbackId id_ = 0;
};

/// Lets a test invoke a signal as its owner would; defined only in tests.
struct SignalTestAccess;

template <typename Owner, typename... Args>
class Signal final : public SignalBase {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    /// Adds a listener, called after the ones added before it. Keep the connection as long as the
    /// listener should hear; dropping it at once removes the listener at once.
    [[nodiscard]] Connection Add(Fn fn) { return Connection(*this, list_.Add(std::move(fn))); }
    /// Listeners now.
    size_t Count() const { return list_.Count(); }

private:
    friend Owner;
    friend struct SignalTestAccess;

    void Invoke(Args... args) { list_.Invoke(args...); }
    void Disconnect(CallbackId id) override { list_.Remove(id); }
    void ClearListeners() override { list_.Clear(); }

    CallbackList<Args...> list_;
};

}  // namespace rungle

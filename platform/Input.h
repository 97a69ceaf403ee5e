#pragma once
// Input: keyboard state and pointer events for one frame. Backends queue raw events; the engine
// applies them at the start of a frame, so GetKeyDown is true for exactly the frame a key went
// down, and pointer presses reach the topmost interface element under the pointer.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace rungle {

/// Physical keys the game reads. Letters are their lower-case ASCII codes; the keys without a
/// character sit above 255 so no character can stand for them.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Num0 = '0', Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Shift = 0x110,  ///< either shift key
    Up,
    Down,
    Left,
    Right,
};

/// "a".."z", "0".."9", "space", "backspace", "return"/"enter", "escape", "delete", "tab", "shift",
/// "up", "down", "left", "right" → Key; None if unknown.
Key KeyFromName(std::string_view name);
std::string KeyName(Key key);

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase;
    Vec2 position;  ///< in canvas reference units (1080×1920, y up)
};

class Input {
public:
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    /// Where the pointer was last seen, in canvas units.
    static Vec2 mousePosition();
    static bool pointerHeld();

    void QueueKey(Key key, bool down);
    /// Takes a key's press of this frame away from everyone reading it after the call: the
    /// keyboard focus uses this for the keys it acted on.
    void ConsumeKeyDown(Key key) { downThisFrame_.erase(key); }
    void QueuePointer(PointerEvent event);
    /// Applies the queued events; pointer events are handed to `dispatch` in order.
    template <typename Dispatch>
    void BeginFrame(Dispatch&& dispatch) {
        downThisFrame_.clear();
        upThisFrame_.clear();
        ApplyKeys();
        auto pointers = std::move(pointerQueue_);
        pointerQueue_.clear();
        for (auto& e : pointers) {
            mouse_ = e.position;
            held_ = e.phase != PointerPhase::Up;
            dispatch(e);
        }
    }
    /// Events queued for the next frame.
    bool HasQueued() const { return !keyQueue_.empty() || !pointerQueue_.empty(); }
    /// A key is held down (a repeat may be running).
    bool AnyKeyHeld() const { return !held_keys_.empty(); }
    void MakeCurrent() { current_ = this; }
    ~Input() {
        if (current_ == this) current_ = nullptr;
    }

private:
    void ApplyKey(Key key, bool down);
    void ApplyKeys();
    std::vector<std::pair<Key, bool>> keyQueue_;
    std::vector<PointerEvent> pointerQueue_;
    std::set<Key> held_keys_;
    std::set<Key> downThisFrame_;
    std::set<Key> upThisFrame_;
    Vec2 mouse_;
    bool held_ = false;
    static inline Input* current_ = nullptr;
};

}  // namespace rungle

#pragma once
// Rungle_ItemTap: makes a row of the word board answer a tap, for taking the chain back to it.
// Says which row was tapped (-1 for the start word's row, else its place in the chain) and
// nothing more; a drag that starts on a row scrolls the column as on any list row. Knows nothing
// of what a tap leads to.
#include <functional>

#include "platform/Component.h"
#include "platform/PointerTarget.h"

namespace rungle {

class Rungle_ItemTap : public ComponentOf<Rungle_ItemTap>, public PointerTarget {
public:
    /// Called with the tapped row; set by the gameplay screen. Empty: taps do nothing.
    static inline std::function<void(int row)> onTapped;
    /// Whether a tap on the row would do anything; the keyboard focus stops only on those.
    /// Set by the gameplay screen; empty: none does.
    static inline std::function<bool(int row)> takesTap;

    /// -1 for the start word's row, the row's index in the board's chain rows, or -2 when the
    /// row belongs to no board.
    int RowIndex() const;

    bool HitTest(Vec2 canvasPoint) const override;
    Vec2 CenterPoint() const override;
    bool HandlesPointer() const override { return true; }
    bool TakesFocus() const override;
    void OnPointerClick(Vec2 position) override;
    void OnDrag(Vec2 position, Vec2 delta) override;
};

}  // namespace rungle

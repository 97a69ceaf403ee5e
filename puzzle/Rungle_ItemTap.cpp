/*
 * Turns pointer events on a board row into a row number for two callbacks shared by all rows.
 * Clicks and focus both go through RowIndex; drags are passed on to the enclosing scroll view.
 */
#include "puzzle/Rungle_ItemTap.h"

#include "platform/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiHit.h"
#include "puzzle/Rungle_Item.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle {

// Searched on each call, so nothing needs updating when the board's rows change. A row its board
// does not list also gives -2.
int Rungle_ItemTap::RowIndex() const {
    const auto* row = gameObject().GetComponent<Rungle_Item>();
    const auto* board = gameObject().GetComponentInParent<Rungle_UI_Item_Manager>();
    if (!row || !board) return -2;
    if (row == board->firstItem) return -1;
    for (size_t i = 0; i < board->listItem.size(); ++i)
        if (board->listItem[i] == row) return int(i);
    return -2;
}

bool Rungle_ItemTap::HitTest(Vec2 canvasPoint) const { return UiHit::Test(gameObject(), canvasPoint); }

Vec2 Rungle_ItemTap::CenterPoint() const { return UiHit::Center(gameObject()); }

bool Rungle_ItemTap::TakesFocus() const {
    const int index = RowIndex();
    // The bound admits -1, the start word's row, and stops -2 before the callback sees it.
    return index >= -1 && takesTap && takesTap(index);
}

void Rungle_ItemTap::OnPointerClick(Vec2) {
    const int index = RowIndex();
    if (index >= -1 && onTapped) onTapped(index);
}

void Rungle_ItemTap::OnDrag(Vec2 position, Vec2 delta) {
    GameObject* parent = gameObject().parent();
    if (auto* scroll = parent ? parent->GetComponentInParent<ScrollView>() : nullptr) scroll->OnDrag(position, delta);
}

}  // namespace rungle

#include "puzzle/BoardFit.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle {

void BoardFit::Update() {
    Fit();
    UpdateBar();
}

void BoardFit::Fit() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!board || !floor || !own || !board->lastItem) return;
    // Everything in the board's own frame: the window's top edge, at the start word's foot, is
    // where the column hangs from. Down to the floor go a gap and a row for each chain row shown,
    // a gap and the end-word row, then the floor gap.
    const float viewTop = board->offsetMax1.y;
    const float floorTop = own->WorldToLocal({0, floor->WorldRect().yMax()}).y;
    const float room = viewTop - floorTop - floorGap;
    const int rows = std::clamp(int(std::floor(room / (boxHeight + minGap))) - 1, 1, maxRows);
    // Whole units, so rows stay on whole pixels of the reference canvas.
    const float gap = std::clamp(std::floor(room / float(rows + 1) - boxHeight), minGap, maxGap);
    if (rows == rows_ && gap == gap_) return;
    rows_ = rows;
    gap_ = gap;
    // The window ends with the gap under its last row, so the end-word row sits right at its foot.
    // The scroll formulas take no gap of their own (itemSpacing 0): scrolled, the window's top edge
    // falls on the foot of the row above, so the first row shown keeps the same gap over it.
    const float step = boxHeight + gap;
    const float viewHeight = gap + float(rows) * step;
    board->itemSpacing = 0;
    board->offsetMin.y = board->offsetMin1.y = viewTop - viewHeight;
    if (auto* last = board->lastItem->gameObject().GetComponent<RectTransform>())
        last->anchoredPosition.y = viewTop - viewHeight - boxHeight / 2;
    board->visibleRows = rows;
    board->SetRowStep(step, -(gap + boxHeight / 2));
}

void BoardFit::UpdateBar() {
    if (!bar || !board || !board->scrollContent) return;
    const bool scrolls = board->verticalScrolling;
    if (bar->gameObject().activeSelf() != scrolls) bar->gameObject().SetActive(scrolls);
    if (!scrolls || !board->scrollviewRect) return;
    // The bar's length is the window's share of the column; it slides as the column does.
    const float window = board->scrollviewRect->rect().height;
    const float column = std::max(window, board->scrollContent->sizeDelta.y);
    const float length = std::max(40.0f, window * window / column);
    const float travel = window - length;
    const float reach = column - window;
    const float t = reach > 0 ? std::clamp(board->scrollContent->anchoredPosition.y / reach, 0.0f, 1.0f) : 0;
    bar->sizeDelta.y = length;
    bar->anchoredPosition.y = window / 2 - length / 2 - t * travel;
}

void BoardFit::Describe(nlohmann::json& out) const {
    out["rows"] = rows_;
    out["gap"] = gap_;
}

}  // namespace rungle

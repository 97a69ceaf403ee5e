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
    // Everything in the board's own frame: the window's top edge is where the column hangs from.
    const float viewTop = board->offsetMax1.y;
    const float floorTop = own->WorldToLocal({0, floor->WorldRect().yMax()}).y;
    const float step = board->itemSizeY + board->itemSpacing1;
    const float room = viewTop - floorTop - lastRowGap - boxHeight - floorGap;
    const float firstRow = 2 * board->itemSpacing + boxHeight;
    const int rows = std::clamp(int(std::floor((room - firstRow) / step)) + 1, 1, maxRows);
    if (rows == rows_) return;
    rows_ = rows;
    const float viewHeight = firstRow + float(rows - 1) * step;
    board->offsetMin.y = board->offsetMin1.y = viewTop - viewHeight;
    if (auto* last = board->lastItem->gameObject().GetComponent<RectTransform>())
        last->anchoredPosition.y = viewTop - viewHeight - lastRowGap - boxHeight / 2;
    board->SetVisibleRows(rows);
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

void BoardFit::Describe(nlohmann::json& out) const { out["rows"] = rows_; }

}  // namespace rungle

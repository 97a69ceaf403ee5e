#pragma once
// BoardFit: gives the chain's window as many whole rows as fit between the start word and the
// keyboard, spreads the room left over evenly into the gaps (start word, chain rows, end word: one
// gap size), and moves the end-word row to the window's foot. It measures every frame, so the
// window shrinks when the keyboard moves up (the advertising banner) and grows back when it moves
// down. It also draws the column's scroll bar while the chain is longer than the window, so the
// player sees that the earlier words are a drag away. Knows nothing of words.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace rungle {

class RectTransform;
class Rungle_UI_Item_Manager;

class BoardFit : public ComponentOf<BoardFit> {
public:
    Rungle_UI_Item_Manager* board = nullptr;
    /// The element the end-word row must stay above (the keyboard).
    RectTransform* floor = nullptr;
    /// The column's scroll bar, a child of the window; shown only while the column scrolls.
    RectTransform* bar = nullptr;
    /// Height of a row's boxes, reference units. 150.
    float boxHeight = 150;
    /// Gap between two rows (start word, chain, end word) when the room is tight. 20.
    float minGap = 20;
    /// Widest gap; past it the room left stays under the end-word row (a tablet held upright). 48.
    float maxGap = 48;
    /// Least gap between the end-word row and the floor's top edge. 0: the keyboard's rectangle
    /// reaches 52 units over its keys, about one row gap.
    float floorGap = 0;
    /// Rows the window shows at most (a tablet held upright has room to spare). 6.
    int maxRows = 6;

protected:
    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    void Fit();
    void UpdateBar();
    int rows_ = 0;
    float gap_ = 0;
};

}  // namespace rungle

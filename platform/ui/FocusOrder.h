#pragma once
// FocusOrder: which interface elements the keyboard focus can reach, and in what order. An element
// takes part when it takes focus and a tap at its centre would press it, so whatever covers a
// screen (a popup's cover, a full-screen overlay) takes that screen's elements out without the
// toolkit knowing about popups; one scrolled out of its scroll view takes part while the view
// itself could be tapped, and is scrolled into view when the focus comes to it. Tab follows reading order: rows from the top, each row from the
// left; an arrow goes to the nearest element that way. Knows nothing of keys.
#include <vector>

#include "platform/Math.h"

namespace rungle {

class Component;

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

class ScrollView;

struct FocusItem {
    Component* target = nullptr;
    /// Canvas units, y up; for an element scrolled out of view, moved to the viewport's edge it
    /// is nearest, where scrolling brings it.
    Rect rect;
    /// The scroll view to scroll when the focus moves here, or null when it is in view.
    ScrollView* scrollTo = nullptr;
};

class FocusOrder {
public:
    /// The elements the focus can move to now, in reading order.
    static std::vector<FocusItem> Collect();
    /// True while a tap at the element's centre would press it (it need not be interactable):
    /// the focus may stay on it.
    static bool Reaches(const Component& target);
    /// The element's rectangle on the canvas (empty without a RectTransform).
    static Rect RectOf(const Component& target);
    /// Sorts into reading order: an item starts a row unless its centre lies within the height of
    /// the row's first item; rows from the top, each from the left.
    static void SortReadingOrder(std::vector<FocusItem>& items);
    /// The index of the item the move goes to from `from` (an index into `items`, or -1 for none:
    /// Shift+Tab then starts at the last, any other move at the first), or -1 when there is none
    /// that way. Tab and Shift+Tab wrap around; an arrow stops at the edge.
    static int Step(const std::vector<FocusItem>& items, int from, FocusMove move);
};

}  // namespace rungle

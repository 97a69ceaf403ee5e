#pragma once
// ThemeEntry: the value a themed element takes for a theme and mode — the dark list's entry in
// dark mode, the light list's otherwise — or null when the theme is negative or the list has no
// entry for it (the element then keeps its look). Knows nothing of elements.
#include <vector>

#include "presentation/Theme.h"

namespace rungle {

template <typename T>
const T* ThemeEntry(const std::vector<T>& light, const std::vector<T>& dark, Theme theme, bool isDarkMode) {
    int index = int(theme);
    const std::vector<T>& list = isDarkMode ? dark : light;
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return &list[size_t(index)];
}

}  // namespace rungle

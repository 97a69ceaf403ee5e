#pragma once
// ThemeEntry: the value a themed element takes for a theme and mode — the dark list's entry in
// dark mode, the light list's otherwise — or null when the theme is negative or the list has no
// entry for it (the element then keeps its look). In the high-contrast look an element's contrast
// lists take the place of its usual ones when it has them. Knows nothing of elements.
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

template <typename T>
const T* ThemeEntry(const std::vector<T>& light, const std::vector<T>& dark, const std::vector<T>& contrastLight,
                    const std::vector<T>& contrastDark, Theme theme, bool isDarkMode, bool highContrast) {
    const bool contrast = highContrast && !(isDarkMode ? contrastDark : contrastLight).empty();
    return contrast ? ThemeEntry(contrastLight, contrastDark, theme, isDarkMode) : ThemeEntry(light, dark, theme, isDarkMode);
}

}  // namespace rungle

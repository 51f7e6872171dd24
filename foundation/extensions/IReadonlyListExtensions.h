#pragma once

#include "foundation/extensions/ArgumentChecks.h"

namespace Quorvane {

/// Searches over read-only indexed lists (anything with size() and operator[]), walked by index with the
/// count read once at the start.
class IReadonlyListExtensions {
public:
    /// The position of the first element that satisfies `predicate`, or -1.
    template <class List, class Predicate>
    static int FindIndex(const List& items, Predicate predicate) {
        ArgumentChecks::ThrowIfNull(predicate, "predicate");
        int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i) {
            if (predicate(items[static_cast<size_t>(i)]))
                return i;
        }
        return -1;
    }

    /// The position of the first element equal to `item`, or -1.
    template <class List, class T>
    static int IndexOf(const List& items, const T& item) {
        return FindIndex(items, [&](const auto& element) { return element == item; });
    }

    /// Whether some element equals `item`.
    template <class List, class T>
    static bool Contains(const List& items, const T& item) {
        return IndexOf(items, item) != -1;
    }

    /// Calls `action` on each element in order.
    template <class List, class Action>
    static void ForEach(List& items, Action action) {
        int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i)
            action(items[static_cast<size_t>(i)]);
    }
};

}  // namespace Quorvane

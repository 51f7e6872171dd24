#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/core/Exceptions.h"
#include "foundation/extensions/ArgumentChecks.h"
#include "foundation/extensions/DefaultRandom.h"
#include "foundation/providers/IRandomProvider.h"

namespace Quorvane {

/// Operations over any sequence that can be walked more than once (containers and views). Picks return
/// copies of the elements; lists of move-only elements are served by IListExtensions.
class EnumerableExtensions {
    template <class R>
    using Element = std::ranges::range_value_t<R>;

public:
    /// One element picked uniformly: no draw for a single element, else one draw Range(0, count).
    /// Throws ArgumentOutOfRangeException "Collection needs at least one entry to call Random()" when empty.
    template <std::ranges::forward_range R>
    static Element<R> Random(R&& items, IRandomProvider* random = nullptr) {
        auto count = Count(items);
        if (count == 0)
            throw ArgumentOutOfRangeException("Collection needs at least one entry to call Random()");
        if (count == 1)
            return *std::ranges::begin(items);
        int index = DefaultRandom::Resolve(random).Range(0, static_cast<int>(count));
        if (index < 0 || index >= static_cast<int>(count))
            throw ArgumentChecks::IndexOutOfRange();
        return *std::ranges::next(std::ranges::begin(items), index);
    }
    template <std::ranges::forward_range R>
    static Element<R> Random(R&& items, IRandomProvider& random) {
        return Random(std::forward<R>(items), &random);
    }

    /// Random over the elements that satisfy `selector` (which is called on each walk of the items).
    template <std::ranges::forward_range R, class Predicate>
    requires std::predicate<Predicate&, std::ranges::range_reference_t<R>>
    static Element<R> Random(R&& items, Predicate selector, IRandomProvider* random = nullptr) {
        ArgumentChecks::ThrowIfNull(selector, "selector");
        return Random(std::views::filter(std::views::all(items), std::ref(selector)), random);
    }

    /// The element type's default value for an empty sequence (without drawing), else Random.
    template <std::ranges::forward_range R>
    static Element<R> RandomOrDefault(R&& items, IRandomProvider* random = nullptr) {
        if (std::ranges::begin(items) == std::ranges::end(items))
            return Element<R>{};
        return Random(std::forward<R>(items), random);
    }

    /// Up to `maxUniqueElements` distinct elements, drawn without repetition with the default provider, in
    /// draw order.
    template <std::ranges::input_range R>
    static std::vector<Element<R>> TakeRandomUnique(R&& items, int maxUniqueElements) {
        // Distinct elements in first-appearance order: the order a hash set enumerates them in.
        std::vector<Element<R>> pool = Distinct(
            items, [](const auto& x) -> const auto& { return x; });
        int n = std::min(maxUniqueElements, static_cast<int>(pool.size()));
        std::vector<Element<R>> result;
        result.reserve(static_cast<size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            Element<R> pick = Random(pool);
            pool.erase(std::ranges::find(pool, pick));
            result.push_back(std::move(pick));
        }
        return result;
    }

    /// The first element of each distinct key, in order of the keys' first appearance.
    template <std::ranges::input_range R, class Selector>
    static std::vector<Element<R>> DistinctBy(R&& items, Selector property) {
        return Distinct(items, property);
    }

    /// The element with the largest key (the first one on ties); InvalidOperationException when empty.
    template <std::ranges::input_range R, class Selector>
    static Element<R> MaxBy(R&& items, Selector selector) {
        return BestBy(items, selector, [](const auto& key, const auto& best) { return best < key; });
    }
    /// The element with the smallest key (the first one on ties); InvalidOperationException when empty.
    template <std::ranges::input_range R, class Selector>
    static Element<R> MinBy(R&& items, Selector selector) {
        return BestBy(items, selector, [](const auto& key, const auto& best) { return key < best; });
    }
    /// MaxBy, or the element type's default value for an empty sequence.
    template <std::ranges::input_range R, class Selector>
    static Element<R> MaxByOrDefault(R&& items, Selector selector) {
        if (std::ranges::begin(items) == std::ranges::end(items))
            return Element<R>{};
        return MaxBy(items, selector);
    }
    /// MinBy, or the element type's default value for an empty sequence.
    template <std::ranges::input_range R, class Selector>
    static Element<R> MinByOrDefault(R&& items, Selector selector) {
        if (std::ranges::begin(items) == std::ranges::end(items))
            return Element<R>{};
        return MinBy(items, selector);
    }
    /// The largest element, or the default value (zero) for an empty sequence.
    template <std::ranges::input_range R>
    static Element<R> MaxOrDefault(R&& items) {
        if (std::ranges::begin(items) == std::ranges::end(items))
            return Element<R>{};
        return MaxBy(
            items, [](const auto& x) -> const auto& { return x; });
    }
    /// The smallest element, or the default value (zero) for an empty sequence.
    template <std::ranges::input_range R>
    static Element<R> MinOrDefault(R&& items) {
        if (std::ranges::begin(items) == std::ranges::end(items))
            return Element<R>{};
        return MinBy(
            items, [](const auto& x) -> const auto& { return x; });
    }
    /// The position of the first element with the largest key; -1 when empty.
    template <std::ranges::input_range R, class Selector>
    static int MaxIndexBy(R&& items, Selector selector) {
        return BestIndexBy(items, selector, [](const auto& key, const auto& best) { return best < key; });
    }
    /// The position of the first element with the smallest key; -1 when empty.
    template <std::ranges::input_range R, class Selector>
    static int MinIndexBy(R&& items, Selector selector) {
        return BestIndexBy(items, selector, [](const auto& key, const auto& best) { return key < best; });
    }

    /// The position of the last element that satisfies `predicate` (called on every element), or -1.
    template <std::ranges::input_range R, class Predicate>
    static int FindLastIndex(R&& source, Predicate predicate) {
        ArgumentChecks::ThrowIfNull(predicate, "predicate");
        int found = -1;
        int index = 0;
        for (auto&& item : source) {
            if (predicate(item))
                found = index;
            ++index;
        }
        return found;
    }

    /// Whether every element of `b` occurs in `a` (true for an empty `b`).
    template <std::ranges::forward_range A, std::ranges::input_range B>
    static bool ContainsAll(A&& a, B&& b) {
        for (auto&& item : b) {
            if (std::ranges::find(a, item) == std::ranges::end(a))
                return false;
        }
        return true;
    }

    /// The product of the values, 1 for none.
    template <std::ranges::input_range R>
    static float Multiply(R&& source) {
        float product = 1;
        for (float value : source)
            product *= value;
        return product;
    }

    /// The multiplier sum of `predicate(x)`: 1 is neutral, any other multipliers add (1.5 and 1.2 give 2.7;
    /// 1 and 1.5 give 1.5; none gives 1).
    template <std::ranges::input_range R, class Selector>
    static float SumMultipliers(R&& source, Selector predicate) {
        ArgumentChecks::ThrowIfNull(predicate, "predicate");
        float accumulator = 1;
        for (auto&& item : source) {
            float m = static_cast<float>(predicate(item));
            if (accumulator == 1) {
                accumulator = m;
            } else if (m != 1) {
                accumulator = accumulator + m;
            }
        }
        return accumulator;
    }

    /// The element at `index`, or the last element when `index` lies at or past the end. Throws
    /// ArgumentOutOfRangeException for a negative index or an empty list, InvalidOperationException "The
    /// source sequence is empty." for an empty sequence.
    template <std::ranges::input_range R>
    static Element<R> ElementAtOrLast(R&& source, int index) {
        if (index < 0)
            throw ArgumentChecks::OutOfRange("index");
        if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
            auto count = static_cast<long long>(std::ranges::size(source));
            long long position = std::min<long long>(index, count - 1);
            if (position < 0)
                throw ArgumentChecks::IndexOutOfRange();
            return std::ranges::begin(source)[position];
        } else {
            auto it = std::ranges::begin(source);
            auto end = std::ranges::end(source);
            if (it == end)
                throw InvalidOperationException("The source sequence is empty.");
            Element<R> last = *it;
            for (int i = 0; i < index; ++i) {
                ++it;
                if (it == end)
                    return last;
                last = *it;
            }
            return last;
        }
    }

    /// A new hash set of the distinct elements.
    template <std::ranges::input_range R>
    static std::unordered_set<Element<R>> ToHashSet(R&& items) {
        return std::unordered_set<Element<R>>(std::ranges::begin(items), std::ranges::end(items));
    }

    /// A view of the last `N` elements: all of them for `N` at or above the count, none for `N` <= 0.
    template <std::ranges::viewable_range R>
    requires std::ranges::forward_range<R>
    static auto TakeLast(R&& source, int N) {
        auto count = static_cast<long long>(std::ranges::distance(source));
        auto skip = std::max<long long>(0, count - N);
        return std::views::drop(std::views::all(std::forward<R>(source)), static_cast<std::ptrdiff_t>(skip));
    }

private:
    template <class R>
    static auto Count(R& items) {
        if constexpr (std::ranges::sized_range<R>) {
            return static_cast<long long>(std::ranges::size(items));
        } else {
            return static_cast<long long>(std::ranges::distance(items));
        }
    }

    template <class R, class Selector>
    static std::vector<Element<R>> Distinct(R& items, Selector property) {
        using Key = std::remove_cvref_t<std::invoke_result_t<Selector&, const Element<R>&>>;
        std::vector<Element<R>> result;
        if constexpr (requires(const Key& key) { std::hash<Key>{}(key); }) {
            std::unordered_set<Key> seen;
            for (auto&& item : items) {
                if (seen.insert(property(item)).second)
                    result.push_back(item);
            }
        } else if constexpr (requires(const Key& a, const Key& b) { a < b; }) {
            std::set<Key> seen;
            for (auto&& item : items) {
                if (seen.insert(property(item)).second)
                    result.push_back(item);
            }
        } else {
            std::vector<Key> seen;
            for (auto&& item : items) {
                Key key = property(item);
                if (std::ranges::find(seen, key) == seen.end()) {
                    seen.push_back(std::move(key));
                    result.push_back(item);
                }
            }
        }
        return result;
    }

    template <class R, class Selector, class Better>
    static Element<R> BestBy(R& items, Selector& selector, Better better) {
        auto it = std::ranges::begin(items);
        auto end = std::ranges::end(items);
        if (it == end)
            throw InvalidOperationException("The source sequence is empty.");
        Element<R> best = *it;
        auto bestKey = selector(best);
        for (++it; it != end; ++it) {
            auto key = selector(*it);
            if (better(key, bestKey)) {
                best = *it;
                bestKey = std::move(key);
            }
        }
        return best;
    }

    template <class R, class Selector, class Better>
    static int BestIndexBy(R& items, Selector& selector, Better better) {
        int bestIndex = -1;
        int index = 0;
        std::optional<std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<R>>>>
            bestKey;
        for (auto&& item : items) {
            auto key = selector(item);
            if (!bestKey || better(key, *bestKey)) {
                bestKey = std::move(key);
                bestIndex = index;
            }
            ++index;
        }
        return bestIndex;
    }
};

}  // namespace Quorvane

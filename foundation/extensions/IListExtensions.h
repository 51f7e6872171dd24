#pragma once

#include <ranges>
#include <utility>

#include "foundation/extensions/ArgumentChecks.h"
#include "foundation/extensions/DefaultRandom.h"
#include "foundation/providers/IRandomProvider.h"

namespace Quorvane {

/// Operations over indexed lists with a count, append and remove (std::vector, std::deque). Elements are
/// reached by index; picks return references into the list.
class IListExtensions {
public:
    /// One element picked uniformly: no draw for a single element, else one draw Range(0, count). Throws
    /// ArgumentOutOfRangeException "List needs at least one entry to call Random()" when empty.
    template <class List>
    static decltype(auto) Random(List& items, IRandomProvider* random = nullptr) {
        int count = static_cast<int>(items.size());
        if (count == 0)
            throw ArgumentOutOfRangeException("List needs at least one entry to call Random()");
        if (count == 1)
            return (items[0]);
        return (items[CheckedIndex(items, DefaultRandom::Resolve(random).Range(0, count))]);
    }
    template <class List>
    static decltype(auto) Random(List& items, IRandomProvider& random) {
        return Random(items, &random);
    }

    /// The element type's default value for an empty list (without drawing), else a copy of Random.
    template <class List>
    static typename List::value_type RandomOrDefault(List& items, IRandomProvider* random = nullptr) {
        if (items.size() == 0)
            return typename List::value_type{};
        return Random(items, random);
    }

    /// Removes the last element and returns it.
    template <class List>
    static typename List::value_type Pop(List& collection) {
        if (collection.size() == 0)
            throw ArgumentChecks::IndexOutOfRange();
        typename List::value_type last = std::move(collection.back());
        collection.pop_back();
        return last;
    }

    /// Removes a uniformly drawn element (one draw Range(0, count), also for one element) in constant time
    /// by moving the last element into its place, and returns it.
    template <class List>
    static typename List::value_type RemoveRandom(List& collection, IRandomProvider* random = nullptr) {
        int count = static_cast<int>(collection.size());
        size_t k = CheckedIndex(collection, DefaultRandom::Resolve(random).Range(0, count));
        typename List::value_type kept = std::move(collection[k]);
        if (k + 1 != collection.size())
            collection[k] = std::move(collection.back());
        collection.pop_back();
        return kept;
    }

    /// Removes the element at a drawn position Range(0, count), keeping the others in order, and returns it.
    template <class List>
    static typename List::value_type RemoveRandomKeepOrder(List& collection,
                                                           IRandomProvider* random = nullptr) {
        int count = static_cast<int>(collection.size());
        size_t k = CheckedIndex(collection, DefaultRandom::Resolve(random).Range(0, count));
        typename List::value_type kept = std::move(collection[k]);
        collection.erase(collection.begin() + static_cast<std::ptrdiff_t>(k));
        return kept;
    }

    /// Shuffles in place: count - 1 draws, Range(0, count) down to Range(0, 2), each swapping the drawn
    /// element with the last unshuffled one. Lists of 0 or 1 elements make no draw.
    template <class List>
    static void Shuffle(List& list, IRandomProvider* randomProvider = nullptr) {
        int n = static_cast<int>(list.size());
        if (n <= 1)
            return;
        IRandomProvider& random = DefaultRandom::Resolve(randomProvider);
        while (n > 1) {
            int k = random.Range(0, n);
            if (k < 0 || k >= n)
                throw ArgumentChecks::IndexOutOfRange();
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    /// The position of the last element that satisfies `predicate` (called on every element), or -1.
    template <class List, class Predicate>
    static int FindLastIndex(List& source, Predicate predicate) {
        ArgumentChecks::ThrowIfNull(predicate, "predicate");
        int found = -1;
        int count = static_cast<int>(source.size());
        for (int i = 0; i < count; ++i) {
            if (predicate(source[static_cast<size_t>(i)]))
                found = i;
        }
        return found;
    }

private:
    template <class List>
    static size_t CheckedIndex(const List& list, int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw ArgumentChecks::IndexOutOfRange();
        return static_cast<size_t>(index);
    }
};

}  // namespace Quorvane

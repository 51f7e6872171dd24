#pragma once

#include <memory>
#include <ranges>
#include <span>
#include <unordered_set>
#include <utility>

#include "foundation/core/Exceptions.h"
#include "foundation/extensions/ArgumentChecks.h"

namespace Quorvane::Collections::Generic {

/// A read-only view of a set. The set is never copied (except by FromHashSet), so changes made through
/// another reference show through the view; every modifying operation throws NotSupportedException
/// "Collection is read-only" and leaves the set unchanged.
template <class T, class Set = std::unordered_set<T>>
class ReadOnlySet {
public:
    static constexpr const char* MODIFY_EXCEPTION = "Collection is read-only";

    /// A view of `set`, which must outlive the view.
    explicit ReadOnlySet(const Set& set) : set(&set) {}

    /// A view of a new hash set holding the elements of `collection`.
    template <std::ranges::input_range R>
    static ReadOnlySet FromHashSet(const R& collection) {
        auto copy = std::make_shared<const Set>(std::ranges::begin(collection), std::ranges::end(collection));
        return ReadOnlySet(std::move(copy));
    }

    int Count() const { return static_cast<int>(set->size()); }
    bool IsReadOnly() const { return true; }
    bool Contains(const T& item) const { return set->find(item) != set->end(); }

    /// Copies the elements into `array` from `arrayIndex` on; throws ArgumentOutOfRangeException for a
    /// negative index and ArgumentException when the rest of the array is too short.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0)
            throw ArgumentChecks::OutOfRange("arrayIndex");
        if (static_cast<size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<size_t>(arrayIndex) < set->size()) {
            throw ArgumentException(
                "Destination array is not long enough to copy all the items in the collection.");
        }
        size_t i = static_cast<size_t>(arrayIndex);
        for (const T& item : *set)
            array[i++] = item;
    }

    template <std::ranges::input_range R>
    bool IsSubsetOf(const R& other) const {
        Set others = ToSet(other);
        for (const T& item : *set) {
            if (others.find(item) == others.end())
                return false;
        }
        return true;
    }
    template <std::ranges::input_range R>
    bool IsProperSubsetOf(const R& other) const {
        return IsSubsetOf(other) && ToSet(other).size() > set->size();
    }
    template <std::ranges::input_range R>
    bool IsSupersetOf(const R& other) const {
        for (const auto& item : other) {
            if (!Contains(item))
                return false;
        }
        return true;
    }
    template <std::ranges::input_range R>
    bool IsProperSupersetOf(const R& other) const {
        return IsSupersetOf(other) && set->size() > ToSet(other).size();
    }
    template <std::ranges::input_range R>
    bool Overlaps(const R& other) const {
        for (const auto& item : other) {
            if (Contains(item))
                return true;
        }
        return false;
    }
    template <std::ranges::input_range R>
    bool SetEquals(const R& other) const {
        return IsSupersetOf(other) && ToSet(other).size() == set->size();
    }

    auto begin() const { return set->begin(); }
    auto end() const { return set->end(); }

    bool Add(const T&) { throw NotSupportedException(MODIFY_EXCEPTION); }
    bool Remove(const T&) { throw NotSupportedException(MODIFY_EXCEPTION); }
    void Clear() { throw NotSupportedException(MODIFY_EXCEPTION); }
    template <std::ranges::input_range R>
    void UnionWith(const R&) {
        throw NotSupportedException(MODIFY_EXCEPTION);
    }
    template <std::ranges::input_range R>
    void IntersectWith(const R&) {
        throw NotSupportedException(MODIFY_EXCEPTION);
    }
    template <std::ranges::input_range R>
    void ExceptWith(const R&) {
        throw NotSupportedException(MODIFY_EXCEPTION);
    }
    template <std::ranges::input_range R>
    void SymmetricExceptWith(const R&) {
        throw NotSupportedException(MODIFY_EXCEPTION);
    }

private:
    explicit ReadOnlySet(std::shared_ptr<const Set> owned)
        : owned(std::move(owned)), set(this->owned.get()) {}

    template <class R>
    static Set ToSet(const R& other) {
        return Set(std::ranges::begin(other), std::ranges::end(other));
    }

    std::shared_ptr<const Set> owned;
    const Set* set;
};

}  // namespace Quorvane::Collections::Generic

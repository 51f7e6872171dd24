#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "foundation/core/Exceptions.h"

namespace Quorvane {

/// Compares elements by a key: equal when their keys are equal, hashed by the key's hash.
template <class T, class Key>
class EqualityComparer {
public:
    /// A comparer over `selector`; throws ArgumentNullException "selector" for an empty function.
    static EqualityComparer Create(std::function<Key(const T&)> selector) {
        if (!selector)
            throw ArgumentNullException("selector");
        return EqualityComparer(std::move(selector));
    }

    bool Equals(const T& a, const T& b) const { return selector(a) == selector(b); }
    std::size_t GetHashCode(const T& value) const { return std::hash<Key>{}(selector(value)); }
    bool operator()(const T& a, const T& b) const { return Equals(a, b); }

private:
    explicit EqualityComparer(std::function<Key(const T&)> selector) : selector(std::move(selector)) {}
    std::function<Key(const T&)> selector;
};

}  // namespace Quorvane

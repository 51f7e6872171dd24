#pragma once

#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/core/Exceptions.h"

namespace Quorvane::Serialization::Collections::Generic {

/// A dictionary that the engine's asset serialization stores as two parallel lists. (JSON records store it
/// as any other dictionary, as key/value pairs; the lists are not part of that form.)
template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    using std::unordered_map<TKey, TValue>::unordered_map;

    std::vector<TKey> keys;
    std::vector<TValue> values;

    /// Refills both lists from the dictionary, in its enumeration order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        keys.reserve(this->size());
        values.reserve(this->size());
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Rebuilds the dictionary from the pairs at equal list positions and empties the lists. A key listed
    /// twice throws ArgumentException, leaving the pairs before it added.
    void OnAfterDeserialize() {
        this->clear();
        size_t count = keys.size() < values.size() ? keys.size() : values.size();
        for (size_t i = 0; i < count; ++i) {
            if (!this->emplace(keys[i], values[i]).second) {
                throw ArgumentException("An item with the same key has already been added.");
            }
        }
        keys.clear();
        values.clear();
    }
};

}  // namespace Quorvane::Serialization::Collections::Generic

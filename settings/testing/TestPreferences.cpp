/*
 * Reads typed values back from the in-memory map. All six public getters go through one template,
 * where a null default pointer means that the caller gave no default.
 */
#include "settings/testing/TestPreferences.h"

#include "engine/core/Exceptions.h"

namespace Quorvane::Testing {

template <class T>
T TestPreferences::Get(const std::string& key, const T* defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) {
        if (defaultValue != nullptr)
            return *defaultValue;
        throw Engine::KeyNotFoundException("The preference '" + key + "' does not exist");
    }
    // get_if gives null when the variant holds another type, and nothing is converted: after
    // SetInt("a", 3), GetFloat("a", 1.5f) throws instead of returning 3 or 1.5.
    if (const T* value = std::get_if<T>(&it->second))
        return *value;
    throw Engine::InvalidCastException("The preference '" + key + "' holds a value of another kind");
}

float TestPreferences::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, &defaultValue);
}
float TestPreferences::GetFloat(const std::string& key) {
    return Get<float>(key, nullptr);
}
int TestPreferences::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, &defaultValue);
}
int TestPreferences::GetInt(const std::string& key) {
    return Get<int>(key, nullptr);
}
std::string TestPreferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, &defaultValue);
}
std::string TestPreferences::GetString(const std::string& key) {
    return Get<std::string>(key, nullptr);
}

}  // namespace Quorvane::Testing

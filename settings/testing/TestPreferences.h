#pragma once

#include <map>
#include <string>
#include <variant>

#include "persistence/preferences/IPreferences.h"

namespace Quorvane::Testing {

/// Preferences held in memory. A stored value keeps its kind: asking for another kind is an
/// InvalidCastException, with or without a default (the key exists); asking without a default for an
/// absent key is a KeyNotFoundException.
class TestPreferences final : public Utils::IPreferences {
public:
    void DeleteAll() override { values.clear(); }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    float GetFloat(const std::string& key, float defaultValue) override;
    float GetFloat(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue) override;
    int GetInt(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    std::string GetString(const std::string& key) override;
    bool HasKey(const std::string& key) override { return values.count(key) != 0; }
    void Save() override {}
    void SetFloat(const std::string& key, float value) override { values[key] = value; }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }

private:
    using Stored = std::variant<int, float, std::string>;
    template <class T>
    T Get(const std::string& key, const T* defaultValue) const;

    std::map<std::string, Stored> values;
};

}  // namespace Quorvane::Testing

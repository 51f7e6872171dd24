/*
 * Declares two views of one key-value store: direct calls, and calls that return tasks. Both offer
 * the same operations, so a caller chooses by the thread it runs on and by whether it can await.
 * Preferences and AsyncPreferences both end in PlayerPrefs, so the two views work on the same
 * data.
 */
#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Quorvane::Utils {

/// The key-value preferences store, injectable. Each call is the store's call of the same name.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual int GetInt(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    // Tells a missing key from one that holds the default value, which a getter's result alone
    // cannot.
    virtual bool HasKey(const std::string& key) = 0;
    virtual void Save() = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

/// The same store from any thread: every call runs on the main thread, one at a time, as a task.
class IAsyncPreferences {
public:
    virtual ~IAsyncPreferences() = default;
    virtual Engine::Task<> DeleteAll() = 0;
    // Strings are taken by value here, unlike above, because the work may run after the caller's
    // own string is gone.
    virtual Engine::Task<> DeleteKey(std::string key) = 0;
    virtual Engine::Task<float> GetFloat(std::string key, float defaultValue) = 0;
    // AsyncPreferences treats this as a default of 0.0f, and the matching GetInt as a default of
    // 0.
    virtual Engine::Task<float> GetFloat(std::string key) = 0;
    virtual Engine::Task<int> GetInt(std::string key, int defaultValue) = 0;
    virtual Engine::Task<int> GetInt(std::string key) = 0;
    virtual Engine::Task<std::string> GetString(std::string key, std::string defaultValue) = 0;
    virtual Engine::Task<std::string> GetString(std::string key) = 0;
    // Each call is a separate task: after HasKey answers, another caller's DeleteKey can run
    // before a following GetInt.
    virtual Engine::Task<bool> HasKey(std::string key) = 0;
    virtual Engine::Task<> Save() = 0;
    virtual Engine::Task<> SetFloat(std::string key, float value) = 0;
    virtual Engine::Task<> SetInt(std::string key, int value) = 0;
    virtual Engine::Task<> SetString(std::string key, std::string value) = 0;
};

}  // namespace Quorvane::Utils

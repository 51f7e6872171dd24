/*
 * Declares a direct and an awaitable way to stored preferences, each reached through its own
 * static Instance. In the direct class, the getters without a default call the two-argument
 * overload with 0, 0.0f or an empty string. The awaitable class takes its strings by value, and
 * its two private helpers accept the work as a callable, one for calls without a result and one
 * for calls that return a value.
 */
#pragma once

#include <functional>

#include "foundation/threading/AsyncSemaphore.h"
#include "persistence/preferences/IPreferences.h"

namespace Quorvane::Utils {

/// Forwards every call to the engine's store on the calling thread (the main thread).
class Preferences final : public IPreferences {
public:
    static Preferences& Instance();
    void DeleteAll() override;
    void DeleteKey(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    // Passes 0.0f, so the result alone can't tell a missing key from a stored zero; HasKey can.
    float GetFloat(const std::string& key) override { return GetFloat(key, 0.0f); }
    int GetInt(const std::string& key, int defaultValue) override;
    int GetInt(const std::string& key) override { return GetInt(key, 0); }
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    std::string GetString(const std::string& key) override { return GetString(key, ""); }
    bool HasKey(const std::string& key) override;
    void Save() override;
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
};

/// Runs every call on the main thread behind one semaphore, so calls from any thread are applied
/// one at a time, in the order they obtained it.
class AsyncPreferences final : public IAsyncPreferences {
public:
    static AsyncPreferences& Instance();
    Engine::Task<> DeleteAll() override;
    // The key is a copy, because the caller's string may be gone by the time the call runs on the
    // main thread.
    Engine::Task<> DeleteKey(std::string key) override;
    Engine::Task<float> GetFloat(std::string key, float defaultValue) override;
    Engine::Task<float> GetFloat(std::string key) override;
    Engine::Task<int> GetInt(std::string key, int defaultValue) override;
    Engine::Task<int> GetInt(std::string key) override;
    Engine::Task<std::string> GetString(std::string key, std::string defaultValue) override;
    Engine::Task<std::string> GetString(std::string key) override;
    Engine::Task<bool> HasKey(std::string key) override;
    Engine::Task<> Save() override;
    Engine::Task<> SetFloat(std::string key, float value) override;
    Engine::Task<> SetInt(std::string key, int value) override;
    Engine::Task<> SetString(std::string key, std::string value) override;

private:
    Engine::Task<> DoSafeTask(std::function<void()> call);
    // T isn't deduced from a lambda, so such a caller must name it, as in DoSafeTask<int>(...).
    template <class T>
    Engine::Task<T> DoSafeTask(std::function<T()> call);

    // Code that holds the single permit must not wait for another call of this class, which would
    // need the same permit.
    Threading::AsyncSemaphore semaphore{1, 1};
};

}  // namespace Quorvane::Utils

/*
 * Implements the preferences store twice over PlayerPrefs. Preferences forwards each call at once
 * on the caller's thread. AsyncPreferences wraps the same call in a lambda and passes it to
 * DoSafeTask, which waits for the semaphore, runs the lambda on the main thread and releases the
 * semaphore again. Direct calls do not take the semaphore, so nothing here orders them against
 * pending asynchronous ones.
 */
#include "persistence/preferences/Preferences.h"

#include "engine/resources/PlayerPrefs.h"
#include "foundation/threading/MainThread.h"

namespace Quorvane::Utils {

using Engine::PlayerPrefs;
using Threading::MainThread;

Preferences& Preferences::Instance() {
    // Built on the first call; the language runs this initialisation once even when several
    // threads arrive together.
    static Preferences instance;
    return instance;
}
void Preferences::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
void Preferences::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
}
float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
int Preferences::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
bool Preferences::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}
void Preferences::Save() {
    PlayerPrefs::Save();
}
void Preferences::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
void Preferences::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

AsyncPreferences& AsyncPreferences::Instance() {
    static AsyncPreferences instance;
    return instance;
}

Engine::Task<> AsyncPreferences::DoSafeTask(std::function<void()> call) {
    // Outside the try block, so a failed wait does not release a semaphore that was never taken.
    co_await semaphore.WaitAsync();
    try {
        // Awaited here so that the semaphore stays held until the main thread has finished the
        // call.
        co_await MainThread::ScheduleTask(call);
    } catch (...) {
        // Without this, one failing call would keep the semaphore and leave later calls waiting.
        semaphore.Release();
        throw;
    }
    semaphore.Release();
}

// The overload for calls with a result. Callers name T explicitly, since it cannot be deduced from
// a lambda; a call without it picks the void overload.
template <class T>
Engine::Task<T> AsyncPreferences::DoSafeTask(std::function<T()> call) {
    co_await semaphore.WaitAsync();
    // Declared outside the try block so the value is still there after the release; T must
    // therefore be default-constructible and assignable.
    T result{};
    try {
        result = co_await MainThread::ScheduleTask<T>(call);
    } catch (...) {
        semaphore.Release();
        throw;
    }
    semaphore.Release();
    co_return result;
}

Engine::Task<> AsyncPreferences::DeleteAll() {
    return DoSafeTask([] { PlayerPrefs::DeleteAll(); });
}
Engine::Task<> AsyncPreferences::DeleteKey(std::string key) {
    // The lambda copies key because it may run after this function has returned and its parameter
    // is gone.
    return DoSafeTask([key] { PlayerPrefs::DeleteKey(key); });
}
Engine::Task<float> AsyncPreferences::GetFloat(std::string key, float defaultValue) {
    return DoSafeTask<float>([key, defaultValue] { return PlayerPrefs::GetFloat(key, defaultValue); });
}
Engine::Task<float> AsyncPreferences::GetFloat(std::string key) {
    // Goes through the two-argument overload, so the semaphore is taken once, inside that call.
    return GetFloat(std::move(key), 0.0f);
}
Engine::Task<int> AsyncPreferences::GetInt(std::string key, int defaultValue) {
    return DoSafeTask<int>([key, defaultValue] { return PlayerPrefs::GetInt(key, defaultValue); });
}
Engine::Task<int> AsyncPreferences::GetInt(std::string key) {
    return GetInt(std::move(key), 0);
}
Engine::Task<std::string> AsyncPreferences::GetString(std::string key, std::string defaultValue) {
    return DoSafeTask<std::string>([key, defaultValue] { return PlayerPrefs::GetString(key, defaultValue); });
}
Engine::Task<std::string> AsyncPreferences::GetString(std::string key) {
    return GetString(std::move(key), "");
}
Engine::Task<bool> AsyncPreferences::HasKey(std::string key) {
    return DoSafeTask<bool>([key] { return PlayerPrefs::HasKey(key); });
}
Engine::Task<> AsyncPreferences::Save() {
    return DoSafeTask([] { PlayerPrefs::Save(); });
}
Engine::Task<> AsyncPreferences::SetFloat(std::string key, float value) {
    return DoSafeTask([key, value] { PlayerPrefs::SetFloat(key, value); });
}
Engine::Task<> AsyncPreferences::SetInt(std::string key, int value) {
    return DoSafeTask([key, value] { PlayerPrefs::SetInt(key, value); });
}
Engine::Task<> AsyncPreferences::SetString(std::string key, std::string value) {
    return DoSafeTask([key, value] { PlayerPrefs::SetString(key, value); });
}

}  // namespace Quorvane::Utils

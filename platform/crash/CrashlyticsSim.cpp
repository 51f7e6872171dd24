#include "platform/crash/CrashlyticsSim.h"

namespace Platform::Crash {

CrashlyticsSim::CrashlyticsSim(std::filesystem::path dataFolder)
    : recorder("crashlytics", std::move(dataFolder), {}, "crash") {}

void CrashlyticsSim::SetCustomKey(const std::string& key, const std::string& value) {
    {
        std::lock_guard lock(mutex);
        keys[key] = value;
    }
    recorder.Record("SetCustomKey", {{"key", key}, {"value", value}});
}

void CrashlyticsSim::SetUserId(const std::string& id) {
    {
        std::lock_guard lock(mutex);
        userId = id;
    }
    recorder.Record("SetUserId", {{"id", id}});
}

void CrashlyticsSim::Log(const std::string& message) {
    recorder.Record("Log", {{"message", message}});
}

void CrashlyticsSim::LogException(const std::string& type, const std::string& message,
                                  const std::string& stackTrace) {
    recorder.Record("LogException", {{"type", type}, {"message", message}, {"stack_trace", stackTrace}});
}

std::map<std::string, std::string> CrashlyticsSim::CustomKeys() const {
    std::lock_guard lock(mutex);
    return keys;
}

std::string CrashlyticsSim::UserId() const {
    std::lock_guard lock(mutex);
    return userId;
}

}  // namespace Platform::Crash

#include "platform/crash/EngineCrashReporter.h"

#include "engine/core/Debug.h"

namespace Platform::Crash {

void EngineCrashReporter::SetUserMetadata(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    metadata[key] = value;
}

std::map<std::string, std::string> EngineCrashReporter::UserMetadata() const {
    std::lock_guard lock(mutex);
    return metadata;
}

void EngineCrashReporter::SetLogBufferSize(std::size_t size) {
    Engine::Debug::SetRingBufferSize(size);
}

}  // namespace Platform::Crash

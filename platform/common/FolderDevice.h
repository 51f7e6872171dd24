#pragma once

#include <atomic>
#include <cstdint>

#include "engine/app/Application.h"

namespace Platform {

/// The device a process-wide sim answers for the application's data folder, remembered for the folder's
/// version (Engine::Application::PersistentDataPathVersion): every frame asks for such a sim, and while
/// the folder stays as it was the answer needs neither the sim's lock nor a comparison of paths.
template <class T>
class FolderDevice {
public:
    /// The device remembered for `version`, or null (then the sim finds it under its lock).
    T* Find(std::uint64_t version) const {
        if (version == 0 || rememberedFor.load(std::memory_order_acquire) != version)
            return nullptr;
        return device.load(std::memory_order_acquire);
    }
    /// Remembers `found` as the device for `version` (read before the folder was), under the sim's lock.
    void Remember(T* found, std::uint64_t version) {
        rememberedFor.store(0, std::memory_order_release);
        device.store(found, std::memory_order_release);
        rememberedFor.store(version, std::memory_order_release);
    }
    /// Forgets the device (it is replaced or goes), under the sim's lock.
    void Forget() {
        rememberedFor.store(0, std::memory_order_release);
        device.store(nullptr, std::memory_order_release);
    }

private:
    std::atomic<T*> device{nullptr};
    std::atomic<std::uint64_t> rememberedFor{0};
};

}  // namespace Platform

#pragma once

// What the fuzz targets share: a data folder of their own, emptied before each input, and quiet logs.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Task.h"
#include "foundation/threading/IMainThread.h"

namespace Fuzz {

/// The process's data folder, made on first use and removed when the process ends.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return made;
    }();
    return folder;
}

/// Empties the data folder: what one input wrote or kept aside never meets the next.
inline void ClearFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

/// Writes the bytes as the file below the data folder, making its folders first.
inline void Plant(const std::filesystem::path& relative, const std::uint8_t* data, std::size_t size) {
    const auto file = Folder() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// A main thread that is the calling thread: what is scheduled on it runs at once.
class InlineMainThread final : public Quorvane::Threading::IMainThread {
public:
    Engine::SynchronizationContext* Context() const override { return nullptr; }
    bool IsOnMainThread() const override { return true; }
    void Initialize(bool) override {}
    void Destroy() override {}
    void Schedule(std::function<void()> action) override { action(); }
    Engine::Task<> ScheduleTask(std::function<void()> action) override {
        try {
            action();
            return Engine::Task<>::CompletedTask();
        } catch (...) {
            return Engine::Task<>::FromException(std::current_exception());
        }
    }
};

}  // namespace Fuzz

/// Before the first input: the logs say why every damaged input is refused, and at thousands of inputs a
/// second they are only noise.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetConsoleOutput(false);
    return 0;
}

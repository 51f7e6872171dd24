#pragma once

// Helpers shared by every test executable (they all link velmora_testsupport).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Testing {

/// Collects every log entry written while it lives, from any thread.
class LogCapture {
public:
    LogCapture() {
        id = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
            std::lock_guard lock(mutex);
            entries.push_back(e);
        });
    }
    ~LogCapture() { Engine::Debug::RemoveListener(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Engine::LogEntry> Entries() const {
        std::lock_guard lock(mutex);
        return entries;
    }
    /// How many entries of the type contain the text.
    int Count(Engine::LogType type, const std::string& text) const {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Engine::LogEntry& e) {
            return e.type == type && e.message.find(text) != std::string::npos;
        }));
    }
    int Count(Engine::LogType type) const { return Count(type, ""); }
    /// True when an entry of the type contains the text.
    bool Contains(Engine::LogType type, const std::string& text) const { return Count(type, text) > 0; }
    /// Whether any entry, of any type, contains the text.
    bool Mentions(const std::string& text) const {
        std::lock_guard lock(mutex);
        return std::any_of(entries.begin(), entries.end(), [&](const Engine::LogEntry& e) {
            return e.message.find(text) != std::string::npos;
        });
    }
    /// The messages of the type, oldest first.
    std::vector<std::string> Messages(Engine::LogType type) const {
        std::lock_guard lock(mutex);
        std::vector<std::string> messages;
        for (const auto& e : entries) {
            if (e.type == type)
                messages.push_back(e.message);
        }
        return messages;
    }

private:
    int id = 0;
    mutable std::mutex mutex;
    std::vector<Engine::LogEntry> entries;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The names of the files directly in the folder, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// A fresh folder under the system's temporary folder, named after the running test and removed with
/// everything in it.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "velmora-" + std::to_string(::getpid()) + "-" +
                           (info ? std::string(info->test_suite_name()) + "-" + info->name() : "test");
        std::replace(name.begin(), name.end(), '/', '_');
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes the text to the file below the folder, creating folders on the way.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        WriteFile(path / relative, text);
        return path / relative;
    }
    std::string Read(const std::string& relative) const { return ReadFile(path / relative); }
    /// The names of the files directly in the folder.
    std::vector<std::string> Files() const { return FileNames(path); }

private:
    std::filesystem::path path;
};

}  // namespace Testing

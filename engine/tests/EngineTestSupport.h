#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

namespace EngineTesting {

/// Collects the log entries written while it lives.
class LogCapture {
public:
    LogCapture() {
        id = Engine::Debug::AddListener([this](const Engine::LogEntry& e) { entries.push_back(e); });
    }
    ~LogCapture() { Engine::Debug::RemoveListener(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Engine::LogEntry>& Entries() const { return entries; }
    /// True when an entry of the type contains the text.
    bool Contains(Engine::LogType type, const std::string& text) const {
        return std::any_of(entries.begin(), entries.end(), [&](const Engine::LogEntry& e) {
            return e.type == type && e.message.find(text) != std::string::npos;
        });
    }
    int Count(Engine::LogType type) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const Engine::LogEntry& e) { return e.type == type; }));
    }

private:
    int id = 0;
    std::vector<Engine::LogEntry> entries;
};

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "velmora-engine-" + std::to_string(::getpid()) + "-" +
                           (info ? std::string(info->test_suite_name()) + "-" + info->name() : "test");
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
        auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    /// The names of the files directly in the folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path;
};

/// Starts and ends every test with an empty engine and one active scene named "Test".
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        scene = Engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::Runtime::Step();
    }

    Engine::Scene* scene = nullptr;
};

}  // namespace EngineTesting

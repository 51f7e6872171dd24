#include "platform/device/DeviceId.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"

namespace Platform::Device {

namespace {

constexpr std::size_t Length = 32;

bool IsValid(const std::string& id) {
    return id.size() == Length &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string NewId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (std::size_t i = 0; i < Length; ++i)
        id.push_back("0123456789abcdef"[digit(device)]);
    return id;
}

}  // namespace

std::string DeviceId::LoadOrCreate(const std::filesystem::path& dataFolder) {
    auto file = dataFolder / "device-id";
    {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if (IsValid(text))
            return text;
    }
    std::string id = NewId();
    try {
        std::filesystem::create_directories(dataFolder);
        Engine::WriteFileAtomically(file, id + "\n");
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("The device id cannot be kept: ") + e.what());
    }
    return id;
}

}  // namespace Platform::Device

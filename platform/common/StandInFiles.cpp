#include "platform/common/StandInFiles.h"

#include <fstream>
#include <iterator>

#include "engine/core/JsonDepthLimit.h"

namespace Platform {

std::optional<nlohmann::json> ReadScriptFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::JsonDepthLimit::Check(text, file.string());
    return nlohmann::json::parse(text);
}

void AppendJournalLine(const std::filesystem::path& file, const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

}  // namespace Platform

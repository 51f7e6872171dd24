#include "platform/common/StandInFiles.h"

#include <concepts>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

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

namespace {
template <std::signed_integral T>
T NumberFrom(const nlohmann::json& value, const std::string& what) {
    constexpr auto least = std::numeric_limits<T>::min();
    constexpr auto most = std::numeric_limits<T>::max();
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(most))
            return static_cast<T>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const auto whole = value.get<std::int64_t>();
        if (whole >= least && whole <= most)
            return static_cast<T>(whole);
    } else if (value.is_number_float()) {
        // The least value is -2^n exactly, and 2^n is one past the most: what lies between is cut safely.
        const auto real = value.get<double>();
        if (real >= static_cast<double>(least) && real < -static_cast<double>(least))
            return static_cast<T>(real);
    }
    throw std::invalid_argument(what + " is not a number in range: " + value.dump());
}
}  // namespace

int IntFrom(const nlohmann::json& value, const std::string& what) {
    return NumberFrom<int>(value, what);
}

std::int64_t Int64From(const nlohmann::json& value, const std::string& what) {
    return NumberFrom<std::int64_t>(value, what);
}

void AppendJournalLine(const std::filesystem::path& file, const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

}  // namespace Platform

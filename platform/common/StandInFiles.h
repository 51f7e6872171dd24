#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

/// The JSON of a stand-in's script file or of a file it keeps its own state in; none when the file
/// does not exist or cannot be opened. A text nested deeper than the outside-file limit, or one that is
/// not JSON, throws.
std::optional<nlohmann::json> ReadScriptFile(const std::filesystem::path& file);

/// A number of a stand-in's file as an int (`IntFrom`) or a 64-bit count (`Int64From`); a fraction is cut.
/// What the type cannot hold (2^31 for an int, 1e300, NaN) or what is no number throws
/// std::invalid_argument naming `what`, where a bare conversion would be undefined or wrap around.
int IntFrom(const nlohmann::json& value, const std::string& what);
std::int64_t Int64From(const nlohmann::json& value, const std::string& what);

/// Appends one line to a stand-in's journal file, making its folder first.
void AppendJournalLine(const std::filesystem::path& file, const std::string& line);

}  // namespace Platform

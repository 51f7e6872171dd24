#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

/// The JSON of a stand-in's script file; none when the file does not exist. A text nested deeper than
/// the outside-file limit, or one that is not JSON, throws.
std::optional<nlohmann::json> ReadScriptFile(const std::filesystem::path& file);

/// Appends one line to a stand-in's journal file, making its folder first.
void AppendJournalLine(const std::filesystem::path& file, const std::string& line);

}  // namespace Platform

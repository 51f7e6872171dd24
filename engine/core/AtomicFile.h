#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// Replaces the file's content so that a crash leaves either the old or the new content: the bytes
/// go to a temporary file in the same folder, are flushed to disk, renamed over the file, and the
/// folder is synced. Throws IOException (the old file untouched) when any step fails.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine

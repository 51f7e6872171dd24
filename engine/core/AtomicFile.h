#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Replaces the file's content so that a crash leaves either the old or the new content: the bytes
/// go to a temporary file in the same folder, are flushed to disk, renamed over the file, and the
/// folder is synced. Throws IOException (the old file untouched) when any step fails.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files that writes of WriteFileAtomically left beside the file when the process
/// was killed in the middle of one ("prefs.json.XXXXXX"); call it at start, before the file is written.
/// A suffix of lower-case letters alone ("prefs.json.backup") reads as a name someone chose and is left.
/// Returns how many were removed; a file that cannot be removed is left.
int RemoveStaleTemporaryFiles(const std::filesystem::path& file);

/// A path beside the file that nothing exists at yet: the file's name, the tag and the UTC time
/// ("ActiveSave.json.broken-20250101-120000"), with "-2", "-3" … added when that name is taken, so
/// nothing kept under such a name is ever replaced.
std::filesystem::path UnusedTimeStampedPath(const std::filesystem::path& file, std::string_view tag);

/// The UTC time as "YYYYmmdd-HHMMSS", the stamp of UnusedTimeStampedPath.
std::string UtcFileStamp();

}  // namespace Engine

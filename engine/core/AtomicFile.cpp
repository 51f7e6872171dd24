/*
 * Replaces files through a temporary sibling and a rename, and finds free names for kept copies.
 * WriteFileAtomically writes, flushes and closes the temporary file before renaming it, and
 * removes it when one of these steps fails. A killed process can leave one behind, which
 * RemoveStaleTemporaryFiles recognises by the name pattern the two functions share.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {
// Takes the error number as a value, because clean-up calls made before it can overwrite errno.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException(what + " '" + path.string() + "': " + std::strerror(error));
}
}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // Stays in the target's folder because rename cannot cross file systems. mkstemp overwrites
    // the six X in this buffer, so temp then holds the real name.
    std::string temp = (folder / (file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        Fail("Can't create a temporary file for", file, errno);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupting signal only means another try.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int e = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            Fail("Can't write", file, e);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Must come before the rename, or a crash could leave the file's name on content that never
    // reached the disk.
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        Fail("Can't flush", file, e);
    }
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(temp.c_str());
        Fail("Can't close", file, e);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int e = errno;
        ::unlink(temp.c_str());
        Fail("Can't replace", file, e);
    }
    // Syncing the folder makes the rename itself durable. The new content is already in place by
    // now, so a failure here is not reported.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // mkstemp replaces the six X of the name with letters and digits. A suffix of lower-case letters
    // alone reads as a word ("backup", "broken") that someone gave a copy, and is left alone.
    const std::string prefix = file.filename().string() + ".";
    constexpr std::size_t randomPart = 6;
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "prefs.json" the prefix has 11 characters, so only names of 17 that start with it go
        // on.
        if (name.size() != prefix.size() + randomPart || !name.starts_with(prefix))
            continue;
        const auto suffixStart = name.begin() + static_cast<std::ptrdiff_t>(prefix.size());
        const bool random = std::all_of(suffixStart, name.end(),
                                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }) &&
                            !std::all_of(suffixStart, name.end(),
                                         [](char c) { return std::islower(static_cast<unsigned char>(c)); });
        // Kept apart from ec, so a file that cannot be removed does not end the scan.
        std::error_code removeError;
        if (random && it->is_regular_file(removeError) && std::filesystem::remove(it->path(), removeError))
            ++removed;
    }
    return removed;
}

std::string UtcFileStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path UnusedTimeStampedPath(const std::filesystem::path& file, std::string_view tag) {
    const std::string base = file.string() + std::string(tag) + UtcFileStamp();
    std::filesystem::path candidate = base;
    std::error_code ec;
    // exists follows links and so misses a dangling one, hence the second test.
    for (int attempt = 2;
         std::filesystem::exists(candidate, ec) || std::filesystem::is_symlink(candidate, ec); ++attempt) {
        candidate = base + "-" + std::to_string(attempt);
    }
    return candidate;
}

}  // namespace Engine

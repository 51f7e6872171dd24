#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException(what + " '" + path.string() + "': " + std::strerror(error));
}
}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / (file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) Fail("Can't create a temporary file for", file, errno);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            Fail("Can't write", file, e);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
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
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace Engine

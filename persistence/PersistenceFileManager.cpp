/*
 * Reads, writes, copies, sets aside and deletes files in one save folder, which Initialize must
 * set before a name can be resolved. Names go through GetFullPath, which refuses absolute ones and
 * those with a ".." part. One timed lock serialises the operations that change files, while a read
 * waits for it only for a limited time. New content goes to a companion file that is flushed and
 * then renamed over the target, so a write that fails before the rename leaves the previous
 * content in place.
 */
#include "persistence/PersistenceFileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/StoredFileLimit.h"
#include "persistence/compression/Compression.h"

namespace Quorvane::Persistence {

std::filesystem::path PersistenceFileManager::defaultDirectory;
// Not recursive: a method that holds it must not call another that takes it.
std::timed_mutex PersistenceFileManager::writeSemaphore;
std::atomic<bool> PersistenceFileManager::sentDiskFullNotificationOnce = false;
std::function<void()> PersistenceFileManager::diskFullCallback;
// Replacements for the system calls; an unset member falls back to the real call.
PersistenceFileManager::FileOperations PersistenceFileManager::fileOperations;

namespace {

/// An I/O failure with the system's error code, so a full disk can be told from other failures.
class FileError : public Engine::IOException {
public:
    FileError(const std::string& message, int code) : Engine::IOException(message), code(code) {}
    int Code() const { return code; }

private:
    int code;
};

// Takes the error code as an argument, so a caller can save errno before its clean-up calls change
// it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int code) {
    throw FileError(what + " '" + path.string() + "': " + std::strerror(code), code);
}

// Owns one file descriptor and closes it on every way out of the scope, exceptions included. A
// negative value, as a failed open gives, means there is nothing to close.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor number twice, perhaps after it was reused for another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    /// Closes now and reports the result of close(2).
    int Close() { return ::close(std::exchange(fd, -1)); }

private:
    int fd;
};

// Returns the bytes as stored, without decompression. The reported size is checked before anything
// is read; a file of exactly the limit passes.
std::string ReadAllBytes(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        Fail("Can't open", path, errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        Fail("Can't read", path, errno);
    if (static_cast<std::uintmax_t>(status.st_size) > Engine::MaxStoredFileBytes)
        throw Engine::IOException(
            Engine::StoredFileTooLarge(path.string(), static_cast<std::uintmax_t>(status.st_size)));
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal arrived before any byte was read; the call is simply repeated.
            if (errno == EINTR)
                continue;
            Fail("Can't read", path, errno);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > Engine::MaxStoredFileBytes)
            throw Engine::IOException(Engine::StoredFileTooLarge(path.string(), bytes.size()));
    }
    return bytes;
}

// Flushes the folder's entries, without which a rename inside it could be lost in a power failure.
// A given syncFolder replaces fsync and has to set errno when it fails.
void SyncFolder(const std::filesystem::path& folder,
                const std::function<int(int)>& syncFolder = std::function<int(int)>()) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        Fail("Can't open the folder", folder, errno);
    // Some file systems cannot sync a folder at all; that is no failure of the write.
    const int synced = syncFolder ? syncFolder(dir.Get()) : ::fsync(dir.Get());
    if (synced != 0 && errno != EINVAL && errno != ENOTSUP)
        Fail("Can't flush the folder", folder, errno);
}

/// Writes through the companion: create it afresh, write in full what the source hands over, flush it,
/// rename it over the file, flush the folder. The companion is removed again when a step before the
/// rename fails, or the source throws.
void WriteThroughCompanion(const std::filesystem::path& full,
                           const PersistenceFileManager::TextSource& source,
                           const PersistenceFileManager::FileOperations& operations) {
    // The name may hold subfolders, so the parent can be missing even after Initialize.
    const std::filesystem::path folder = full.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        Fail("Can't create the folder", folder, ec.value());
    // The companion sits in the target's own folder because rename cannot cross file systems.
    const std::filesystem::path temp = full.string() + PersistenceFileManager::TempSuffix;
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        Fail("Can't remove the stale companion", temp, errno);

    // O_EXCL makes the open fail if the name exists again after the unlink, so nothing is written
    // into another's file.
    Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        Fail("Can't create", temp, errno);
    // Throws after the clean-up. Callers pass errno as an argument, so it is read before close and
    // unlink can change it.
    auto failAndRemove = [&](const std::string& what, int code) {
        file.Close();
        ::unlink(temp.c_str());
        Fail(what, temp, code);
    };
    // The disk starts on what is written while the rest is still being made, so the flush at the end
    // waits only for the tail; it is a hint, and the flush below is what makes the file durable.
    constexpr off_t WritebackStep = 1 << 20;
    // Bytes written so far; writebackStart is the offset up to which the disk has already been
    // told to start. With pieces of 400 KiB the total reaches 1200 KiB at the third, passing the
    // 1024 KiB step, so the range 0 to 1200 KiB is started and the next one begins at 1200.
    off_t written = 0;
    off_t writebackStart = 0;
    auto write = [&](std::string_view piece) {
        const char* data = piece.data();
        std::size_t left = piece.size();
        // One write may take less than it was given: if 4 of 10 bytes are accepted, the next call
        // starts at the fifth with 6 left.
        while (left > 0) {
            const long n =
                operations.write ? operations.write(file.Get(), data, left) : ::write(file.Get(), data, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                failAndRemove("Can't write", errno);
            }
            // No progress and no error would repeat forever, so it is reported as an I/O error.
            if (n == 0)
                failAndRemove("Can't write", EIO);
            data += n;
            left -= static_cast<std::size_t>(n);
            written += n;
        }
        if (written - writebackStart >= WritebackStep) {
            (void)::sync_file_range(file.Get(), writebackStart, written - writebackStart,
                                    SYNC_FILE_RANGE_WRITE);
            writebackStart = written;
        }
    };
    try {
        source(write);
    } catch (const FileError&) {
        // Thrown by failAndRemove, which has already closed and removed the companion.
        throw;
    } catch (...) {
        // The source's own exception reaches the caller unchanged once the companion is gone.
        file.Close();
        ::unlink(temp.c_str());
        throw;
    }
    // Must come before the rename; otherwise a crash could leave the final name on a file whose
    // content never reached the disk.
    if ((operations.syncFile ? operations.syncFile(file.Get()) : ::fsync(file.Get())) != 0)
        failAndRemove("Can't flush", errno);
    // Closed by hand because the destructor ignores the result, and a late write error can show up
    // here.
    if (file.Close() != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        Fail("Can't close", temp, code);
    }
    // The rename swaps the file in one step, so whoever opens the name gets the whole old file or
    // the whole new one.
    if ((operations.rename ? operations.rename(temp.c_str(), full.c_str())
                           : ::rename(temp.c_str(), full.c_str())) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        Fail("Can't replace", full, code);
    }
    // The companion no longer exists under its own name, so a failure here has nothing to remove.
    SyncFolder(folder, operations.syncFolder);
}

void WriteThroughCompanion(const std::filesystem::path& full, std::string_view bytes,
                           const PersistenceFileManager::FileOperations& operations) {
    WriteThroughCompanion(
        full, [bytes](const PersistenceFileManager::TextSink& sink) { sink(bytes); }, operations);
}

/// The name, relative to the save folder, of a free time-stamped path beside full (whose name is file).
std::string UnusedNameBeside(const std::string& file, const std::filesystem::path& full,
                             std::string_view tag) {
    // Cuts the full path off the front and puts the rest behind file, which keeps any subfolder in
    // the name. With file "a/s.json" and full "/d/a/s.json" (11 characters), a free path
    // "/d/a/s.json.broken-1" gives "a/s.json.broken-1". Callers hold the lock, so no other locked
    // operation takes the name before it is used.
    return file + Engine::UnusedTimeStampedPath(full, tag).string().substr(full.string().size());
}

}  // namespace

void PersistenceFileManager::Initialize(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty())
        throw Engine::ArgumentException("The persistent data folder is empty.");
    const std::filesystem::path folder = dataFolder / FolderName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw Engine::IOException("Can't create the save folder '" + folder.string() + "': " + ec.message());
    // Set only after the folder exists, so a failed call leaves the earlier setting untouched.
    std::lock_guard lock(writeSemaphore);
    defaultDirectory = folder;
}

const std::filesystem::path& PersistenceFileManager::DefaultDirectory() {
    return defaultDirectory;
}

// Checks the text of the name only and does not touch the disk.
std::filesystem::path PersistenceFileManager::GetFullPath(const std::string& file) {
    if (defaultDirectory.empty()) {
        throw Engine::InvalidOperationException("PersistenceFileManager.Initialize has not been called.");
    }
    if (file.empty())
        throw Engine::ArgumentException("The save file name is empty.");
    // The system calls take C strings and would cut the name off at the NUL.
    if (file.find('\0') != std::string::npos) {
        throw Engine::ArgumentException("The save file name contains a NUL character.");
    }
    const std::filesystem::path relative(file);
    if (relative.has_root_path()) {
        throw Engine::ArgumentException("Save file names are relative to the save folder; refused '" + file +
                                        "'.");
    }
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused although it would stay
    // inside the folder.
    for (const auto& part : relative) {
        if (part == "..") {
            throw Engine::ArgumentException("Save file names may not leave the save folder; refused '" +
                                            file + "'.");
        }
    }
    return defaultDirectory / relative;
}

// Gives no value for a missing file and for a failed read, which is logged. A refused name still
// throws, as it is resolved outside the try block.
std::optional<std::string> PersistenceFileManager::Read(const std::string& file) {
    const std::filesystem::path full = GetFullPath(file);
    // A read that cannot get the lock in time goes ahead without it rather than stall its caller.
    std::unique_lock lock(writeSemaphore, std::defer_lock);
    (void)lock.try_lock_for(ReadLockTimeout);
    try {
        std::error_code ec;
        if (!std::filesystem::exists(full, ec))
            return std::nullopt;
        std::string bytes = ReadAllBytes(full);
        // The extension alone decides whether the content is decompressed.
        if (full.extension() == ".gzip") {
            return Compression::Decompress(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        }
        // Drops a UTF-8 byte order mark, which would otherwise stand before the first character of
        // the text.
        if (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.erase(0, 3);
        return bytes;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        return std::nullopt;
    }
}

// Takes no lock, so the answer may be outdated by the time it is used. An error during the check
// counts as missing.
bool PersistenceFileManager::Exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(GetFullPath(file), ec);
}

void PersistenceFileManager::Copy(const std::string& file, const std::string& destinationFile,
                                  bool overwrite) {
    const std::filesystem::path source = GetFullPath(file);
    const std::filesystem::path destination = GetFullPath(destinationFile);
    std::lock_guard lock(writeSemaphore);
    // The source is held in memory in full before the destination is touched, and a ".gzip" file
    // is copied still compressed.
    const std::string bytes = ReadAllBytes(source);
    std::error_code ec;
    if (!overwrite && std::filesystem::exists(destination, ec)) {
        throw Engine::IOException("Can't copy to '" + destination.string() + "': the file already exists.");
    }
    WriteThroughCompanion(destination, bytes, fileOperations);
}

void PersistenceFileManager::WriteAllText(const std::string& file, std::string_view text) {
    WriteAllTextFrom(file, [text](const TextSink& sink) { sink(text); });
}

// The source runs while the lock is held, so it must not call methods here that take it. Its own
// exceptions pass straight through; only file errors are logged and rethrown as IOException.
void PersistenceFileManager::WriteAllTextFrom(const std::string& file, const TextSource& source) {
    const std::filesystem::path full = GetFullPath(file);
    std::optional<FileError> failure;
    {
        std::lock_guard lock(writeSemaphore);
        try {
            WriteThroughCompanion(full, source, fileOperations);
            return;
        } catch (const FileError& e) {
            failure.emplace(e);
        }
    }
    // Reported after the lock is released, so the disk-full callback may use the file layer itself.
    if (IsDiskFull(failure->Code())) {
        ShowDiskFullWarning();
        Engine::Debug::LogError(std::string("Disk full. Error: ") + failure->TypeName() + ": " +
                                failure->what());
    } else {
        Engine::Debug::LogException(*failure);
    }
    throw Engine::IOException(failure->what());
}

void PersistenceFileManager::Delete(const std::string& file) {
    const std::filesystem::path full = GetFullPath(file);
    std::lock_guard lock(writeSemaphore);
    std::error_code ec;
    // Removing a file that does not exist sets no error, so deleting twice is fine.
    std::filesystem::remove(full, ec);
    if (ec)
        throw Engine::IOException("Can't delete '" + full.string() + "': " + ec.message());
}

std::optional<std::string> PersistenceFileManager::ReadFromTempFile(const std::string& filePath) {
    const std::filesystem::path full = GetFullPath(filePath);
    const std::filesystem::path temp = full.string() + TempSuffix;
    // Read takes the lock itself, so it has to finish before the lock is taken below.
    std::optional<std::string> text = Read(filePath + TempSuffix);
    if (!text)
        return text;
    try {
        std::lock_guard lock(writeSemaphore);
        if (::rename(temp.c_str(), full.c_str()) != 0)
            Fail("Can't move the companion over", full, errno);
        SyncFolder(full.parent_path());
        // Past this point the companion has become the save. If the move fails, that is only
        // logged and the text is still returned.
        Engine::Debug::Log("Recovered game save from tmp file!");
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Exception while reading from temp file. Path=" + filePath);
        Engine::Debug::LogException(e);
    }
    return text;
}

// Renames the file, so its old name is free afterwards, and returns the new name relative to the
// save folder.
std::string PersistenceFileManager::KeepAside(const std::string& file) {
    const std::filesystem::path full = GetFullPath(file);
    std::lock_guard lock(writeSemaphore);
    std::error_code ec;
    if (!std::filesystem::exists(full, ec)) {
        throw Engine::IOException("Can't keep '" + full.string() + "' aside: the file does not exist.");
    }
    const std::string name = UnusedNameBeside(file, full, ".broken-");
    if (::rename(full.c_str(), GetFullPath(name).c_str()) != 0)
        Fail("Can't keep aside", full, errno);
    SyncFolder(full.parent_path());
    return name;
}

// Unlike KeepAside, leaves the original where it is. A missing original throws, since it cannot be
// opened.
std::string PersistenceFileManager::CopyAside(const std::string& file, std::string_view tag) {
    const std::filesystem::path full = GetFullPath(file);
    std::lock_guard lock(writeSemaphore);
    const std::string bytes = ReadAllBytes(full);
    const std::string name = UnusedNameBeside(file, full, tag);
    WriteThroughCompanion(GetFullPath(name), bytes, fileOperations);
    return name;
}

// The file need not exist: its name serves only as the stem of the new one.
std::string PersistenceFileManager::WriteAside(const std::string& file, std::string_view tag,
                                               std::string_view text) {
    const std::filesystem::path full = GetFullPath(file);
    std::lock_guard lock(writeSemaphore);
    const std::string name = UnusedNameBeside(file, full, tag);
    WriteThroughCompanion(GetFullPath(name), text, fileOperations);
    return name;
}

void PersistenceFileManager::SetDiskFullCallback(std::function<void()> callback) {
    std::lock_guard lock(writeSemaphore);
    diskFullCallback = std::move(callback);
}

// Replaces the write call alone; an empty function brings back the system's.
void PersistenceFileManager::SetWriteFunction(WriteFunction function) {
    std::lock_guard lock(writeSemaphore);
    fileOperations.write = std::move(function);
}

void PersistenceFileManager::SetFileOperations(FileOperations operations) {
    std::lock_guard lock(writeSemaphore);
    fileOperations = std::move(operations);
}

// Takes the lock for a moment, so it must be called without it.
void PersistenceFileManager::ShowDiskFullWarning() {
    // The exchange lets exactly one caller through, even when several threads hit a full disk
    // together.
    if (sentDiskFullNotificationOnce.exchange(true)) {
        Engine::Debug::LogWarning("Disk full warning popup already showed to user");
        return;
    }
    Engine::Debug::Log("Showing disk full warning Popup");
    std::function<void()> callback;
    {
        std::lock_guard lock(writeSemaphore);
        // Copied under the lock and called outside it, so a callback that uses this class does not
        // deadlock.
        callback = diskFullCallback;
    }
    if (callback)
        callback();
}

// A used-up disk quota counts as a full disk too.
bool PersistenceFileManager::IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

}  // namespace Quorvane::Persistence

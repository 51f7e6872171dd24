#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/crypto/TextPieces.h"

namespace Quorvane::Persistence {

/// The file layer of the save folder ("GameSaves" in the persistent data folder).
///
/// Every operation that reads or changes a file there takes the folder's one lock, from any thread, so
/// saves, copies, deletions and recoveries never interleave. File names are relative to
/// DefaultDirectory and may not leave it: an empty or absolute name, a ".." component or a NUL character
/// is refused with ArgumentException before anything is touched.
class PersistenceFileManager {
public:
    static constexpr const char* FolderName = "GameSaves";
    /// Appended to a file's name for its companion, which holds the new text while a write is under way.
    static constexpr const char* TempSuffix = ".tmp";
    /// How long Read waits for the lock before it reads without it.
    static constexpr std::chrono::seconds ReadLockTimeout{3};

    /// Sets DefaultDirectory to the folder "GameSaves" in dataFolder and creates it. Throws
    /// ArgumentException for an empty dataFolder and IOException when the folder cannot be created.
    static void Initialize(const std::filesystem::path& dataFolder);
    /// The save folder; empty before Initialize.
    static const std::filesystem::path& DefaultDirectory();

    /// The file's text (UTF-8, a byte-order mark dropped; a ".gzip" file is decompressed first), or none
    /// when it is missing or cannot be read (that error is logged).
    static std::optional<std::string> Read(const std::string& file);
    /// Whether the file exists.
    static bool Exists(const std::string& file);
    /// Copies file to destinationFile, replacing an existing destination only when overwrite is true; the
    /// destination is replaced as WriteAllText replaces a file. Throws IOException when the source is
    /// missing or unreadable, the destination exists and overwrite is false, or the write fails.
    static void Copy(const std::string& file, const std::string& destinationFile, bool overwrite);
    /// Replaces the file's content with text so that a crash at any moment leaves the old or the new
    /// content: the text goes in full to the companion, is flushed to disk, renamed over the file, and the
    /// folder is flushed. A failure (a full disk, any I/O error) is logged and thrown as IOException, and
    /// leaves the previous file as it was; a full disk also raises the one-time disk-full warning.
    static void WriteAllText(const std::string& file, std::string_view text);
    using TextSink = ::Quorvane::Persistence::TextSink;
    /// Hands the text of a write to the sink, piece by piece.
    using TextSource = std::function<void(const TextSink& sink)>;
    /// WriteAllText of the text the source hands over, written as it comes, so a text made a piece at a
    /// time (an encryption, say) is never held whole. An exception of the source is thrown as it is,
    /// after the companion was removed.
    static void WriteAllTextFrom(const std::string& file, const TextSource& source);
    /// Removes the file when it exists. Throws IOException when it cannot be removed.
    static void Delete(const std::string& file);
    /// Recovery of an interrupted write: the companion's text, or none when there is no companion. A
    /// companion that was read becomes the file (replacing it); an error of that step is logged and the
    /// text is returned all the same.
    static std::optional<std::string> ReadFromTempFile(const std::string& filePath);
    /// Renames the file to a new name beside it that no file has yet (the name plus ".broken-" and the UTC
    /// time) and returns that name. Throws IOException when the file is missing or cannot be renamed.
    static std::string KeepAside(const std::string& file);
    /// Copies the file, as Copy does, to a new name beside it that no file has yet (the name, the tag and
    /// the UTC time) and returns that name. Throws IOException when the file cannot be read or the copy
    /// cannot be written.
    static std::string CopyAside(const std::string& file, std::string_view tag);
    /// Writes the text, as WriteAllText does, under a new name made of file, the tag and the UTC time, and
    /// returns that name. Throws IOException when it cannot be written.
    static std::string WriteAside(const std::string& file, std::string_view tag, std::string_view text);

    /// Called the first time in the process that a write finds the disk full, after the lock is released.
    static void SetDiskFullCallback(std::function<void()> callback);

    /// Writes bytes to an open file descriptor as write(2) does: the count written, or -1 with errno set.
    using WriteFunction = std::function<long(int descriptor, const void* data, std::size_t size)>;
    /// Replaces the call that writes file contents, so tests can make writes fail as a full disk does; an
    /// empty function restores write(2).
    static void SetWriteFunction(WriteFunction function);
    /// The system calls a write of a file goes through after the companion is created. Tests replace them
    /// to fail each in turn or to cut the power after one; an empty member is the system call itself.
    struct FileOperations {
        WriteFunction write;
        /// fsync(2) of the written companion.
        std::function<int(int descriptor)> syncFile;
        /// rename(2) of the companion over the file.
        std::function<int(const char* from, const char* to)> rename;
        /// fsync(2) of the file's folder.
        std::function<int(int descriptor)> syncFolder;
    };
    /// Replaces all of them (SetWriteFunction replaces the write alone); empty ones restore the system's.
    static void SetFileOperations(FileOperations operations);

private:
    static std::filesystem::path GetFullPath(const std::string& file);
    static void ShowDiskFullWarning();
    static bool IsDiskFull(int error);

    static std::filesystem::path defaultDirectory;
    static std::timed_mutex writeSemaphore;
    static std::atomic<bool> sentDiskFullNotificationOnce;
    static std::function<void()> diskFullCallback;
    static FileOperations fileOperations;
};

}  // namespace Quorvane::Persistence

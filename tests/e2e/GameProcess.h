#pragma once

// Runs the real velmora executable as a player's machine would and collects what it printed.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace E2e {

/// What one run of the game left behind.
struct GameRun {
    int exitCode = -1;      ///< the process's exit code, or 128 + the signal that ended it
    bool timedOut = false;  ///< killed because it ran past its time limit
    std::string out;        ///< everything written to stdout
    std::string err;        ///< everything written to stderr

    /// stdout and stderr together, for messages that may go to either.
    std::string All() const { return out + err; }
};

struct RunOptions {
    /// Extra environment variables; a value of "\x01unset" removes the variable.
    std::map<std::string, std::string> env;
    std::chrono::seconds timeout{180};
    /// Signal sent once this long after the start (0: none), e.g. SIGTERM to test the quit path.
    int signal = 0;
    std::chrono::milliseconds signalAfter{0};
    /// When set, signalAfter counts from the moment this text first appears on stdout or stderr (the
    /// signal is not sent if it never does).
    std::string signalAfterPrinted;
};

/// The game's executable as built beside these tests.
std::filesystem::path Executable();
/// The repository's resource folder.
std::filesystem::path ResourcesDir();

/// Runs the executable with exactly these arguments.
GameRun Run(const std::vector<std::string>& args, const RunOptions& options = {});

/// Runs it headless on the given data folder and the repository's resources, with further arguments.
GameRun RunHeadless(const std::filesystem::path& dataDir, const std::vector<std::string>& args,
                    const RunOptions& options = {});

/// The lines of a run's output that report an error, an exception or a sanitizer's finding, each indented
/// on a line of its own; empty for a clean run.
std::string ErrorLines(const GameRun& run);

/// The decrypted JSON text of a save file written with the default key.
std::string DecryptSave(const std::filesystem::path& saveFile);
/// The text of a save file holding the JSON text, encrypted with the default key as the game writes it.
std::string EncryptSave(const std::string& json);

}  // namespace E2e

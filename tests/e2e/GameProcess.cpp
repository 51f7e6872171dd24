/*
 * Starts the game executable as a child process, gathers its output through two pipes and turns
 * its end into a GameRun. RunHeadless puts the fixed arguments in front and hands over to Run,
 * which builds the environment, spawns, and then reads both pipes in one loop that also sends the
 * requested signal and enforces the timeout. The child is reaped only after that loop. The save
 * helpers encrypt and decrypt with the key from one common source.
 */
#include "tests/e2e/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/testing/TestSupport.h"
#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/crypto/SaveKeySetting.h"

extern char** environ;

namespace E2e {

std::filesystem::path Executable() {
    return VELMORA_EXECUTABLE;
}
std::filesystem::path ResourcesDir() {
    return VELMORA_RESOURCES_DIR;
}

namespace {

// Inherited variables that are about to change are dropped first, so no name occurs twice: TZ=UTC
// with a change of TZ to Europe/Berlin leaves one TZ entry.
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto name = entry.substr(0, entry.find('='));
        if (!changes.count(name))
            result.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (value != "\x01unset")
            result.push_back(name + "=" + value);
    }
    return result;
}

}  // namespace

GameRun Run(const std::vector<std::string>& args, const RunOptions& options) {
    int outPipe[2], errPipe[2];
    // Close-on-exec keeps these ends out of children that other threads spawn meanwhile; a copy of
    // a write end held there would delay end-of-file here. The dup2 copies below lose the flag.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    const std::string exe = Executable().string();
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    auto env = Environment(options.env);
    std::vector<char*> envp;
    // These pointers borrow from env's strings, so env must be complete before this loop and
    // outlive the spawn.
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write ends, or the reads below would never reach end-of-file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        throw std::runtime_error("could not start " + exe + ": " + std::strerror(rc));
    }

    GameRun run;
    const auto start = std::chrono::steady_clock::now();
    // With no signal requested this starts as true, which also keeps kill from being called with
    // 0.
    bool signalled = options.signal == 0;
    std::optional<std::chrono::steady_clock::time_point> signalFrom;
    if (options.signalAfterPrinted.empty())
        signalFrom = start;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        const auto now = std::chrono::steady_clock::now();
        const auto elapsed = now - start;
        // Searches all the text collected so far, so a phrase split across two reads is still
        // found.
        if (!signalFrom && (run.out.find(options.signalAfterPrinted) != std::string::npos ||
                            run.err.find(options.signalAfterPrinted) != std::string::npos))
            signalFrom = now;
        if (!signalled && signalFrom && now - *signalFrom >= options.signalAfter) {
            kill(pid, options.signal);
            signalled = true;
        }
        // The flag makes the kill happen once; the loop then goes on reading until both pipes
        // close, keeping what was printed before.
        if (elapsed >= options.timeout && !run.timedOut) {
            run.timedOut = true;
            kill(pid, SIGKILL);
        }
        // Waking every 10 ms keeps the signal and timeout checks running while the child is
        // silent.
        if (poll(fds, 2, 10) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            // A hang-up also leads to a read, since bytes may remain in the pipe; only a read of 0
            // ends the stream.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll skips negative descriptors, so the other pipe can go on alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A run ended by SIGKILL (9) gives 137, for example.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

GameRun RunHeadless(const std::filesystem::path& dataDir, const std::vector<std::string>& args,
                    const RunOptions& options) {
    std::vector<std::string> all{"--headless", "--data-dir", dataDir.string(), "--resources",
                                 ResourcesDir().string()};
    all.insert(all.end(), args.begin(), args.end());
    return Run(all, options);
}

std::string ErrorLines(const GameRun& run) {
    std::string found;
    std::size_t start = 0;
    const std::string all = run.All();
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops.
        if (end == std::string::npos)
            end = all.size();
        const std::string line = all.substr(start, end - start);
        if (line.find("[Error]") != std::string::npos || line.find("[Exception]") != std::string::npos ||
            line.find("Sanitizer") != std::string::npos || line.find("runtime error") != std::string::npos)
            found += "    " + line + "\n";
        start = end + 1;
    }
    return found;
}

std::string DecryptSave(const std::filesystem::path& saveFile) {
    Quorvane::Persistence::AesCbcCipher cipher(Quorvane::Persistence::SaveKeySetting::Resolve());
    return cipher.Decrypt(Testing::ReadFile(saveFile));
}

std::string EncryptSave(const std::string& json) {
    Quorvane::Persistence::AesCbcCipher cipher(Quorvane::Persistence::SaveKeySetting::Resolve());
    return cipher.Encrypt(json);
}

}  // namespace E2e

/*
 * Simulates an identity service: it trades a social credential for a user id, remembers the
 * signed-in user on disk and reports changes to listeners. Sign-in, reload and delete return a
 * task at once and do their work in a callback posted to the service's thread, which also raises
 * StateChanged. The mutex guards the current user, the queued faults and the journal, and is held
 * just for short accesses, never across file work or callbacks. The accounts table has its own
 * file lock, because other instances may share it.
 */
#include "platform/auth/AuthSim.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "platform/auth/CredentialLedger.h"
#include "platform/common/StandInFiles.h"

namespace Platform::Auth {

namespace {
constexpr const char* UserFile = "auth-user.json";

std::string NewUid() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[28];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("No random bytes for a user id");
    std::string uid;
    // The modulus is 62, as sizeof also counts the terminating zero; byte 200 gives index 14, the
    // letter O.
    for (unsigned char b : bytes)
        uid += alphabet[b % (sizeof alphabet - 1)];
    return uid;
}

// Two devices may sign in at once: the table is read and written under an exclusive lock file.
class AccountsLock {
public:
    // Waits until the current holder lets go. Each instance opens the lock file anew, so two
    // holders in one process exclude each other too; taking a second lock on the same table while
    // holding one would block forever.
    explicit AccountsLock(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        descriptor = ::open((file.string() + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (descriptor >= 0)
            ::flock(descriptor, LOCK_EX);
    }
    ~AccountsLock() {
        if (descriptor >= 0) {
            ::flock(descriptor, LOCK_UN);
            ::close(descriptor);
        }
    }
    // A copy would unlock and close the same descriptor twice.
    AccountsLock(const AccountsLock&) = delete;
    AccountsLock& operator=(const AccountsLock&) = delete;

private:
    int descriptor = -1;
};
}  // namespace

AuthSim::AuthSim(std::filesystem::path folder, std::filesystem::path accounts)
    : dataFolder(std::move(folder)), accountsFile(std::move(accounts)) {
    if (dataFolder.empty())
        return;
    try {
        // Signing out leaves an empty object in this file, so a missing "uid" means that nobody is
        // signed in.
        if (auto json = ReadScriptFile(dataFolder / "auth" / UserFile); json && json->contains("uid"))
            current = std::make_shared<const AuthUser>(
                AuthUser{json->at("uid").get<std::string>(), json->value("displayName", std::string())});
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("[AuthSim] The signed-in user cannot be read: ") + e.what());
    }
    // The service tells its listeners about a user it kept from the last run.
    if (current)
        RaiseChanged();
}

AuthSim::~AuthSim() {
    // Posted callbacks use `this`, so they have to finish before the members go.
    thread.WaitIdle();
}

std::shared_ptr<const AuthUser> AuthSim::CurrentUser() const {
    std::lock_guard lock(mutex);
    return current;
}

// Returns the uid stored under a key such as "facebook.com/42", or makes and stores a new one.
// Without an accounts file nothing is remembered, and each call gives a new uid.
std::string AuthSim::UidFor(const std::string& provider, const std::string& subject) {
    const std::string key = provider + "/" + subject;
    if (accountsFile.empty())
        return NewUid();
    // Held from the read to the write: two devices signing in with the same new account would
    // otherwise each store a uid of their own.
    AccountsLock lock(accountsFile);
    nlohmann::json table = nlohmann::json::object();
    if (auto json = ReadScriptFile(accountsFile); json && json->is_object())
        table = *json;
    if (table.contains(key) && table[key].is_string())
        return table[key].get<std::string>();
    std::string uid = NewUid();
    table[key] = uid;
    Engine::WriteFileAtomically(accountsFile, table.dump(2));
    return uid;
}

Engine::Task<std::shared_ptr<const AuthUser>> AuthSim::SignInWithCredentialAsync(Credential credential) {
    Engine::TaskCompletionSource<std::shared_ptr<const AuthUser>> source;
    std::optional<Fault> fault;
    {
        // The fault is taken when the call is made, not when the callback runs, so faults meet
        // sign-ins in call order. The lock ends before Note, which takes the same mutex.
        std::lock_guard lock(mutex);
        if (!faults.empty()) {
            fault = faults.front();
            faults.erase(faults.begin());
        }
    }
    Note("SignInWithCredentialAsync " + credential.provider);
    thread.Post([this, source, credential = std::move(credential), fault]() mutable {
        try {
            // An injected fault is thrown before Redeem, so the credential stays unused and can
            // serve a second attempt.
            if (fault && fault->code)
                throw FirebaseException(*fault->code, fault->message);
            if (fault)
                throw std::runtime_error(fault->message);
            // Redeeming uses the credential up even when the provider then turns out not to match.
            auto account = CredentialLedger::Instance().Redeem(credential.token);
            if (!account || account->provider != credential.provider)
                throw FirebaseException(17004, "The supplied auth credential is malformed or has expired.");
            auto user = std::make_shared<const AuthUser>(
                AuthUser{UidFor(account->provider, account->subject), "Player " + account->subject});
            // Set before the task completes, so whoever awaits it already finds the new user in
            // CurrentUser.
            SetUser(user);
            source.TrySetResult(user);
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

// The returned task has already failed; no callback is posted and no queued fault is consumed.
Engine::Task<std::shared_ptr<const AuthUser>> AuthSim::SignInWithCustomTokenAsync(std::string) {
    Note("SignInWithCustomTokenAsync");
    return Engine::Task<std::shared_ptr<const AuthUser>>::FromException(
        std::make_exception_ptr(FirebaseException(17000, "The custom token format is incorrect.")));
}

void AuthSim::SignOut() {
    Note("SignOut");
    SetUser(nullptr);
}

Engine::Task<> AuthSim::ReloadAsync(std::shared_ptr<const AuthUser> user) {
    Note("ReloadAsync");
    Engine::TaskCompletionSource<> source;
    thread.Post([this, source, user]() mutable {
        // Judged when the callback runs, by user id and not by pointer, so a sign-out in between
        // makes the reload fail.
        const auto now = CurrentUser();
        if (user && now && now->UserId == user->UserId)
            source.TrySetResult();
        else
            source.TrySetException(
                std::make_exception_ptr(FirebaseException(17011, "The user was not found.")));
    });
    return source.GetTask();
}

Engine::Task<> AuthSim::DeleteAsync(std::shared_ptr<const AuthUser> user) {
    Note("DeleteAsync");
    Engine::TaskCompletionSource<> source;
    thread.Post([this, source, user]() mutable {
        try {
            if (!user)
                throw FirebaseException(17011, "The user was not found.");
            // The table is rewritten before the sign-out: if that throws, the task fails and the
            // user stays signed in.
            if (!accountsFile.empty()) {
                AccountsLock lock(accountsFile);
                nlohmann::json table = nlohmann::json::object();
                if (auto json = ReadScriptFile(accountsFile); json && json->is_object())
                    table = *json;
                for (auto it = table.begin(); it != table.end();) {
                    if (it->is_string() && it->get<std::string>() == user->UserId)
                        it = table.erase(it);
                    else
                        ++it;
                }
                Engine::WriteFileAtomically(accountsFile, table.dump(2));
            }
            if (const auto now = CurrentUser(); now && now->UserId == user->UserId)
                SetUser(nullptr);
            source.TrySetResult();
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

void AuthSim::RefuseNext(int errorCode, std::string message) {
    std::lock_guard lock(mutex);
    faults.push_back({errorCode, std::move(message)});
}

// The missing code makes the sign-in throw a plain runtime_error. RefuseNext(5) followed by
// FailNext("x") gives the next sign-in a FirebaseException with code 5, the one after it a
// runtime_error, and the third none.
void AuthSim::FailNext(std::string message) {
    std::lock_guard lock(mutex);
    faults.push_back({std::nullopt, std::move(message)});
}

void AuthSim::DropUser() {
    Note("DropUser");
    SetUser(nullptr);
}

std::vector<std::string> AuthSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

// Must be called without the mutex. Listeners are notified even if the user is the same as before.
void AuthSim::SetUser(std::shared_ptr<const AuthUser> user) {
    {
        std::lock_guard lock(mutex);
        current = user;
    }
    if (!dataFolder.empty()) {
        std::filesystem::create_directories(dataFolder / "auth");
        const nlohmann::json json =
            user ? nlohmann::json{{"uid", user->UserId}, {"displayName", user->DisplayName}}
                 : nlohmann::json::object();
        Engine::WriteFileAtomically(dataFolder / "auth" / UserFile, json.dump());
    }
    RaiseChanged();
}

void AuthSim::RaiseChanged() {
    // Listeners run later with the mutex free, so they may call CurrentUser.
    thread.Post([this] { stateChanged.Invoke(); });
}

// Takes the mutex itself, so callers must not hold it.
void AuthSim::Note(const std::string& line) {
    {
        std::lock_guard lock(mutex);
        journal.push_back(line);
    }
    if (!dataFolder.empty())
        AppendJournalLine(dataFolder / "auth" / "auth.jsonl", nlohmann::json{{"call", line}}.dump());
}

}  // namespace Platform::Auth

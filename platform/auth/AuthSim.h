#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Task.h"
#include "platform/common/SimThread.h"
#include "platform/remote_config/FirebaseException.h"

namespace Platform::Auth {

using ::Platform::Firebase::FirebaseException;

/// A credential of a social account (its provider and the credential text the social service minted).
struct Credential {
    std::string provider;
    std::string token;
};

/// A signed-in user of the identity service.
struct AuthUser {
    std::string UserId;
    std::string DisplayName;
};

/// The local Firebase Authentication: a table (provider, subject) → uid, shared by every device of one
/// account (the file `accountsFile`), and the current user, kept in "auth/auth-user.json" of the data
/// folder so a restart reports it again. Only credentials the social simulators minted sign in, each once.
/// Sign-ins complete and `StateChanged` is raised on the service's own thread.
///
/// Faults (test API): the next sign-ins refuse with a code, or fail with an error that is not the
/// service's; the current user can be dropped as the service does when its session ends.
class AuthSim {
public:
    AuthSim(std::filesystem::path dataFolder, std::filesystem::path accountsFile);
    ~AuthSim();

    /// Raised on the service's thread whenever the current user may have changed.
    Engine::Event<>& StateChanged() { return stateChanged; }
    /// The current user, or null.
    std::shared_ptr<const AuthUser> CurrentUser() const;
    Engine::Task<std::shared_ptr<const AuthUser>> SignInWithCredentialAsync(Credential credential);
    /// Custom tokens are never minted here: every one is refused as invalid.
    Engine::Task<std::shared_ptr<const AuthUser>> SignInWithCustomTokenAsync(std::string token);
    void SignOut();
    /// Refreshes the user's profile; completes on the service's thread, failing (FirebaseException) for
    /// a user that is no longer the current one.
    Engine::Task<> ReloadAsync(std::shared_ptr<const AuthUser> user);
    /// Deletes the user's account: its social accounts are forgotten (a later sign-in makes a new user)
    /// and, when it is the current user, it is signed out. Completes on the service's thread.
    Engine::Task<> DeleteAsync(std::shared_ptr<const AuthUser> user);

    /// The next sign-in is refused with the code (FirebaseException).
    void RefuseNext(int errorCode, std::string message = "The credential was refused.");
    /// The next sign-in fails with an error that is not the service's.
    void FailNext(std::string message);
    /// Forgets the current user, as an expired session does.
    void DropUser();
    /// Waits until every queued callback has run.
    void WaitIdle() { thread.WaitIdle(); }
    /// What the service was asked, oldest first; never a credential.
    std::vector<std::string> Journal() const;

private:
    struct Fault {
        std::optional<int> code;
        std::string message;
    };
    std::string UidFor(const std::string& provider, const std::string& subject);
    void SetUser(std::shared_ptr<const AuthUser> user);
    void Note(const std::string& line);
    void RaiseChanged();

    std::filesystem::path dataFolder;
    std::filesystem::path accountsFile;
    mutable std::mutex mutex;
    std::shared_ptr<const AuthUser> current;
    std::vector<Fault> faults;
    std::vector<std::string> journal;
    Engine::Event<> stateChanged;
    SimThread thread;
};

}  // namespace Platform::Auth

/*
 * Relays the process user's sign-in changes to the settings screen through an event of its own,
 * and works out the state from the user's id at each call.
 */
#include "app/standins/SettingsAccountStandIns.h"

#include "app/journal/StartupJournal.h"
#include "app/startup/ApplicationSession.h"
#include "online/User.h"

namespace StandIns {

SettingsAccount::SettingsAccount() {
    if (::User* user = ApplicationSession::GetUser())
        userToken =
            user->OnFirebaseAuthStateChange().Add([this](AuthState state) { authStateChange.Invoke(state); });
}

// The handler captures this object, so it must leave the user's event before the object dies. The
// user is looked up again as it may be gone by now; token 0 means nothing was subscribed.
SettingsAccount::~SettingsAccount() {
    if (::User* user = ApplicationSession::GetUser(); user != nullptr && userToken != 0)
        user->OnFirebaseAuthStateChange().Remove(userToken);
}

AuthState SettingsAccount::State() const {
    return FirebaseId().empty() ? AuthState::Disconnected : AuthState::Connected;
}

std::string SettingsAccount::FirebaseId() const {
    ::User* user = ApplicationSession::GetUser();
    return user != nullptr ? user->FirebaseId() : std::string();
}

void SettingsAccount::ShowAchievements() {
    StartupJournal::Record("SettingsAccount.ShowAchievements");
}

}  // namespace StandIns

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/testing/TestSupport.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "platform/auth/AuthSim.h"
#include "platform/auth/CredentialLedger.h"

namespace {

using Platform::Auth::AuthSim;
using Platform::Auth::CredentialLedger;
using Quorvane::Threading::MainThread;
using Quorvane::Threading::TaskRunner;

/// A signed-in social account that hands out credentials the identity service accepts.
class SocialAccount final : public ISocialAuthProvider {
public:
    SocialAccount(::SocialPlatform platform, std::string provider, std::string subject)
        : platform(platform), provider(std::move(provider)), subject(std::move(subject)) {}
    Engine::Event<AuthState>& OnStateChange() override { return change; }
    ::SocialPlatform SocialPlatform() const override { return platform; }
    AuthState State() const override { return signedIn ? AuthState::Connected : AuthState::Disconnected; }
    bool Authenticated() const override { return signedIn; }
    bool AutoSignIn() const override { return true; }
    Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() override {
        return Engine::Task<std::optional<FirebaseAuthToken>>::FromResult(FirebaseAuthToken(
            Platform::Auth::Credential{provider, CredentialLedger::Instance().Mint({provider, subject})}));
    }
    Engine::Task<bool> SignIn(bool, bool) override { return Engine::Task<bool>::FromResult(signedIn.load()); }
    void SignOut(bool) override { signedIn = false; }

    std::atomic<bool> signedIn{false};

private:
    ::SocialPlatform platform;
    std::string provider;
    std::string subject;
    Engine::Event<AuthState> change;
};

/// The cloud session over an in-memory identity service; the test's thread is the main thread.
class FirebaseAuthSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        MainThread::ResetForTests();
        MainThread::Initialize();
        FirebaseAuthHandler::Services services;
        services.platformAuth = [this]() -> ISocialAuthProvider* { return &platform; };
        services.facebookAuth = [this]() -> ISocialAuthProvider* { return &facebook; };
        services.anyAutoSignIn = [this] { return autoSignIn.load(); };
        services.updateLastUsedUserId = [this](const std::string& id) { lastUsedIds.push_back(id); };
        handler.SetServices(std::move(services));
        handler.OnAuthStateChange().Add([this](AuthState state) { states.push_back(state); });
    }
    void TearDown() override {
        Settle();
        handler.Dispose();
        MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }

    void Settle() {
        for (int i = 0; i < 5; ++i) {
            TaskRunner::Instance().WaitIdle();
            service.WaitIdle();
            Engine::Runtime::Step();
        }
    }
    bool SignIn(ISocialAuthProvider& account) {
        Engine::Task<bool> signIn = handler.SignInAsync(account);
        for (int i = 0; i < 200 && !signIn.IsCompleted(); ++i)
            Settle();
        Settle();
        return signIn.IsCompleted() && signIn.Result();
    }

    Testing::LogCapture logs;
    Testing::TempFolder folder;
    // The accounts table keeps one cloud user per social account, as across devices.
    AuthSim service{"", folder.Path() / "accounts.json"};
    SocialAccount platform{SocialPlatform::PlayGames, "playgames.google.com", "player-1"};
    SocialAccount facebook{SocialPlatform::Facebook, "facebook.com", "fb-1"};
    std::atomic<bool> autoSignIn{true};
    FirebaseAuthHandler handler;
    std::vector<AuthState> states;
    std::vector<std::string> lastUsedIds;
};

TEST_F(FirebaseAuthSessionTest,
       ThePlatformAccountReplacesAFacebookSessionAndFacebookNeverReplacesAPlatformOne) {
    handler.Initialize(&service);
    platform.signedIn = true;
    facebook.signedIn = true;

    // Through Facebook first.
    ASSERT_TRUE(SignIn(facebook));
    EXPECT_EQ(handler.ConnectedPlatform(), SocialPlatform::Facebook);
    const std::string facebookUser = handler.FirebaseId();
    EXPECT_FALSE(facebookUser.empty());

    // The platform account takes the session over: signed out, then in again through the platform.
    states.clear();
    ASSERT_TRUE(SignIn(platform));
    EXPECT_EQ(states,
              (std::vector<AuthState>{AuthState::Disconnected, AuthState::Connecting, AuthState::Connected}));
    EXPECT_EQ(handler.ConnectedPlatform(), SocialPlatform::PlayGames);
    EXPECT_NE(handler.FirebaseId(), facebookUser);

    // Asked again, either account answers true and changes nothing.
    states.clear();
    const std::string platformUser = handler.FirebaseId();
    EXPECT_TRUE(SignIn(facebook));
    EXPECT_TRUE(SignIn(platform));
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(handler.ConnectedPlatform(), SocialPlatform::PlayGames);
    EXPECT_EQ(handler.FirebaseId(), platformUser);

    // A Facebook sign-out leaves the platform's session alone.
    handler.SignOut(facebook);
    Settle();
    EXPECT_EQ(handler.State(), AuthState::Connected);
    EXPECT_EQ(handler.FirebaseId(), platformUser);

    // A platform sign-out while Facebook is still signed in falls back to the Facebook account.
    states.clear();
    platform.signedIn = false;
    handler.SignOut(platform);
    for (int i = 0; i < 100 && handler.State() != AuthState::Connected; ++i)
        Settle();
    // The state changes reach their listeners on the main thread: the last may still be queued there.
    Settle();
    EXPECT_EQ(states,
              (std::vector<AuthState>{AuthState::Disconnected, AuthState::Connecting, AuthState::Connected}));
    EXPECT_EQ(handler.ConnectedPlatform(), SocialPlatform::Facebook);
    EXPECT_EQ(handler.FirebaseId(), facebookUser);
}

TEST_F(FirebaseAuthSessionTest,
       ACloudUserNoSignedInAccountBacksIsRefusedAndOneSignedInWithoutAutoSignInIsSignedOut) {
    handler.Initialize(&service);
    // The identity service reports a user by itself while no social account is signed in.
    auto credential = Platform::Auth::Credential{
        "playgames.google.com", CredentialLedger::Instance().Mint({"playgames.google.com", "x"})};
    (void)service.SignInWithCredentialAsync(credential);
    Settle();
    ASSERT_NE(service.CurrentUser(), nullptr);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Preventing Firebase unauthorized auto login"));
    EXPECT_EQ(handler.State(), AuthState::Disconnected);
    EXPECT_TRUE(handler.FirebaseId().empty());
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(lastUsedIds.empty());

    // An account is signed in, but no sign-in is set to sign in by itself: the session is ended.
    service.SignOut();
    Settle();
    platform.signedIn = true;
    autoSignIn = false;
    credential.token = CredentialLedger::Instance().Mint({"playgames.google.com", "x"});
    auto signedIn = service.SignInWithCredentialAsync(credential);
    Settle();
    ASSERT_TRUE(signedIn.IsCompleted());
    for (int i = 0; i < 50 && service.CurrentUser() != nullptr; ++i)
        Settle();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Unauthorized sign in happened. Signing out."));
    EXPECT_EQ(service.CurrentUser(), nullptr);
    EXPECT_EQ(handler.State(), AuthState::Disconnected);
}

TEST_F(FirebaseAuthSessionTest, AClosedHandlerStartsNoSignOutOfAnUnaskedSignInAndIsIdleOnceItsWorkHasRun) {
    handler.Initialize(&service);
    platform.signedIn = true;
    autoSignIn = false;
    const auto signInAgain = [&] {
        (void)service.SignInWithCredentialAsync(Platform::Auth::Credential{
            "playgames.google.com", CredentialLedger::Instance().Mint({"playgames.google.com", "x"})});
    };
    signInAgain();
    for (int i = 0; i < 50 && service.CurrentUser() != nullptr; ++i)
        Settle();
    EXPECT_EQ(service.CurrentUser(), nullptr) << "the open handler signs the unasked sign-in out";
    EXPECT_TRUE(handler.Idle());

    // Closed for the quit: the next such sign-in starts no work the owner would have to wait for.
    handler.Close();
    signInAgain();
    Settle();
    EXPECT_NE(service.CurrentUser(), nullptr);
    EXPECT_TRUE(handler.Idle());
}

TEST_F(FirebaseAuthSessionTest, TheUserIsReloadedOrDeletedOnlyWhileConnected) {
    // Without the identity service: nothing, not even a log.
    handler.ReloadUser();
    handler.DeleteUser();
    EXPECT_FALSE(logs.Mentions("User can only be"));

    handler.Initialize(&service);
    handler.ReloadUser();
    handler.DeleteUser();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "User can only be reloaded while connected. State: Disconnected"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "User can only be deleted while connected. State: Disconnected"));
    EXPECT_TRUE(service.Journal().empty());

    platform.signedIn = true;
    ASSERT_TRUE(SignIn(platform));
    const std::string first = handler.FirebaseId();
    handler.ReloadUser();
    Settle();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "User Reloaded"));
    EXPECT_EQ(handler.State(), AuthState::Connected);

    // Deleted, the user is gone from the service and the session ends.
    handler.DeleteUser();
    for (int i = 0; i < 50 && handler.State() != AuthState::Disconnected; ++i)
        Settle();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "User Deleted"));
    EXPECT_EQ(service.CurrentUser(), nullptr);
    EXPECT_EQ(handler.State(), AuthState::Disconnected);
    EXPECT_TRUE(handler.FirebaseId().empty());
    ASSERT_TRUE(SignIn(platform));
    EXPECT_NE(handler.FirebaseId(), first);
}

}  // namespace

#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "online/auth/BaseSocialAuthHandler.h"
#include "online/auth/LocalFacebookUser.h"
#include "platform/social/FacebookSim.h"

/// The Facebook sign-in. It never signs in by itself; it waits (at most 30 s) for the SDK to be ready
/// before a sign-in, and once signed in reads the player's profile for the social features.
class FacebookAuthHandler final : public BaseSocialAuthHandler {
public:
    /// The Graph query of the player's profile and friends.
    static constexpr const char* ProfileQuery =
        "me?fields=id,first_name,picture.height(128).width(128){url,is_silhouette,cache_key},"
        "friends.limit(1000){id,first_name,picture.height(128).width(128){url,is_silhouette,cache_key}}";

    /// How long a sign-in waits for the SDK, and how often it looks.
    struct SdkWait {
        std::chrono::milliseconds timeout{30000};
        std::chrono::milliseconds interval{100};
    };

    FacebookAuthHandler(Platform::Social::FacebookSim& sdk, Services services);
    FacebookAuthHandler(Platform::Social::FacebookSim& sdk, Services services, SdkWait wait);
    ~FacebookAuthHandler() override;

    /// True (main thread) when the profile has been read; false when the state is set to anything but
    /// Connected while a profile is held.
    Engine::Event<bool>& OnLocalUserAvailable() { return localUserAvailable; }
    /// The profile of the last good reply, kept after sign-out; null before one.
    std::shared_ptr<const Quorvane::Facebook::LocalFacebookUser> LocalUser() const;
    /// The user id of the SDK's current access token; empty without one.
    std::string FacebookId() const;
    bool AutoSignIn() const override { return false; }
    const char* TypeName() const override { return "FacebookAuthHandler"; }
    /// Sends the profile query; call on the main thread.
    void FetchLocalUserProfile();

protected:
    /// Facebook never signs in by itself: there is nothing to set.
    void SetAutoSignIn(bool) override {}
    void SetState(AuthState state) override;
    /// Runs on a worker: waits for the SDK, signs in, then asks for the profile.
    Engine::Task<bool> Authenticate(bool forceSignIn) override;

private:
    Engine::Task<bool> AuthenticateOnWorker(bool forceSignIn);
    Engine::Task<bool> WaitForSdk();
    Engine::Task<> DisconnectOnMainThread();
    void OnQueryResponse(const Platform::Social::FacebookSim::GraphResult& result);

    Platform::Social::FacebookSim& sdk;
    SdkWait wait;
    std::atomic<bool> waitingForSdk{false};
    mutable std::mutex profileMutex;
    std::shared_ptr<const Quorvane::Facebook::LocalFacebookUser> localUser;
    Engine::Event<bool> localUserAvailable;
};

/*
 * Wires a device together in its constructor and then leaves it standing until a test moves it on.
 * RunUntil alternates between letting the workers finish and stepping the runtime, so work that
 * hops between threads advances frame by frame. Destruction takes the user down before the hub it
 * points to.
 */
#pragma once

// One device of the cloud account: its platform sims over a data folder, the hub, the player options, a
// save and the user with its sign-ins. Several devices may share one cloud root.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/testing/TestSupport.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/threading/TaskRunner.h"
#include "online/cloud/FirebaseManager.h"
#include "online/cloud/User.h"
#include "online/tests/FakePersistence.h"
#include "platform/auth/PlayGamesSim.h"
#include "platform/firebase/FirebaseSim.h"
#include "settings/options/GameSettingsModel.h"

namespace Testing {

class CloudDevice {
public:
    // The initialiser order matters: PrepareFolder writes the cloud script before the platform is
    // built over that folder, and persistence exists before settings takes it.
    CloudDevice(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudRoot,
                Platform::Auth::PlayGamesSim::Script script = {})
        : folder(PrepareFolder(dataFolder, cloudRoot)),
          platform(folder),
          games(folder),
          settings(persistence) {
        games.SetScript(std::move(script));
        persistence.migration.passThrough = true;
        FirebaseManager::Services services;
        services.runner = &runner;
        hub = std::make_unique<FirebaseManager>(platform, std::move(services));
        User::Services userServices;
        userServices.firebase = hub.get();
        userServices.persistence = &persistence;
        userServices.playGames = &games;
        // Read at each call, so a test can cut the connection later by clearing the flag.
        userServices.hasConnection = [this] { return online; };
        userServices.deviceUniqueIdentifier = "device-" + dataFolder.filename().string();
        userServices.runner = &runner;
        user = std::make_unique<User>(settings, std::move(userServices));
    }
    ~CloudDevice() {
        // Lets running work finish while user and hub still exist; the second call drains what
        // closing them set off.
        Settle();
        user.reset();
        hub->Dispose();
        Settle();
    }

    /// Runs the main thread's frames and the workers until `done` holds (or a frame limit passes).
    template <class P>
    bool RunUntil(P&& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            // Workers and sims come to rest first, so that the step below can deliver their
            // results in the same frame.
            Quorvane::Threading::TaskRunner::Instance().WaitIdle();
            platform.Auth().WaitIdle();
            platform.Storage().WaitIdle();
            games.WaitIdle();
            Engine::Runtime::Step();
        }
        // Counts a condition met by the very last frame.
        return done();
    }
    void Settle() {
        // The condition never holds, so this always runs five frames.
        RunUntil([] { return false; }, 5);
    }
    bool Connected() {
        return user->CloudPersistence() != nullptr && user->FirebaseAuthState() == AuthState::Connected;
    }

    std::filesystem::path folder;
    Platform::Firebase::FirebaseSim platform;
    Platform::Auth::PlayGamesSim games;
    FakePersistence persistence;
    GameSettingsModel settings;
    ManualCoroutineRunner runner;
    std::unique_ptr<FirebaseManager> hub;
    std::unique_ptr<User> user;
    bool online = true;

private:
    static std::filesystem::path PrepareFolder(const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& cloudRoot) {
        // Devices given the same cloud root see each other's objects.
        WriteFile(dataFolder / "cloud-script.json", "{\"root\": \"" + cloudRoot.string() + "\"}");
        return dataFolder;
    }
};

}  // namespace Testing

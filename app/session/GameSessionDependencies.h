#pragma once

#include <functional>
#include <memory>

#include "app/context/IGameContextModelFactory.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/shell/IApplicationPauseNotifier.h"
#include "foundation/json/SemanticVersion.h"
#include "online/analytics/ISessionTimeModelFactory.h"
#include "online/firebase/IFirebaseManager.h"
#include "persistence/IPersistence.h"
#include "settings/options/GameSettingsModel.h"

namespace Engine {
class Component;
}
namespace Quorvane::ATT {
class AppTrackingTransparencyManager;
}
class IAdManager;
namespace Platform::Store {
class LocalStore;
}
class IApplicationState;
class IConnectionVerifier;
class User;
namespace Quorvane::Singular {
class SingularManager;
}

/// The process's services a game session is built over; each pointer must outlive the session. The
/// ones a session cannot start without are checked when it initializes; the rest may be null.
struct GameSessionDependencies {
    std::unique_ptr<IGameContextModelFactory> gameContextModelFactory;
    std::unique_ptr<ISessionTimeModelFactory> sessionTimeModelFactory;
    IPersistence* persistence = nullptr;
    IAnalyticsManager* analyticsManager = nullptr;
    IFirebaseManager* firebase = nullptr;
    GameSettingsModel* gameSettings = nullptr;
    IApplicationPauseNotifier* pauseNotifier = nullptr;
    ::User* user = nullptr;
    SemanticVersion version;
    Quorvane::ATT::AppTrackingTransparencyManager* appTrackingTransparencyManager = nullptr;
    IConnectionVerifier* connectionVerifier = nullptr;
    /// The listener the camera carries along; the camera works without one.
    Engine::Component* audioListener = nullptr;
    Quorvane::Singular::SingularManager* singular = nullptr;
    IAdManager* adManager = nullptr;
    /// The app store; without one, purchases fail as the store being unavailable.
    Platform::Store::LocalStore* store = nullptr;
    /// Whether the process quits and whether the loading scene is up; read as "no" while absent.
    const IApplicationState* applicationState = nullptr;
    /// Ends the session and starts the game again on the save (a cloud save the player chose); may be unset.
    std::function<void(std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>>)> reloadWithNewSave;
};

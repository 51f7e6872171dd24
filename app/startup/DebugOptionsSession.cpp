/*
 * Looks up what the developers' options need at the moment of each call and keeps no state of its
 * own. Game-side getters start from GameSession::Current() and answer null when there is no
 * session. Application-side getters pass on what ApplicationSession holds, so they do not depend
 * on a session. The two reload calls are forwarded there too.
 */
#include "app/startup/DebugOptionsSession.h"

#include "app/context/IGameContextModel.h"
#include "app/context/Player.h"
#include "app/map/MapManager.h"
#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"

namespace {

/// What the current session's getter answers; null without a session.
template <class T>
T* FromSession(T* (GameSession::*get)() const) {
    // T is deduced from the getter's return type, so the helper fits parameterless const getters
    // of GameSession that return a pointer; longer chains are written out by hand below.
    GameSession* session = GameSession::Current();
    return session != nullptr ? (session->*get)() : nullptr;
}

}  // namespace

// True as soon as a session exists, which is earlier than its first map context: ActiveMap can
// still be null then.
bool DebugOptionsSession::HasGameSession() const {
    return GameSession::Current() != nullptr;
}

IEnergyModel* DebugOptionsSession::EnergyModel() const {
    return FromSession(&GameSession::EnergyModel);
}

// WalletsManager() yields a reference, so its address is taken only after both the session and its
// player are known to exist.
IWalletsProvider* DebugOptionsSession::Wallets() const {
    GameSession* session = GameSession::Current();
    return session != nullptr && session->Player() != nullptr ? &session->Player()->WalletsManager()
                                                              : nullptr;
}

ShopData* DebugOptionsSession::ShopRecord() const {
    GameSession* session = GameSession::Current();
    return session != nullptr && session->Player() != nullptr ? session->Player()->Shop() : nullptr;
}

IStageManagerModel* DebugOptionsSession::StageManager() const {
    return FromSession(&GameSession::StageManager);
}

ISagaMapManager* DebugOptionsSession::SagaManager() const {
    return FromSession(&GameSession::SagaManager);
}

ISagaMapModel* DebugOptionsSession::SagaMapModel() const {
    return FromSession(&GameSession::SagaMapModel);
}

IShopModel* DebugOptionsSession::ShopModel() const {
    return FromSession(&GameSession::ShopModel);
}

::CloudSaveManager* DebugOptionsSession::CloudSaveManager() const {
    return FromSession(&GameSession::CloudSaveManager);
}

IGameSettingsModel* DebugOptionsSession::GameSettings() const {
    return FromSession(&GameSession::GameSettings);
}

// Each step is tried only if the one before gave a pointer. With a session that has no context
// yet, context is null, so maps is null and the answer is null.
IMapModel* DebugOptionsSession::ActiveMap() const {
    GameSession* session = GameSession::Current();
    IGameContextModel* context = session != nullptr ? session->ActiveContext() : nullptr;
    IMapManager* maps = context != nullptr ? context->MapManager() : nullptr;
    return maps != nullptr ? maps->Model() : nullptr;
}

IPersistence* DebugOptionsSession::Persistence() const {
    return ApplicationSession::Persistence();
}

// Returned by reference to a static object, so callers need no null test, unlike the pointer
// getters around it.
const SemanticVersion& DebugOptionsSession::Version() const {
    return ApplicationSession::Version();
}

::User* DebugOptionsSession::User() const {
    return ApplicationSession::GetUser();
}

IConnectionVerifier* DebugOptionsSession::ConnectionVerifier() const {
    return ApplicationSession::GetConnectionVerifier();
}

IFirebaseManager* DebugOptionsSession::Firebase() const {
    return ApplicationSession::Firebase();
}

Platform::Ads::AdNetworkSim* DebugOptionsSession::AdNetwork() const {
    return ApplicationSession::AdNetwork();
}

void DebugOptionsSession::Reload() {
    ApplicationSession::Reload();
}

// The shared pointer is moved on, so this call keeps no share of the file after handing it over.
void DebugOptionsSession::ReloadWithNewSave(
    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> gameSaveFile) {
    ApplicationSession::ReloadWithNewSave(std::move(gameSaveFile));
}

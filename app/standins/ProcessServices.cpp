#include "app/standins/ProcessServices.h"

#include "app/startup/ApplicationSession.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/records/GameSaveData.h"

namespace {
void Made(const std::string& name) {
    StartupJournal::Record(name);
}
}  // namespace

CrashlyticsManager::CrashlyticsManager() {
    Engine::Debug::SetRingBufferSize(15);
    Made("CrashlyticsManager");
}
void CrashlyticsManager::SetMetadata(const std::string& key, const std::string& value) {
    metadata[key] = value;
}
// Shares the map with SetMetadata, so a later id, or metadata set under the same key, replaces
// this one.
void CrashlyticsManager::SetUserId(const std::string& id) {
    metadata["firebase_id"] = id;
}

AnalyticsManager::AnalyticsManager(IPersistence* persistence) : persistence(persistence) {
    Made("AnalyticsManager");
}

void AnalyticsManager::Send(std::string name, std::map<std::string, std::string> parameters) {
    events.push_back({std::move(name), std::move(parameters)});
}

void AnalyticsManager::CustomerPlaced(bool matched, int groupId) {
    Send("customer_placed", {{"matched", matched ? "true" : "false"}, {"group_id", std::to_string(groupId)}});
}

void AnalyticsManager::TakeOrder(int groupId) {
    Send("order_taken", {{"group_id", std::to_string(groupId)}});
}

void AnalyticsManager::DishDelivered(int groupId) {
    Send("dish_delivered", {{"group_id", std::to_string(groupId)}});
}

// The state the group was in when it left selects the type: a group of 3 leaving from Queue is
// stored with type "line" and group_size "3".
void AnalyticsManager::CustomerLeft(CustomerGroupState state, int groupSize) {
    const char* type = nullptr;
    switch (state) {
        case CustomerGroupState::Queue:
            type = "line";
            break;
        case CustomerGroupState::OrderAvailable:
            type = "order";
            break;
        case CustomerGroupState::WaitingOrder:
            type = "dish";
            break;
        case CustomerGroupState::Eating:
            type = "eating";
            break;
        default:
            // A state without a type must return here: type is still null, and building a string
            // from it below would be undefined behaviour. No event is stored.
            Engine::Debug::LogError("[AnalyticsManager] customer_left has no type for the state " +
                                    ToString(state));
            return;
    }
    std::map<std::string, std::string> parameters{{"type", type}, {"group_size", std::to_string(groupSize)}};
    auto save = persistence ? persistence->GameSaveFile() : nullptr;
    // Any link in this chain may be null, for instance before a session exists; the event is then
    // sent without map_id.
    if (save && save->Model() && save->Model()->GameSessionData)
        parameters["map_id"] = std::to_string(static_cast<int>(save->Model()->GameSessionData->ActiveMapId));
    Send("customer_left", std::move(parameters));
}
void AnalyticsManager::PlayTime() {
    ++playTimeReports;
}
void AnalyticsManager::Login() {}

// Screen events go to their own list, not to Events(): current "map" with source "menu" is stored
// as "screen_map" and "menu".
void AnalyticsManager::OpenScreen(const std::string& current, const std::string& source) {
    screenEvents.emplace_back("screen_" + current, source);
}

void AnalyticsManager::RushMode(int stageId) {
    rushModeStages.push_back(stageId);
}

namespace {
// Waits before fetching, since InitializeFirebase has just fetched. The loop has no end of its own
// and holds a bare pointer, so the timer must be stopped before the manager goes away.
Engine::Routine HourlyFetch(Quorvane::RemoteConfig::RemoteConfigManager* manager) {
    while (true) {
        co_yield Engine::WaitForSecondsRealtime{3600.0f};
        manager->FetchRemoteConfig();
    }
}
}  // namespace

FirebaseManager::FirebaseManager()
    : service(
          std::make_unique<Platform::Firebase::RemoteConfigSim>(Engine::Application::persistentDataPath())) {
    Quorvane::RemoteConfig::RemoteConfigManager::Services services;
    services.remoteConfig = service.get();
    // The verifier is looked up at each call, so one registered later is still found; without one
    // the connection counts as present.
    services.hasConnection = [] {
        auto* verifier = ApplicationSession::GetConnectionVerifier();
        return verifier == nullptr || verifier->HasConnection();
    };
    remoteConfig = std::make_unique<Quorvane::RemoteConfig::RemoteConfigManager>(hub, std::move(services));
    Made("FirebaseManager");
}

// Defined here because the header only forward-declares UniqueCoroutine, and destroying the timer
// needs the full type.
FirebaseManager::~FirebaseManager() {
    Dispose();
}

void FirebaseManager::InitializeFirebase() {
    // The hub is opened before the first fetch, so that fetch already finds it available.
    hub.SetAvailable(true);
    Made("FirebaseManager.InitializeFirebase");
    remoteConfig->FetchRemoteConfig();
    timer = std::make_unique<UniqueCoroutine>(CoroutineRunner::Instance());
    timer->Start(HourlyFetch(remoteConfig.get()));
}

// Runs once: after an explicit call, the destructor's call returns at the flag. The timer goes
// before the manager its coroutine uses, and is null if InitializeFirebase never ran.
void FirebaseManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    hub.SetAvailable(false);
    if (timer)
        timer->Dispose();
    remoteConfig->Dispose();
}

AppTrackingTransparencyManager::AppTrackingTransparencyManager() {
    Made("AppTrackingTransparencyManager");
}
void AppTrackingTransparencyManager::InitializeView(Quorvane::ATT::IPopupSoundEffect&) {
    Made("AppTrackingTransparencyManager.InitializeView");
}
void AppTrackingTransparencyManager::Dispose() {}

User::User(IGameSettingsModel*) {
    Made("User");
}
void User::Dispose() {}

GAManager::GAManager() {
    Made("GAManager");
}
void GAManager::Initialize() {}

std::unique_ptr<AppTrackingTransparencyManager> AppTrackingTransparencyManagerFactory::Create(
    IAppTrackingTransparencyAnalytics&) {
    return std::make_unique<AppTrackingTransparencyManager>();
}

namespace {
class AdMobProvider final : public IAdProvider {};
}  // namespace

std::unique_ptr<IAdProvider> AdMobProviderFactory::Create(ICoroutineRunner&, IConnectionVerifier&,
                                                          AppTrackingTransparencyModel&) {
    return std::make_unique<AdMobProvider>();
}

// With null local analytics the update is skipped, so LocalAnalytics() stays null and the journal
// shows only "AdManager".
std::unique_ptr<IAdManager> AdManagerFactory::Create(ILocalAdsAnalytics* localAnalytics, IAnalyticsManager&,
                                                     AdsAnalyticsSettings, AppTrackingTransparencyModel&,
                                                     std::unique_ptr<IAdProvider> adProvider) {
    auto manager = std::make_unique<AdManagerStandIn>(std::move(adProvider));
    if (localAnalytics != nullptr)
        manager->UpdateLocalAnalyticsInstance(localAnalytics);
    return manager;
}

AdManagerStandIn::AdManagerStandIn(std::unique_ptr<IAdProvider> provider) : provider(std::move(provider)) {
    Made("AdManager");
}
AdManagerStandIn::~AdManagerStandIn() = default;
// The lone co_return makes this a coroutine, which is what yields the Task to return.
Engine::Task<> AdManagerStandIn::Initialize() {
    co_return;
}
void AdManagerStandIn::UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* analytics) {
    localAnalytics = analytics;
    Made("AdManager.UpdateLocalAnalyticsInstance");
}

SingularManager::SingularManager(AppTrackingTransparencyModel&, IAnalyticsManager&, IAdManager&) {
    Made("SingularManager");
}
void SingularManager::Initialize() {
    Made("SingularManager.Initialize");
}

FacebookManager::FacebookManager() {
    Made("FacebookManager");
}
void FacebookManager::Initialize() {}

/*
 * Fills the debug registry with the developers' properties and buttons and carries out their
 * effects on the running game. Init stores the session in one file-wide pointer, and the handlers
 * reach the game through it when they are called, so they follow a session that is restarted or
 * replaced. Some actions change live models directly; others edit the save in memory and then
 * reload, so that the new session is built from the edited data. Longer work runs as coroutines,
 * started by a button through LogFailure, which logs the error they end with.
 */
#include "settings/debug/QuorvaneDebugOptions.h"

#include <cstdlib>

#include "common/connection/ConnectionVerifier.h"
#include "common/constants/Settings.h"
#include "common/options/IGameSettingsModel.h"
#include "common/stage/IStageManagerModel.h"
#include "common/stage/IStageModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/wallets/ICurrencyWallet.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/resources/PlayerPrefs.h"
#include "monetization/IShopModel.h"
#include "monetization/ads/network/MobileAdsWrapper.h"
#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/IBundleOfferModel.h"
#include "monetization/shop/deals/IDailyDealsModel.h"
#include "online/cloud/CloudSaveManager.h"
#include "online/cloud/ICloudSaveModel.h"
#include "online/cloud/User.h"
#include "online/firebase/IFirebaseManager.h"
#include "persistence/IPersistence.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "persistence/remote_config/RemoteSettings.h"
#include "platform/ads/AdNetworkSim.h"
#include "service/map/IMapModel.h"
#include "service/waiter/IWaiterModel.h"
#include "settings/debug/DebugClipboard.h"
#include "settings/debug/DebugConsole.h"
#include "settings/debug/DebugConsoleOverlay.h"
#include "settings/debug/DebugOptionsRegistry.h"
#include "settings/debug/FrameRateCounter.h"
#include "settings/debug/IDebugSession.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/SagaMapAnimationOrchestrator.h"
#include "world/tutorials/TutorialSavedSteps.h"

namespace {

using Kind = DebugOption::Kind;
using FileManager = Quorvane::Persistence::PersistenceFileManager;

// The running game, handed over by Init; null before it.
IDebugSession* installed = nullptr;

/// The application's services; an error before Init.
IDebugSession& Application() {
    // This needs Init but no running game session, so reloads and the version stay reachable
    // between sessions; RequireSession is the stricter check.
    if (installed == nullptr)
        throw Engine::InvalidOperationException("The application has not started");
    return *installed;
}

IDebugSession& RequireSession() {
    if (installed == nullptr || !installed->HasGameSession())
        throw Engine::InvalidOperationException("No game session is running");
    return *installed;
}

// The lookups from here to SoftWallet answer null instead of throwing, so a property's getter can
// show a plain value while nothing is running. Callers that cannot go on without the object turn
// the null into an error themselves.
IPersistence* AppPersistence() {
    return installed != nullptr ? installed->Persistence() : nullptr;
}

::User* CurrentUser() {
    return installed != nullptr ? installed->User() : nullptr;
}

IConnectionVerifier* Connection() {
    return installed != nullptr ? installed->ConnectionVerifier() : nullptr;
}

IEnergyModel* Energy() {
    return installed != nullptr ? installed->EnergyModel() : nullptr;
}

ICurrencyWallet<int>* HardWallet() {
    // The wallet belongs to the provider, so the pointer is for immediate use and must not be kept
    // across a reload; the handlers fetch it again on each call.
    IWalletsProvider* wallets = installed != nullptr ? installed->Wallets() : nullptr;
    return wallets != nullptr ? &wallets->HardCurrencyWallet() : nullptr;
}

ICurrencyWallet<int>* SoftWallet() {
    IWalletsProvider* wallets = installed != nullptr ? installed->Wallets() : nullptr;
    return wallets != nullptr ? &wallets->GetActiveSoftCurrencyWallet() : nullptr;
}

// Range and sort order stay empty here; the caller sets them on the returned option before adding
// it to the registry.
DebugOption Property(std::string name, std::string category, Kind kind, std::function<double()> get,
                     std::function<void(double)> set) {
    DebugOption option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.kind = kind;
    option.get = std::move(get);
    option.set = std::move(set);
    return option;
}

// The kind is left at DebugOption's default, Button. Get and set stay empty, and the registry's
// kind check keeps them from being called.
DebugOption Button(std::string name, std::string category, std::function<void()> press) {
    DebugOption option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.press = std::move(press);
    return option;
}

// Not coroutines: the tasks are started from plain functions (GCC 12 and lambdas in co_await).
Engine::Task<> Flush() {
    // As a plain function, this throws at the call itself when there is no persistence, before a
    // task exists. With LogFailure(Flush(), ...) the exception therefore leaves through the
    // caller, while a failure inside the returned task is logged.
    IPersistence* persistence = AppPersistence();
    if (persistence == nullptr)
        throw Engine::InvalidOperationException("No save is loaded");
    return persistence->Flush(false);
}

template <class T>
void LogFailure(Engine::Task<T> task, const std::string& what) {
    // The operation ends with its error; nothing is retried.
    struct Watch {
        // Both parameters are taken by value because the coroutine frame has to own them:
        // LogFailure returns while the operation may still be waiting, and references to its
        // arguments would dangle by then.
        static Engine::Task<> Run(Engine::Task<T> task, std::string what) {
            try {
                // Awaiting inside the try is what brings the operation's exception here. It must
                // derive from std::exception to be caught and logged.
                co_await task;
            } catch (const std::exception& e) {
                Engine::Debug::LogError(what + " failed: " + e.what());
            }
        }
    };
    // The returned task is dropped on purpose: a button press has nobody to wait for the result,
    // so the log is the one place where a failure shows.
    Watch::Run(std::move(task), what);
}

GameSaveData& RequireSave() {
    IPersistence* persistence = AppPersistence();
    // The three checks run from the outside in, as each one needs the pointer before it. The
    // result is the live save model, not a copy, so edits take effect in memory at once; the
    // reference should not be used after a reload.
    if (persistence == nullptr || persistence->GameSaveFile() == nullptr ||
        persistence->GameSaveFile()->Model() == nullptr)
        throw Engine::InvalidOperationException("No save is loaded");
    return *persistence->GameSaveFile()->Model();
}

ISagaMapModel& RequireSagaMap() {
    // Without a session the error comes from RequireSession; the check below covers a session that
    // has no saga map.
    ISagaMapModel* sagaMap = RequireSession().SagaMapModel();
    if (sagaMap == nullptr)
        throw Engine::InvalidOperationException("No saga map exists");
    return *sagaMap;
}

/// The active map's gameplay models; null without a session, context or loaded map.
IMapModel* ActiveMap() {
    return installed != nullptr ? installed->ActiveMap() : nullptr;
}

IWaiterModel* ActiveWaiter() {
    IMapModel* map = ActiveMap();
    return map != nullptr ? &map->Waiter() : nullptr;
}

::User& RequireUser() {
    ::User* user = CurrentUser();
    if (user == nullptr)
        throw Engine::InvalidOperationException("No user exists");
    return *user;
}

/// The user's cloud store; null while the cloud session is not connected.
std::shared_ptr<CloudPersistence> CloudStore() {
    ::User* user = CurrentUser();
    return user != nullptr ? user->CloudPersistence() : nullptr;
}

/// The saved record of the stage, made when the save has none for it yet.
StageData& SavedStage(StageManagerData& data, int id) {
    // Stages are matched by id and not by position, since the saved list may lack records.
    // CompleteSavedStages finishes with each returned reference before asking for the next, so
    // adding a record cannot leave it holding a stale one.
    for (StageData& stage : data.Stages)
        if (stage.Id == id)
            return stage;
    return data.Stages.emplace_back(id);
}

/// Gives the saved records of the stages below `end` all their stars and completes them.
void CompleteSavedStages(GameSaveData& save, const std::vector<IStageModel*>& stages, size_t end) {
    StageManagerData& data = *save.GameSessionData->StageManagerData;
    // The end is exclusive and is also cut to the number of stages: with end 12 and 10 stages,
    // indices 0 to 9 are completed; with end 0 nothing changes.
    for (size_t i = 0; i < end && i < stages.size(); ++i) {
        StageData& saved = SavedStage(data, stages[i]->Id());
        // A stage has one star per goal, so three goals give three stars.
        saved.Stars = static_cast<int>(stages[i]->Goals().size());
        saved.Progress = StageProgress::Completed;
    }
}

// Coroutines of their own, with no lambda inside a co_await (GCC 12 mishandles those).
Engine::Task<> ClearSaveAndReload() {
    IPersistence* persistence = AppPersistence();
    if (persistence == nullptr)
        throw Engine::InvalidOperationException("No save is loaded");
    // The deletion is awaited before the cache is wiped and the session restarted. If it throws,
    // neither of those steps runs and the current session goes on.
    co_await persistence->Delete();
    CloudPersistence::WipeFileCache();
    Application().ReloadWithNewSave(nullptr);
}

Engine::Task<> UploadToCloud() {
    // The save is written as SaveGame writes it; the upload takes the live save's snapshot itself, so it
    // neither waits for that write nor depends on it.
    LogFailure(Flush(), "UploadSave's save");
    // The shared pointer lives in the coroutine frame and keeps the store alive during the upload,
    // even if the user lets go of it in the meantime.
    std::shared_ptr<CloudPersistence> store = CloudStore();
    if (store == nullptr) {
        Engine::Debug::LogWarning("UploadSave: nobody is signed in to the cloud; nothing was uploaded");
        co_return;
    }
    const bool uploaded = co_await store->UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll());
    Engine::Debug::Log(std::string("Save upload result: ") + (uploaded ? "True" : "False"));
}

Engine::Task<> DownloadFromCloud() {
    std::shared_ptr<CloudPersistence> store = CloudStore();
    if (store == nullptr) {
        Engine::Debug::LogWarning("DownloadSave: nobody is signed in to the cloud; nothing was downloaded");
        co_return;
    }
    // The session and its cloud save manager are looked up after this wait, not before it, because
    // the session may have ended or been restarted while the download ran. An empty answer ends
    // the operation without a message.
    std::shared_ptr<CloudPersistence::SaveFile> save = co_await store->GetLatestSaveAsync(true);
    if (save == nullptr)
        co_return;
    // The download resumes on the main thread, where the cloud-save model is handled.
    ::CloudSaveManager* manager = RequireSession().CloudSaveManager();
    if (manager == nullptr)
        throw Engine::InvalidOperationException("No cloud save manager exists");
    manager->Model().ValidateIncomingCloudSave(std::move(save), true);
}

}  // namespace

void QuorvaneDebugOptions::SetCurrencyValue(ICurrencyWallet<int>* wallet, int value) {
    if (wallet == nullptr)
        return;
    // Wallets are changed by earning or spending the difference, so the change carries the Hack
    // source. From 50, a target of 80 earns 30 and a target of 20 spends 30; a target of 50 earns
    // 0. A missing wallet is ignored, unlike a missing energy model.
    const int current = wallet->Current();
    if (value >= current)
        wallet->Earn(value - current, CurrencyEarnSource::Hack);
    else
        wallet->Spend(current - value, CurrencySpendSource::Hack);
}

bool QuorvaneDebugOptions::AddStarsToFirstIncompleteStage(bool allStars) {
    IStageManagerModel& stages = *RequireSession().StageManager();
    const auto& all = stages.Stages();
    // Stages are tried in order and the first incomplete one is handled; the return at the end of
    // the body keeps later stages, apart from the next one's unlocking, as they were.
    for (size_t i = 0; i < all.size(); ++i) {
        IStageModel* stage = all[i];
        if (stage->Complete())
            continue;
        const int goals = static_cast<int>(stage->Goals().size());
        const int before = stage->Stars();
        // With three goals and one star, allStars gives 3 and otherwise 2. The count before is
        // read ahead of SetStars, because the gain, here 2 or 1, is what FakeObtainStars is told.
        const int after = allStars ? goals : before + 1;
        stage->SetStars(after);
        // The stage becomes completed in both modes, even when it has fewer stars than goals.
        stage->SetProgress(StageProgress::Completed);
        stages.FakeObtainStars(after - before);
        // The next stage is touched only while it is locked, so one that is already unlocked or
        // completed is not set back. The bounds test comes first because the last stage has no
        // successor.
        if (i + 1 < all.size() && all[i + 1]->Progress() == StageProgress::Locked) {
            all[i + 1]->SetProgress(StageProgress::Unlocked);
            stages.SetNextStageIndex(static_cast<int>(i + 1));
        }
        // The saga map shows the new stars and the unlocked node as after a won stage.
        if (ISagaMapManager* saga = RequireSession().SagaManager())
            if (SagaMapAnimationOrchestrator* animations = saga->AnimationOrchestrator())
                animations->PlayAnimations(nullptr);
        return true;
    }
    Engine::Debug::LogError("Every stage is complete");
    return false;
}

void QuorvaneDebugOptions::SetConnectionStatus(IConnectionVerifier* verifier, bool value) {
    // Only the hand-set verifier can be told; the real one follows the network.
    if (auto* fake = dynamic_cast<FakeConnectionVerifier*>(verifier))
        fake->SetConnectionStatus(value);
}

// The position counts from zero among the quests visible at the moment of the press, so the button
// CompleteQuest01 passes 0.
void QuorvaneDebugOptions::CompleteQuest(int position) {
    IMapModel* map = ActiveMap();
    IQuestManagerModel* quests = map != nullptr ? map->QuestsManager() : nullptr;
    if (quests == nullptr)
        throw Engine::InvalidOperationException("The active map has no quests");
    const auto& visible = quests->VisibleQuests();
    // The negative test has to come before the cast, which would turn -1 into a huge index. With
    // two visible quests, 0 and 1 are accepted and 2 throws.
    if (position < 0 || static_cast<size_t>(position) >= visible.size())
        throw Engine::ArgumentOutOfRangeException("Only " + std::to_string(visible.size()) +
                                                  " quests are shown");
    visible[static_cast<size_t>(position)]->ForceComplete();
}

// Works on the saved records, not on the live stage models, and relies on the reload to bring the
// result into the game. The save and the saga map are required before the first edit they are
// needed for, and the reload comes last because the stages and the save are read from the session
// it restarts.
void QuorvaneDebugOptions::CompleteAndUnlockAllStagesAndRestaurants() {
    IDebugSession& session = RequireSession();
    GameSaveData& save = RequireSave();
    const auto& stages = session.StageManager()->Stages();
    CompleteSavedStages(save, stages, stages.size());
    const auto restaurants = RequireSagaMap().RestaurantManager().Restaurants().size();
    save.GameSessionData->RestaurantManagerData->HighestUnlockedRestaurant =
        static_cast<int>(restaurants) - 1;
    // Both highest values are zero-based indices, hence the subtraction: 40 stages give 39, and 5
    // restaurants give 4.
    save.GameSessionData->StageManagerData->HighestStage = static_cast<int>(stages.size()) - 1;
    Application().Reload();
}

void QuorvaneDebugOptions::CompleteStagesUpToNextRestaurant() {
    IDebugSession& session = RequireSession();
    // The next restaurant's starting stage decides how far to complete. When -1 reports that there
    // is no next restaurant, everything is completed instead.
    const int next = RequireSagaMap().RestaurantManager().GetNextRestaurantIndex();
    if (next == -1) {
        CompleteAndUnlockAllStagesAndRestaurants();
        return;
    }
    const auto settings = Quorvane::RemoteConfig::RemoteSettings::RestaurantManagerSettings()->Value();
    // The restaurant index comes from the live model and the list from the remote settings, so the
    // index is checked against that list before use.
    if (settings == nullptr || static_cast<size_t>(next) >= settings->Restaurants().size())
        throw Engine::InvalidOperationException("The next restaurant has no settings");
    const int start = settings->Restaurants()[static_cast<size_t>(next)].StartingStage();
    GameSaveData& save = RequireSave();
    // For a starting stage of 12, indices 0 to 11 are completed and 12 becomes the next stage. The
    // max keeps a negative start from becoming a huge size_t, which would complete every stage.
    CompleteSavedStages(save, session.StageManager()->Stages(), static_cast<size_t>(std::max(start, 0)));
    // The highest unlocked restaurant is the one before the next, so the next one is still to be
    // unlocked after the reload.
    save.GameSessionData->RestaurantManagerData->HighestUnlockedRestaurant = next - 1;
    // This goes through the live stage manager, unlike the edits of the save above, so it has to
    // happen before the reload replaces the session.
    session.StageManager()->SetNextStageIndex(start);
    Application().Reload();
}

// Resets the workers and the product and appliance levels of MapId::Restaurant1; other maps keep
// their upgrades.
void QuorvaneDebugOptions::ResetUpgrades() {
    GameSaveData& save = RequireSave();
    GameContextData* context = save.GetGameContextModel(MapId::Restaurant1);
    if (context == nullptr || context->MapData() == nullptr)
        throw Engine::InvalidOperationException("The first map has no saved state");
    ::MapData& map = *context->MapData();
    if (map.Workshop == nullptr)
        map.Workshop = std::make_unique<WorkshopData>();
    // A freshly built WorkshopData supplies the starting workers, so their defaults stay defined
    // in one place. The rest of an existing workshop record is kept.
    map.Workshop->Workers = WorkshopData().Workers;
    // Without saved products there are no levels to lower, so a missing record is skipped and not
    // created as the workshop is. Level 1 is the lowest value set here, not 0.
    if (map.OrderProductManager != nullptr) {
        for (OrderProductData& product : map.OrderProductManager->Products)
            product.Level = 1;
        for (OrderProductData& appliance : map.OrderProductManager->Appliances)
            appliance.Level = 1;
    }
    Application().Reload();
}

Engine::Task<> QuorvaneDebugOptions::SaveState(std::string name) {
    // The save is flushed and awaited first, because the state is made by copying the save file;
    // copying earlier would miss progress that is still in memory. The name is a by-value
    // parameter so that it survives the wait.
    co_await Flush();
    FileManager::Copy(AppPersistence()->SaveFileName(), name + SAVE_STATE_EXTENSION, true);
    Engine::Debug::Log(name + " saved successfully");
}

Engine::Task<> QuorvaneDebugOptions::LoadState(std::string name) {
    const std::string file = name + SAVE_STATE_EXTENSION;
    // A state that was never saved is an ordinary case: it gives a warning and a normal end, and
    // the running session is not touched.
    if (!FileManager::Exists(file)) {
        Engine::Debug::LogWarning("The save state " + name + " was not found; nothing was loaded");
        co_return;
    }
    IPersistence* persistence = AppPersistence();
    if (persistence == nullptr)
        throw Engine::InvalidOperationException("No save is loaded");
    // The session restarts only after the file has been loaded, so an exception from the load
    // leaves the current game running.
    auto result = co_await persistence->LoadSaveFile(file, false, Application().Version());
    Application().ReloadWithNewSave(result.SaveFile());
    Engine::Debug::Log("<color=#D2B48C>Loaded SaveState " + name + "</color>");
}

void QuorvaneDebugOptions::Init(IDebugSession& session) {
    // The session is stored before either early return, so a later Init call still redirects the
    // handlers, and builds without the console have it too.
    installed = &session;
    if constexpr (!DebugConsole::Available())
        return;
    // Registration runs once per process. That is enough because the handlers read the stored
    // session when called and capture none.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterAll(DebugOptionsRegistry::Instance());
    DebugConsoleOverlay::Install();
}

// Options are added grouped by category, and this order is the one ByCategory shows for categories
// and for options without a sort order. Handlers look their objects up at each call; the property
// getters answer 0 or false when the object is missing.
void QuorvaneDebugOptions::RegisterAll(DebugOptionsRegistry& registry) {
    // Gameplay
    DebugOption timeScale = Property(
        "TimeScale", "Gameplay", Kind::Float, [] { return Engine::Time::timeScale(); },
        [](double v) { Engine::Time::SetTimeScale(static_cast<float>(v)); });
    // The range limits what the console's editor offers, not what the registry accepts: Set passes
    // a value outside it on to the setter, and TogglePause sets 0, which lies below the minimum.
    timeScale.range = DebugOption::Range{1, 100};
    registry.Add(std::move(timeScale));
    DebugOption waiterSpeed = Property(
        "WaiterSpeed", "Gameplay", Kind::Float,
        [] {
            IWaiterModel* waiter = ActiveWaiter();
            // Without a waiter the getter shows 0, which is outside the editor's range, and the
            // setter does nothing.
            return waiter != nullptr ? waiter->Speed() : 0.0;
        },
        [](double v) {
            if (IWaiterModel* waiter = ActiveWaiter())
                waiter->SetSpeed(static_cast<float>(v));
        });
    waiterSpeed.range = DebugOption::Range{1, 100};
    registry.Add(std::move(waiterSpeed));
    registry.Add(Property(
        "ToggleConnection", "Gameplay", Kind::Bool,
        [] {
            IConnectionVerifier* verifier = Connection();
            // The conditional applies to the whole test, so a missing verifier reads as not
            // connected.
            return verifier != nullptr && verifier->HasConnection() ? 1.0 : 0.0;
        },
        [](double v) { SetConnectionStatus(Connection(), v != 0); }));
    registry.Add(Button("ResetDailyDealsStore", "Gameplay", [] {
        IShopModel* shop = RequireSession().ShopModel();
        if (shop == nullptr)
            throw Engine::InvalidOperationException("No shop exists");
        shop->DailyDeals().ResetProvider().ForceUpdateResetTime();
    }));
    registry.Add(Button("ResetBundles", "Gameplay", [] {
        ShopData* shop = RequireSession().ShopRecord();
        if (shop == nullptr)
            throw Engine::InvalidOperationException("No player exists");
        // The ids are cleared in the player's current shop record, and no reload follows.
        shop->BundleData->CompletedBundleIds.clear();
    }));
    registry.Add(Button("ForceBundleExpire", "Gameplay",
                        [] { RequireSagaMap().Bundle().BundleOffer().ForceExpiration(); }));
    registry.Add(Property(
        "ToggleQueue", "Gameplay", Kind::Bool,
        [] { return Settings::GameplayVariationSettings::QueueFirstOnly ? 1.0 : 0.0; },
        [](double) {
            // The flag flips whatever value is chosen; the reload keeps it (process-wide).
            Settings::GameplayVariationSettings::QueueFirstOnly =
                !Settings::GameplayVariationSettings::QueueFirstOnly;
            Application().Reload();
        }));
    registry.Add(Property(
        "ToggleTrashUtilityMode", "Gameplay", Kind::Bool,
        [] { return Settings::GameplayVariationSettings::TrashDetectUtilityMode ? 1.0 : 0.0; },
        [](double) {
            // As with ToggleQueue, the chosen value is ignored: writing 1 twice flips the flag
            // twice and ends where it began.
            Settings::GameplayVariationSettings::TrashDetectUtilityMode =
                !Settings::GameplayVariationSettings::TrashDetectUtilityMode;
            Application().Reload();
        }));
    registry.Add(Button("AddStars", "Gameplay", [] { AddStarsToFirstIncompleteStage(false); }));
    registry.Add(Button("CompleteStageStars", "Gameplay", [] { AddStarsToFirstIncompleteStage(true); }));
    // The former speed is not remembered: a game running at 5 is paused at 0 and resumes at 1.
    registry.Add(Button("TogglePause", "Gameplay",
                        [] { Engine::Time::SetTimeScale(Engine::Time::timeScale() == 0 ? 1.0f : 0.0f); }));
    registry.Add(Button("CompleteStageAndIncreaseNextStage", "Gameplay", [] {
        IStageManagerModel& stages = *RequireSession().StageManager();
        // The next stage is completed before the index moves on; in the opposite order the stage
        // after it would be completed instead.
        if (IStageModel* next = stages.NextStage())
            next->SetProgress(StageProgress::Completed);
        stages.SetNextStageIndex(stages.NextStageIndex() + 1);
    }));
    registry.Add(Button("UnlockAndCompleteAllStages", "Gameplay", [] {
        // This changes the progress of the live models and nothing else: stars and the next stage
        // index stay, and there is no reload, unlike CompleteAndUnlockAllStagesAndRestaurants.
        for (IStageModel* stage : RequireSession().StageManager()->Stages())
            stage->SetProgress(StageProgress::Completed);
    }));
    registry.Add(Button("CompleteAndUnlockAllStagesAndRestaurants", "Gameplay",
                        [] { CompleteAndUnlockAllStagesAndRestaurants(); }));
    registry.Add(
        Button("CompleteStagesUpToNextRestaurant", "Gameplay", [] { CompleteStagesUpToNextRestaurant(); }));
    registry.Add(Button("ResetUpgrades", "Gameplay", [] { ResetUpgrades(); }));

    // Tutorial: the buttons edit the save in memory, which the reload writes as the active save.
    const auto editTutorialAndReload = [](void (TutorialSavedSteps::*edit)()) {
        // The member pointer is captured by value because the returned handler outlives this call.
        // The save is looked up at the press, so the edit goes to the save loaded then, and must
        // come before the reload.
        return [edit] {
            TutorialSavedSteps steps(*RequireSave().GameSessionData->Tutorial);
            (steps.*edit)();
            Application().Reload();
        };
    };
    registry.Add(Button("SkipTutorial", "Tutorial", editTutorialAndReload(&TutorialSavedSteps::CompleteAll)));
    registry.Add(
        Button("KeepSaveAndResetTutorial", "Tutorial", editTutorialAndReload(&TutorialSavedSteps::ResetAll)));
    registry.Add(Button("ResetTutorialsAndSave", "Tutorial",
                        [] { LogFailure(ClearSaveAndReload(), "ResetTutorialsAndSave"); }));
    registry.Add(Button("ResetLastStep", "Tutorial", editTutorialAndReload(&TutorialSavedSteps::ResetLast)));
    registry.Add(Button("PrintProgress", "Tutorial", [] {
        for (const TutorialStepData& step : RequireSave().GameSessionData->Tutorial->Steps)
            Engine::Debug::Log(step.Step + " completed: " + (step.Completed ? "True" : "False"));
    }));

    // Currency
    DebugOption hard = Property(
        "HardCurrency", "Currency", Kind::Int,
        [] {
            ICurrencyWallet<int>* wallet = HardWallet();
            return wallet != nullptr ? wallet->Current() : 0;
        },
        [](double v) { SetCurrencyValue(HardWallet(), static_cast<int>(v)); });
    // The sort orders 0, 1 and 2 list hard currency, soft currency and energy in that order,
    // whatever the order of registration.
    hard.sortOrder = 0;
    registry.Add(std::move(hard));
    DebugOption soft = Property(
        "SoftCurrency", "Currency", Kind::Int,
        [] {
            // The active soft wallet is fetched anew for each read and write, so the figure
            // follows whichever wallet is active.
            ICurrencyWallet<int>* wallet = SoftWallet();
            return wallet != nullptr ? wallet->Current() : 0;
        },
        [](double v) { SetCurrencyValue(SoftWallet(), static_cast<int>(v)); });
    soft.sortOrder = 1;
    registry.Add(std::move(soft));
    DebugOption energy = Property(
        "Energy", "Currency", Kind::Int,
        [] {
            IEnergyModel* model = Energy();
            return model != nullptr ? model->CurrentEnergy() : 0;
        },
        [](double v) {
            IEnergyModel* model = Energy();
            if (model == nullptr)
                throw Engine::InvalidOperationException("No energy model exists");
            // The cast drops the fraction, so 7.9 becomes 7. As with the wallets, the difference
            // is applied: from 30, a value of 10 consumes 20 and a value of 80 restores 50.
            const int value = static_cast<int>(v), current = model->CurrentEnergy();
            if (value < current)
                model->Consume(current - value);
            else
                model->Restore(value - current);
        });
    energy.sortOrder = 2;
    energy.range = DebugOption::Range{0, 100};
    registry.Add(std::move(energy));

    // Upgrades
    registry.Add(Property(
        "TableId", "Upgrades", Kind::Int, [] { return TableId; },
        [](double v) { TableId = static_cast<int>(v); }));

    // Saves
    for (const char* state : {"SaveState01", "SaveState02", "SaveState03"}) {
        const std::string name = state;
        registry.Add(Button(name, "Saves", [name] { LogFailure(SaveState(name), name); }));
        // "SaveState" has nine characters, so substr(9) of "SaveState02" is "02" and the button
        // becomes "LoadState02". Its handler keeps both names: the first finds the file, the
        // second labels a failure in the log.
        const std::string load = "LoadState" + name.substr(9);
        registry.Add(Button(load, "Saves", [name, load] { LogFailure(LoadState(name), load); }));
    }

    // Utilities
    registry.Add(Property(
        "LocalRemoteSettings", "Utilities", Kind::Bool,
        [] { return Quorvane::RemoteConfig::RemoteSettings::GetIsLocalRemoteSettings() ? 1.0 : 0.0; },
        // The stored preference flips whatever value is chosen; it applies from the next start.
        [](double) { Quorvane::RemoteConfig::RemoteSettings::ToggleIsLocalRemoteSettings(); }));
    registry.Add(Button("SaveToClipboard", "Utilities", [] {
        IPersistence* persistence = AppPersistence();
        if (persistence == nullptr || persistence->GameSaveFile() == nullptr)
            throw Engine::InvalidOperationException("No save is loaded");
        // The text is written from the save in memory, so it includes changes that have not been
        // flushed to disk.
        DebugClipboard::SetText(Quorvane::Persistence::JsonTextWriter::Write(*persistence->GameSaveFile()));
    }));
    registry.Add(Button("ClearSave", "Utilities", [] { LogFailure(ClearSaveAndReload(), "ClearSave"); }));
    // Show answers the existing overlay when there is one, so repeated presses do not stack
    // counters.
    registry.Add(Button("ShowFPS", "Utilities", [] { FrameRateCounter::Show(); }));
    registry.Add(Button("SaveGame", "Utilities", [] { LogFailure(Flush(), "SaveGame"); }));
    // An abort ends the process without unwinding or running destructors, so nothing here flushes
    // the save first.
    registry.Add(Button("ForceCrash", "Utilities", [] { std::abort(); }));
    registry.Add(Button("Reload", "Utilities", [] { Application().Reload(); }));
    registry.Add(Button("DeviceLogin", "Utilities", [] {
        // A missing user throws from the press itself; a failure of the sign-in task is logged.
        LogFailure(RequireUser().AuthHandler().PlatformAuth().SignIn(true, false), "DeviceLogin");
    }));
    registry.Add(Button("DeviceLogout", "Utilities",
                        [] { RequireUser().AuthHandler().PlatformAuth().SignOut(true); }));
    registry.Add(Button("ClearPreferences", "Utilities", [] { Engine::PlayerPrefs::DeleteAll(); }));
    registry.Add(Button("FetchRemoteConfig", "Utilities", [] {
        IFirebaseManager* firebase = (installed != nullptr ? installed->Firebase() : nullptr);
        if (firebase == nullptr)
            throw Engine::InvalidOperationException("No cloud hub exists");
        firebase->RemoteConfig().FetchRemoteConfig();
    }));
    registry.Add(Button("CleanCloudCache", "Utilities", [] {
        std::shared_ptr<CloudPersistence> store = CloudStore();
        // Here a missing store is an error for the caller, whereas UploadSave and DownloadSave log
        // a warning and end normally.
        if (store == nullptr)
            throw Engine::InvalidOperationException("The cloud save is not connected");
        store->WipeCache();
    }));

    // Ads: the inspector's closing needs nothing.
    registry.Add(Button("OpenAdInspector", "Ads", [] {
        Platform::Ads::AdNetworkSim* network = (installed != nullptr ? installed->AdNetwork() : nullptr);
        if (network == nullptr)
            throw Engine::InvalidOperationException("No ad network exists");
        MobileAdsWrapper(network->MobileAds()).OpenAdInspector([](const std::string&) {});
    }));

    // CloudSave: nothing without a connected cloud save.
    registry.Add(Button("UploadSave", "CloudSave", [] { LogFailure(UploadToCloud(), "UploadSave"); }));
    registry.Add(
        Button("DownloadSave", "CloudSave", [] { LogFailure(DownloadFromCloud(), "DownloadSave"); }));

    // Quests
    for (int position = 0; position < 3; ++position)
        registry.Add(Button("CompleteQuest0" + std::to_string(position + 1), "Quests",
                            [position] { CompleteQuest(position); }));

    // System
    registry.Add(Property(
        "TargetFps", "System", Kind::Int, [] { return Engine::Application::targetFrameRate(); },
        [](double v) {
            const int fps = static_cast<int>(v);
            // Values other than -1 and those above 10 are ignored, and the current rate stays: 11
            // is applied, while 10 and 0 are not.
            if (fps == -1 || fps > 10)
                Engine::Application::SetTargetFrameRate(fps);
        }));
    registry.Add(Property(
        "VSync", "System", Kind::Int, [] { return Engine::QualitySettings::vSyncCount(); },
        [](double v) { Engine::QualitySettings::SetVSyncCount(static_cast<int>(v)); }));
    registry.Add(Property(
        "LocalNotification", "System", Kind::Bool,
        [] {
            // Reading works without a session and then shows false, but writing requires one; a
            // session without a settings model ignores the write.
            IGameSettingsModel* options = installed != nullptr ? installed->GameSettings() : nullptr;
            return options != nullptr && options->IsNotificationActive() ? 1.0 : 0.0;
        },
        [](double v) {
            if (IGameSettingsModel* options = RequireSession().GameSettings())
                options->ToggleNotification(v != 0);
        }));
}

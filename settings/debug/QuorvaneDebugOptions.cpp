#include "settings/debug/QuorvaneDebugOptions.h"

#include <cstdlib>

#include "app/Settings.h"
#include "app/context/Player.h"
#include "app/options/IGameSettingsModel.h"
#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/ICurrencyWallet.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/resources/PlayerPrefs.h"
#include "persistence/IPersistence.h"
#include "persistence/PersistenceFileManager.h"
#include "service/IStageManagerModel.h"
#include "service/IStageModel.h"
#include "settings/debug/DebugConsole.h"
#include "settings/debug/DebugOptionsRegistry.h"

namespace {

using Kind = DebugOption::Kind;
using FileManager = Quorvane::Persistence::PersistenceFileManager;

GameSession& RequireSession() {
    GameSession* session = GameSession::Current();
    if (session == nullptr)
        throw Engine::InvalidOperationException("No game session is running");
    return *session;
}

IEnergyModel* Energy() {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->EnergyModel() : nullptr;
}

ICurrencyWallet<int>* HardWallet() {
    GameSession* session = GameSession::Current();
    if (session == nullptr || session->Player() == nullptr)
        return nullptr;
    return &session->Player()->WalletsManager().HardCurrencyWallet();
}

ICurrencyWallet<int>* SoftWallet() {
    GameSession* session = GameSession::Current();
    if (session == nullptr || session->Player() == nullptr)
        return nullptr;
    return &session->Player()->WalletsManager().GetActiveSoftCurrencyWallet();
}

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

DebugOption Button(std::string name, std::string category, std::function<void()> press) {
    DebugOption option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.press = std::move(press);
    return option;
}

// Not coroutines: the tasks are started from plain functions (GCC 12 and lambdas in co_await).
Engine::Task<> Flush() {
    IPersistence* persistence = ApplicationSession::Persistence();
    if (persistence == nullptr)
        throw Engine::InvalidOperationException("No save is loaded");
    return persistence->Flush(false);
}

void LogFailure(Engine::Task<> task, const std::string& what) {
    // The operation ends with its error; nothing is retried.
    struct Watch {
        static Engine::Task<> Run(Engine::Task<> task, std::string what) {
            try {
                co_await task;
            } catch (const std::exception& e) {
                Engine::Debug::LogError(what + " failed: " + e.what());
            }
        }
    };
    Watch::Run(std::move(task), what);
}

}  // namespace

void QuorvaneDebugOptions::SetCurrencyValue(ICurrencyWallet<int>* wallet, int value) {
    if (wallet == nullptr)
        return;
    const int current = wallet->Current();
    if (value >= current)
        wallet->Earn(value - current, CurrencyEarnSource::Hack);
    else
        wallet->Spend(current - value, CurrencySpendSource::Hack);
}

bool QuorvaneDebugOptions::AddStarsToFirstIncompleteStage(bool allStars) {
    IStageManagerModel& stages = *RequireSession().StageManager();
    const auto& all = stages.Stages();
    for (size_t i = 0; i < all.size(); ++i) {
        IStageModel* stage = all[i];
        if (stage->Complete())
            continue;
        const int goals = static_cast<int>(stage->Goals().size());
        const int before = stage->Stars();
        const int after = allStars ? goals : before + 1;
        stage->SetStars(after);
        stage->SetProgress(StageProgress::Completed);
        stages.FakeObtainStars(after - before);
        if (i + 1 < all.size() && all[i + 1]->Progress() == StageProgress::Locked) {
            all[i + 1]->SetProgress(StageProgress::Unlocked);
            stages.SetNextStageIndex(static_cast<int>(i + 1));
        }
        return true;
    }
    Engine::Debug::LogError("Every stage is complete");
    return false;
}

Engine::Task<> QuorvaneDebugOptions::SaveState(std::string name) {
    co_await Flush();
    FileManager::Copy(ApplicationSession::Persistence()->SaveFileName(), name + SAVE_STATE_EXTENSION, true);
    Engine::Debug::Log(name + " saved successfully");
}

Engine::Task<> QuorvaneDebugOptions::LoadState(std::string name) {
    const std::string file = name + SAVE_STATE_EXTENSION;
    if (!FileManager::Exists(file)) {
        Engine::Debug::LogWarning("The save state " + name + " was not found; nothing was loaded");
        co_return;
    }
    IPersistence* persistence = ApplicationSession::Persistence();
    if (persistence == nullptr)
        throw Engine::InvalidOperationException("No save is loaded");
    auto result = co_await persistence->LoadSaveFile(file, false, ApplicationSession::Version());
    ApplicationSession::ReloadWithNewSave(result.SaveFile());
    Engine::Debug::Log("<color=#D2B48C>Loaded SaveState " + name + "</color>");
}

void QuorvaneDebugOptions::Init() {
    if constexpr (!DebugConsole::Available())
        return;
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterAll(DebugOptionsRegistry::Instance());
}

void QuorvaneDebugOptions::RegisterAll(DebugOptionsRegistry& registry) {
    // Gameplay
    DebugOption timeScale = Property(
        "TimeScale", "Gameplay", Kind::Float, [] { return Engine::Time::timeScale(); },
        [](double v) { Engine::Time::SetTimeScale(static_cast<float>(v)); });
    timeScale.range = DebugOption::Range{1, 100};
    registry.Add(std::move(timeScale));
    registry.Add(Property(
        "ToggleQueue", "Gameplay", Kind::Bool,
        [] { return Settings::GameplayVariationSettings::QueueFirstOnly ? 1.0 : 0.0; },
        [](double) {
            // The flag flips whatever value is chosen; the reload keeps it (process-wide).
            Settings::GameplayVariationSettings::QueueFirstOnly =
                !Settings::GameplayVariationSettings::QueueFirstOnly;
            ApplicationSession::Reload();
        }));
    registry.Add(Button("AddStars", "Gameplay", [] { AddStarsToFirstIncompleteStage(false); }));
    registry.Add(Button("CompleteStageStars", "Gameplay", [] { AddStarsToFirstIncompleteStage(true); }));
    registry.Add(Button("TogglePause", "Gameplay",
                        [] { Engine::Time::SetTimeScale(Engine::Time::timeScale() == 0 ? 1.0f : 0.0f); }));
    registry.Add(Button("UnlockAndCompleteAllStages", "Gameplay", [] {
        for (IStageModel* stage : RequireSession().StageManager()->Stages())
            stage->SetProgress(StageProgress::Completed);
    }));

    // Currency
    DebugOption hard = Property(
        "HardCurrency", "Currency", Kind::Int,
        [] {
            ICurrencyWallet<int>* wallet = HardWallet();
            return wallet != nullptr ? wallet->Current() : 0;
        },
        [](double v) { SetCurrencyValue(HardWallet(), static_cast<int>(v)); });
    hard.sortOrder = 0;
    registry.Add(std::move(hard));
    DebugOption soft = Property(
        "SoftCurrency", "Currency", Kind::Int,
        [] {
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
        const std::string load = "LoadState" + name.substr(9);
        registry.Add(Button(load, "Saves", [name, load] { LogFailure(LoadState(name), load); }));
    }

    // Utilities
    registry.Add(Button("SaveGame", "Utilities", [] { LogFailure(Flush(), "SaveGame"); }));
    registry.Add(Button("ForceCrash", "Utilities", [] { std::abort(); }));
    registry.Add(Button("Reload", "Utilities", [] { ApplicationSession::Reload(); }));
    registry.Add(Button("ClearPreferences", "Utilities", [] { Engine::PlayerPrefs::DeleteAll(); }));

    // System
    registry.Add(Property(
        "TargetFps", "System", Kind::Int, [] { return Engine::Application::targetFrameRate(); },
        [](double v) {
            const int fps = static_cast<int>(v);
            if (fps == -1 || fps > 10)
                Engine::Application::SetTargetFrameRate(fps);
        }));
    registry.Add(Property(
        "VSync", "System", Kind::Int, [] { return Engine::QualitySettings::vSyncCount(); },
        [](double v) { Engine::QualitySettings::SetVSyncCount(static_cast<int>(v)); }));
    registry.Add(Property(
        "LocalNotification", "System", Kind::Bool,
        [] {
            GameSession* session = GameSession::Current();
            return session != nullptr && session->GameSettings() != nullptr &&
                           session->GameSettings()->IsNotificationActive()
                       ? 1.0
                       : 0.0;
        },
        [](double v) {
            if (IGameSettingsModel* options = RequireSession().GameSettings())
                options->ToggleNotification(v != 0);
        }));
}

/*
 * Holds one pending save whose deadline moves with each event, and waits for it in a coroutine.
 * The model listens from construction until Dispose, and it keeps plain references to its
 * collaborators, so they must outlive it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/providers/IDateTimeProvider.h"
#include "foundation/threading/ITaskRunner.h"
#include "persistence/IPersistence.h"
#include "persistence/autosave/AutosaveSources.h"

class ICoroutineRunner;
class UniqueCoroutine;

/// Saves five seconds after the last stage end or completed purchase, with a forced cloud upload.
class PersistenceManagerModel {
public:
    static constexpr double SAVE_INTERVAL_SECONDS = 5.0;

    PersistenceManagerModel(IPersistence& persistence, IStageFinishedSource& stageManager,
                            Quorvane::IAP::IPurchaseCompleteSource& storeListener,
                            Quorvane::IDateTimeProvider& timeProvider, ICoroutineRunner* runner,
                            Quorvane::Threading::ITaskRunner& taskRunner);
    // Defined in the source file, where UniqueCoroutine is a complete type, as the unique_ptr
    // member needs in order to delete it.
    ~PersistenceManagerModel();
    // Not copyable, because the handlers are registered with this object's address.
    PersistenceManagerModel(const PersistenceManagerModel&) = delete;
    PersistenceManagerModel& operator=(const PersistenceManagerModel&) = delete;

    // The constructor already calls this.
    void AddListeners();
    void RemoveListeners();
    void HandleStageFinished();
    void HandlePurchaseComplete(const std::string& productId);
    /// Stops a waiting save without saving.
    void Dispose();

private:
    void UpdateNextSaveTime();
    void StartSaveRoutine();
    Engine::Routine SaveRoutine();

    IPersistence& persistence;
    IStageFinishedSource& stageManager;
    Quorvane::IAP::IPurchaseCompleteSource& storeListener;
    Quorvane::IDateTimeProvider& timeProvider;
    Quorvane::Threading::ITaskRunner& taskRunner;
    std::unique_ptr<UniqueCoroutine> saveRoutine;
    // Starts at the clock's epoch; both handlers set it before they start the routine.
    Quorvane::IDateTimeProvider::TimePoint nextSaveTime{};
    bool disposed = false;
};

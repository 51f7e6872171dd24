/*
 * Merges bursts of stage ends and purchases into one save. Each event moves nextSaveTime forward
 * and makes sure a single coroutine is waiting for it. That coroutine compares the clock with the
 * shared deadline on each pass, so a later event postpones the pending save, and then hands the
 * flush to the task runner.
 */
#include "persistence/autosave/PersistenceManagerModel.h"

#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/routines/Yielder.h"

PersistenceManagerModel::PersistenceManagerModel(IPersistence& persistence,
                                                 IStageFinishedSource& stageManager,
                                                 Quorvane::IAP::IPurchaseCompleteSource& storeListener,
                                                 Quorvane::IDateTimeProvider& timeProvider,
                                                 ICoroutineRunner* runner,
                                                 Quorvane::Threading::ITaskRunner& taskRunner)
    : persistence(persistence),
      stageManager(stageManager),
      storeListener(storeListener),
      timeProvider(timeProvider),
      taskRunner(taskRunner),
      saveRoutine(std::make_unique<UniqueCoroutine>(runner)) {
    // Comes after the members are set, so saveRoutine exists before an event can start it.
    AddListeners();
}

PersistenceManagerModel::~PersistenceManagerModel() {
    Dispose();
}

void PersistenceManagerModel::AddListeners() {
    stageManager.OnStageFinished().Add(this, &PersistenceManagerModel::HandleStageFinished);
    storeListener.OnPurchaseComplete().Add(this, &PersistenceManagerModel::HandlePurchaseComplete);
}

void PersistenceManagerModel::RemoveListeners() {
    stageManager.OnStageFinished().Remove(this, &PersistenceManagerModel::HandleStageFinished);
    storeListener.OnPurchaseComplete().Remove(this, &PersistenceManagerModel::HandlePurchaseComplete);
}

void PersistenceManagerModel::HandleStageFinished() {
    // The deadline is set before the routine starts; with the initial value, which lies in the
    // past, the routine would flush without waiting.
    UpdateNextSaveTime();
    StartSaveRoutine();
}

void PersistenceManagerModel::HandlePurchaseComplete(const std::string&) {
    UpdateNextSaveTime();
    StartSaveRoutine();
}

void PersistenceManagerModel::UpdateNextSaveTime() {
    nextSaveTime = timeProvider.Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                            std::chrono::duration<double>(SAVE_INTERVAL_SECONDS));
}

void PersistenceManagerModel::StartSaveRoutine() {
    if (saveRoutine->IsRunning())
        return;
    saveRoutine->Start(SaveRoutine());
}

Engine::Routine PersistenceManagerModel::SaveRoutine() {
    // With events at 0 s and 3 s the deadline moves from 5 s to 8 s and one flush follows, a
    // little late at most because the clock is checked between one-second waits.
    while (timeProvider.Now() < nextSaveTime)
        co_yield Yielder::WaitOneSecond;
    // The task captures this pointer and not the model, so it does not touch the model if that is
    // gone by then; the persistence object must outlive the task.
    IPersistence* target = &persistence;
    (void)taskRunner.Run([target] { return target->Flush(true); });
}

void PersistenceManagerModel::Dispose() {
    // The destructor calls Dispose again after an explicit call, and the flag makes the second one
    // do nothing.
    if (disposed)
        return;
    disposed = true;
    // Unsubscribing first keeps an event from starting the routine once it is disposed.
    RemoveListeners();
    saveRoutine->Dispose();
}

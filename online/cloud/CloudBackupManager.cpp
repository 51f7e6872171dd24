/*
 * Queues uploads of extra save copies when a purchase completes or a cloud conflict is offered.
 * Each handler turns the model into text on the calling thread and gives a worker that text with a
 * shared pointer to the store. The jobs do not use the manager, so they may outlive it.
 */
#include "online/cloud/CloudBackupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/WallClock.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/JsonTextWriter.h"

CloudBackupManager::CloudBackupManager(ICloudSaveModel& model, IIAPFulfillmentModel& fulfillment,
                                       IPersistence& localSave, User& owner,
                                       std::function<std::chrono::system_clock::time_point()> clock)
    : cloudSave(model),
      fulfillmentManager(fulfillment),
      persistence(localSave),
      user(owner),
      now(std::move(clock)) {
    conflictToken = cloudSave.OnCloudSaveConflict().Add(
        [this](std::shared_ptr<ICloudSaveModel::SaveFile> save) { OnConflictSaveConflict(std::move(save)); });
    purchaseToken = fulfillmentManager.OnPurchaseCompleted().Add(
        [this](const std::string& id, bool restoring) { OnPurchaseCompleted(id, restoring); });
}

CloudBackupManager::~CloudBackupManager() {
    Dispose();
}

void CloudBackupManager::OnPurchaseCompleted(const std::string&, bool restoring) {
    // A restored purchase makes no copy; only a newly completed one does.
    if (restoring)
        return;
    auto store = user.CloudPersistence();
    auto local = persistence.GameSaveFile();
    if (!store || !local || !local->Model())
        return;
    // The copy is the save as the main thread sees it now, not whatever it holds when a worker gets to it.
    std::string modelJson = Quorvane::Persistence::JsonTextWriter::Write(*local->Model());
    Quorvane::Threading::TaskRunner::Instance().Post([store, modelJson = std::move(modelJson)]() mutable {
        (void)store->BackupSaveAsync(std::move(modelJson), "IAP");
    });
}

void CloudBackupManager::OnConflictSaveConflict(std::shared_ptr<ICloudSaveModel::SaveFile> save) {
    auto store = user.CloudPersistence();
    if (!store || !save || !save->Model())
        return;
    std::string modelJson = Quorvane::Persistence::JsonTextWriter::Write(*save->Model());
    // The time is read when the conflict is offered, not when the upload gets its turn. The prefix
    // is ConflictDiscard_ followed by twelve digits.
    const std::string prefix =
        "ConflictDiscard_" + CloudBackupTimeStamp(now ? now() : Engine::WallClock::Now());
    // The lambda is mutable so that the text can be moved on instead of copied.
    Quorvane::Threading::TaskRunner::Instance().Post(
        [store, modelJson = std::move(modelJson), prefix]() mutable {
            (void)store->BackupSaveAsync(std::move(modelJson), prefix);
        });
}

void CloudBackupManager::Dispose() {
    // The destructor calls this again after an explicit Dispose, and the flag keeps the listeners
    // from being removed twice.
    if (disposed)
        return;
    disposed = true;
    cloudSave.OnCloudSaveConflict().Remove(conflictToken);
    fulfillmentManager.OnPurchaseCompleted().Remove(purchaseToken);
}

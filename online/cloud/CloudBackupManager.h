#pragma once

#include <functional>
#include <memory>

#include "foundation/core/IDisposable.h"
#include "monetization/store/purchases/IIAPFulfillmentModel.h"
#include "online/cloud/ICloudSaveModel.h"
#include "online/cloud/User.h"
#include "persistence/IPersistence.h"

/// Keeps extra copies in the player's cloud folder where a save could be lost: after each delivered
/// purchase ("Backup_IAP_…", the local save as the main thread saw it) and of each offered cloud save
/// ("Backup_ConflictDiscard_<yyMMddHHmmss>_…"). Nothing is queued while the cloud is not connected.
class CloudBackupManager final : public IDisposable {
public:
    CloudBackupManager(ICloudSaveModel& cloudSave, IIAPFulfillmentModel& fulfillmentManager,
                       IPersistence& persistence, User& user,
                       std::function<std::chrono::system_clock::time_point()> now = {});
    ~CloudBackupManager() override;

    void OnPurchaseCompleted(const std::string& id, bool restoring);
    void OnConflictSaveConflict(std::shared_ptr<ICloudSaveModel::SaveFile> save);
    void Dispose() override;

private:
    ICloudSaveModel& cloudSave;
    IIAPFulfillmentModel& fulfillmentManager;
    IPersistence& persistence;
    User& user;
    std::function<std::chrono::system_clock::time_point()> now;
    Engine::EventToken conflictToken = 0;
    Engine::EventToken purchaseToken = 0;
    bool disposed = false;
};

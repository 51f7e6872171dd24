#pragma once

#include <memory>

#include "foundation/core/IDisposable.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/lazy/Lazy.h"
#include "online/cloud/CloudSaveConfirmationUIView.h"
#include "online/cloud/CloudSaveUIView.h"
#include "online/cloud/ICloudSaveModel.h"
#include "persistence/IPersistence.h"

/// Shows the conflict screen when the model offers a cloud save, and turns the player's confirmed choice
/// into the model's apply or discard.
class CloudSaveController final : public IDisposable {
public:
    CloudSaveController(ICloudSaveModel& model, std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveUIView*>> view,
                        std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveConfirmationUIView*>> confirmationView,
                        IPersistence& persistence);
    ~CloudSaveController() override;

    void OnCloudSaveConflict(std::shared_ptr<ICloudSaveModel::SaveFile> save);
    void OnCloudButtonClick();
    void OnLocalButtonClick();
    void OnApplyCloudSave();
    void OnApplyLocalSave();
    void Dispose() override;

    /// The stars of the stages below the highest one reached (only the records that exist).
    static long long GetStarsData(const StageManagerData& data);
    /// The coins of the first restaurant's wallet; 0 without one.
    static long long GetCoins(const GameSaveData& save);

private:
    void InitializeView();
    static void SetupViewInfo(CloudSaveInfoUIView& info, const ICloudSaveModel::SaveFile* save);
    void CloseAllUIs();

    ICloudSaveModel& model;
    std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveUIView*>> view;
    std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveConfirmationUIView*>> confirmationView;
    IPersistence& persistence;
    Quorvane::LocalizedText ReplaceCloudText{"Generic/generic_save_replace_cloud"};
    Quorvane::LocalizedText ReplaceLocalText{"Generic/generic_save_replace_local"};
    Engine::EventToken conflictToken = 0;
    Engine::EventToken cloudClickToken = 0;
    Engine::EventToken localClickToken = 0;
    bool disposed = false;
};

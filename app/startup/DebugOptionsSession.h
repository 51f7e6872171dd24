/*
 * Interface through which the developers' options reach the running game without holding on to it.
 * Callers should test the pointers, since a session or a service may not exist yet.
 */
#pragma once

#include "settings/debug/IDebugSession.h"

/// The developers' options' view of the game: the current game session and the application's services.
class DebugOptionsSession final : public IDebugSession {
public:
    // Tells whether the session-based getters below have a session to read from.
    bool HasGameSession() const override;
    IEnergyModel* EnergyModel() const override;
    IWalletsProvider* Wallets() const override;
    ShopData* ShopRecord() const override;
    IStageManagerModel* StageManager() const override;
    ISagaMapManager* SagaManager() const override;
    ISagaMapModel* SagaMapModel() const override;
    IShopModel* ShopModel() const override;
    ::CloudSaveManager* CloudSaveManager() const override;
    IGameSettingsModel* GameSettings() const override;
    IMapModel* ActiveMap() const override;

    // From here on the answers come from the process-wide services; the pointers are borrowed and
    // ApplicationSession keeps ownership.
    IPersistence* Persistence() const override;
    const SemanticVersion& Version() const override;
    ::User* User() const override;
    IConnectionVerifier* ConnectionVerifier() const override;
    IFirebaseManager* Firebase() const override;
    Platform::Ads::AdNetworkSim* AdNetwork() const override;
    void Reload() override;
    void ReloadWithNewSave(
        std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> gameSaveFile) override;
};

#pragma once

#include <memory>

#include "persistence/remote_config/records/SettingsEnums.h"
#include "world/tutorials/BaseStageTutorialSequence.h"

class ICustomerGroupModel;
class ITableModel;

/// The stage that brings colours: single customers of different colours are seated one by one at the
/// table of their colour, the last one picked out of the line; it ends at the first order taken. A
/// second blue customer waits meanwhile and loses patience normally once it is seated after the end.
class ColorMatchStageTutorial final : public BaseStageTutorialSequence {
public:
    /// Seconds between the two customers of a pair.
    static constexpr float SPAWN_DELAY_TIME = 1.0f;
    /// Seconds the seated customers keep deciding after the last seating.
    static constexpr float ORDER_DELAY_TIME = 3.0f;

    ColorMatchStageTutorial();
    void StartTutorial() override;
    void CompleteTutorial() override;
    void InterruptTutorial() override;

    ICustomerGroupModel* RedClient() const { return redClient.get(); }
    ICustomerGroupModel* BlueClient() const { return blueClient.get(); }
    ICustomerGroupModel* SecondBlueClient() const { return secondBlueClient.get(); }
    ICustomerGroupModel* GreenClient() const { return greenClient.get(); }

protected:
    void SendStartTutorialAnalytics() override;
    void SendCompletionTutorialAnalytics() override {}
    /// Lets go of the customers it still listens to, which may outlive it when the session closes.
    void OnDestroy() override;

private:
    ITableModel* RedTable() const { return GetTable(0); }
    ITableModel* GreenTable() const { return GetTable(1); }
    ITableModel* BlueTable() const { return GetTable(2); }
    std::shared_ptr<ICustomerGroupModel> SpawnSingleClientWithColor(MatchColor color);
    void SpawnBlueClient();
    void HandleBlueQueueState();
    void HandleRedTableAssigned(ICustomerGroupModel& group, bool matched);
    void HandleBlueTableAssigned(ICustomerGroupModel& group, bool matched);
    void SpawnGreenClient();
    void HandleGreenQueueState();
    void OnTouchAnywhere();
    void HandleGreenInteracted(ICustomerGroupModel& group);
    void HandleGreenTableAssigned(ICustomerGroupModel& group, bool matched);
    void UnlockAllClientsDecidingState();
    void HandleOrderCollected();
    void HandleSecondBlueTableAssigned(ICustomerGroupModel& group);
    void RemoveListeners();
    void RemoveClientListeners();

    std::shared_ptr<ICustomerGroupModel> redClient;
    std::shared_ptr<ICustomerGroupModel> blueClient;
    std::shared_ptr<ICustomerGroupModel> secondBlueClient;
    std::shared_ptr<ICustomerGroupModel> greenClient;
    bool running = false;
};

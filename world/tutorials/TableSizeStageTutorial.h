#pragma once

#include <memory>

#include "world/tutorials/BaseStageTutorialSequence.h"

class ICustomerGroupModel;
class ITableModel;
class StageResultPopup;

/// The stage that brings table sizes: a group of two is seated at the big table, then a single customer
/// is picked out of the line, past a second group, and seated at the small table. The rest of the stage
/// is played freely; the step stays running until the result popup, where the hand points at its next
/// button.
class TableSizeStageTutorial final : public BaseStageTutorialSequence {
public:
    /// Seconds after the start at which the second and the third group arrive.
    static constexpr float SECOND_GROUP_DELAY = 1.0f;
    static constexpr float THIRD_GROUP_DELAY = 2.0f;
    /// Seconds the line on the big table shows before the tap line.
    static constexpr float NEXT_PHASE_DELAY = 2.0f;
    /// Seconds the last line of the floor part shows.
    static constexpr float FINISH_DELAY = 4.0f;

    TableSizeStageTutorial();
    void StartTutorial() override;
    void InterruptTutorial() override;
    /// From the end of the floor part on, the script waits for the result popup.
    bool ContinuesAfterStageEnd() const override { return waitingForResults; }

    ICustomerGroupModel* FirstGroup() const { return firstGroup.get(); }
    ICustomerGroupModel* SecondGroup() const { return secondGroup.get(); }
    ICustomerGroupModel* ThirdGroup() const { return thirdGroup.get(); }

protected:
    void SendStartTutorialAnalytics() override {}
    void SendCompletionTutorialAnalytics() override;

private:
    ITableModel* FirstTable() const { return GetTable(0); }
    ITableModel* ThirdTable() const { return GetTable(2); }
    ::StageResultPopup* StageResultPopup() const;
    void SpawnThirdGroup();
    void HandleThirdQueueState();
    void HandleThirdTableAssigned(ICustomerGroupModel& group, bool matched);
    void NextCompanionPhase();
    void OnTouchAnywhere();
    void HandleThirdGroupInteracted(ICustomerGroupModel& group);
    void HandleFirstTableAssigned(ICustomerGroupModel& group, bool matched);
    void FinishTableSizeTutorial();
    void HandleResultShown();
    void HandleFillEnded();
    void OnTouchAnywhereForTutorial_5();
    void HandleNextClick();
    void RemoveFloorListeners();
    void RemoveResultListeners();

    std::shared_ptr<ICustomerGroupModel> firstGroup;
    std::shared_ptr<ICustomerGroupModel> secondGroup;
    std::shared_ptr<ICustomerGroupModel> thirdGroup;
    /// The popup whose events the script listens to, while it does.
    ::StageResultPopup* resultPopup = nullptr;
    bool running = false;
    bool waitingForResults = false;
};

// A stage's customers on the real map of a headless session: the waves, the waiting line, the selection and
// the seating, as the stage starts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/map/MapTemplates.h"
#include "app/map/MapView.h"
#include "app/tests/LoadedMapTest.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "floor/tables/ITableModel.h"
#include "floor/waiting_line/ICustomerInteractionHandler.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace {

// Adds a fixed-length wait to the loaded map fixture, for checks that something does not happen.
class StageCustomersTest : public LoadedMapTest {
protected:
    static void StepFrames(int frames) {
        // The condition is never met, so the full number of frames runs and the result carries no
        // information.
        StepUntil([] { return false; }, frames);
    }
};

TEST_F(StageCustomersTest, TheLinesPlacesAndTheWaysInAndOutLieOnTheWalkableArea) {
    const ICustomerQueueModel& queue = model->CustomerManager().CustomerQueue();
    // Collects every spot a group is sent to or from: the line's origin and exit, the exit of the
    // map's customer view and each place in the line.
    std::vector<ICustomerGroupModel::Slots> anchors{queue.Origin(), queue.Exit(),
                                                    map->View()->CustomerManager()->Exit()};
    for (const ICustomerGroupSlotModel* place : queue.GroupSlots())
        anchors.push_back(place->Slots());
    EXPECT_GE(queue.GroupSlots().size(), 5u);
    for (const auto& slots : anchors) {
        // Each spot has four slots whatever the group's size; a smaller group uses the first ones,
        // as the next test matches customer i to slot i.
        EXPECT_EQ(slots.size(), 4u);
        for (const ICustomerSlot* slot : slots) {
            Engine::NavMeshHit hit;
            // The 0.01 search distance means the slot itself must lie on the mesh, not merely near
            // it.
            EXPECT_TRUE(
                Engine::NavMesh::SamplePosition(slot->Position(), hit, 0.01f, Engine::NavMesh::AllAreas))
                << slot->Position().x << ", " << slot->Position().z;
        }
    }
}

TEST_F(StageCustomersTest,
       TheFirstGroupComesAfterTheWavesFirstDelayIsSelectedAtTheFrontAndSeatedByATableTap) {
    auto stages = RemoteStageManagerSettings::Instance().Stages();
    // The pointer refers to an element inside the list, so the list is passed along with it.
    const SettingsRef<IStageSettings> stage(stages, &stages->front());
    ICustomerManagerModel& manager = model->CustomerManager();
    ICustomerSpawnerModel& spawner = manager.CustomerSpawner();
    std::vector<ICustomerGroupModel*> added;
    std::vector<float> addedAt;
    std::vector<ICustomerGroupModel*> removed;
    // Subscribed before the stage starts so that the first group is not missed; added and addedAt
    // share their indexes.
    manager.OnCustomerAdded().Add([&](ICustomerGroupModel& g) {
        added.push_back(&g);
        addedAt.push_back(Engine::Time::time());
    });
    manager.OnCustomerRemoved().Add([&](ICustomerGroupModel& g) { removed.push_back(&g); });

    model->StartStage(stages->front());
    spawner.LoadStage(stage);
    spawner.StartWave();
    // Taken right before StartSpawn, because the first delay is measured from that call.
    const float play = Engine::Time::time();
    spawner.StartSpawn();
    ASSERT_TRUE(StepUntil([&] { return !added.empty(); }, 300));
    // One frame, then the first delay of whichever wave of the first pool was drawn.
    const float frame = 1.0f / 60.0f;
    const float delay = addedAt[0] - play - frame;
    // The margin of one and a half frames is 0.025 s, so 2.9 accepts 2.875 to 2.925. The two
    // possible delays lie 0.4 s apart and cannot be confused.
    EXPECT_TRUE(std::fabs(delay - 2.9f) < 1.5f * frame || std::fabs(delay - 2.5f) < 1.5f * frame) << delay;

    ICustomerGroupModel& first = *added[0];
    ASSERT_TRUE(StepUntil([&] { return first.State() == CustomerGroupState::Queue; }, 600));
    const ICustomerGroupSlotModel& front = *manager.CustomerQueue().GroupSlots().front();
    EXPECT_EQ(front.ActiveGroup(), &first);
    for (int i = 0; i < first.GroupSize(); ++i) {
        // Customers walk to their slots, so arrival is checked within a small distance, not for
        // equal positions.
        EXPECT_LT(Engine::Vector3::Distance(first.Customers()[static_cast<size_t>(i)]->Position(),
                                            front.Slots()[static_cast<size_t>(i)]->Position()),
                  0.15f);
    }
    // Nobody tapped the group: reaching the front of the line is enough to select it.
    EXPECT_EQ(model->CustomerInteractionHandler().SelectedCustomer(), &first);

    auto& firebase = *ApplicationSession::AnalyticsSinks().Firebase;
    // Cleared just before the tap so that only events caused by seating are captured.
    firebase.ClearCapture();
    ITableModel& table = *model->CustomerCentral().Tables().front();
    ASSERT_EQ(table.State(), TableState::Empty);
    table.Interact();
    // No frame is stepped after Interact, so the group is seated and deciding by the time the call
    // returns.
    EXPECT_EQ(table.ActiveCustomer(), &first);
    EXPECT_EQ(first.State(), CustomerGroupState::Deciding);
    std::vector<Platform::Analytics::RecordedEvent> placed;
    for (const auto& event : firebase.Captured())
        if (event.Name == "customer_placed")
            placed.push_back(event);
    ASSERT_EQ(placed.size(), 1u);
    // The Firebase service receives every parameter as its text.
    EXPECT_EQ(placed[0].Params.at("matched"), Platform::Analytics::Value(std::string("True")));
    EXPECT_EQ(placed[0].Params.at("group_id"), Platform::Analytics::Value(std::string("0")));

    // The line fills up to its five places and the spawner waits there.
    ASSERT_TRUE(StepUntil([&] { return manager.CustomerQueue().Count() == 5; }, 60 * 60));
    const size_t spawned = added.size();
    // Six more seconds, longer than the first delay, must bring no new group while all five places
    // are taken.
    StepFrames(6 * 60);
    EXPECT_EQ(added.size(), spawned);
    EXPECT_EQ(manager.CustomerQueue().Count(), 5);
    EXPECT_TRUE(manager.CustomerQueue().WaitingGroups().empty());

    // Served, the seated group leaves from within its own reaction; the table frees and the line moves on.
    table.CompleteServeSequence();
    // Checked before any frame is stepped, so the removal happens inside CompleteServeSequence.
    // From here on only the address of first is used, since the group has left.
    EXPECT_NE(std::find(removed.begin(), removed.end(), &first), removed.end());
    // The five groups in the line remain; the served one no longer counts.
    EXPECT_EQ(manager.CustomerCount(), 5);
    StepFrames(60);
    // Clearing takes effect within the call: the line empties and the selection is dropped, so no
    // pointer to a removed group stays selected.
    model->ClearStage();
    EXPECT_EQ(manager.CustomerCount(), 0);
    EXPECT_EQ(model->CustomerInteractionHandler().SelectedCustomer(), nullptr);
}

}  // namespace

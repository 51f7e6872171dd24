/*
 * Checks how TrashController joins the bin's view to its model. Initialize() passes the view's
 * position to the model and starts forwarding clicks, each with the world position of the waiter
 * point; after Dispose() clicks no longer arrive. The model is a double that stores the position
 * and lists the taps, while the view is real and lives in a headless scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "service/kitchen/TrashController.h"
#include "service/kitchen/TrashView.h"

namespace {

using Engine::Vector3;

class RecordingTrash final : public ITrashModel {
public:
    Engine::Event<Vector3>& OnInteract() override { return interact; }
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}
    Vector3 Position() const override { return position; }
    // Keeps the received point instead of raising OnInteract, so a test sees exactly what the
    // controller passed.
    void Interact(Vector3 waiterPosition) override { taps.push_back(waiterPosition); }
    void SetupPosition(Vector3 value) override { position = value; }
    Vector3 GetTagPosition() const override { return position; }

    std::vector<Vector3> taps;

private:
    Engine::Event<Vector3> interact;
    Vector3 position;
};

class TrashControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime is global, so it is cleared before each test as well as after, and nothing
        // left by another test can interfere.
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        auto* go = Engine::GameObject::Create("Trash");
        go->GetTransform()->SetPosition({-4, 0, 5});
        bin = go->AddComponent<TrashView>();
        auto* point = Engine::GameObject::Create("WaiterPoint", go->GetTransform())->GetTransform();
        // Given relative to the bin: (-4, 0, 5) plus (0, 0, -1.5) makes (-4, 0, 3.5) in the world,
        // the point each tap is expected to carry.
        point->SetLocalPosition({0, 0, -1.5f});
        bin->SetWaiterPoint(point);
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    TrashView* bin = nullptr;
    RecordingTrash model;
};

TEST_F(TrashControllerTest, TheBinGivesItsPositionAndEachTapCarriesTheWaiterPointUntilDisposed) {
    TrashController controller(model, *bin);
    controller.Initialize();
    EXPECT_EQ(model.Position(), Vector3(-4, 0, 5));

    bin->Click();
    bin->Click();
    EXPECT_EQ(model.taps, (std::vector<Vector3>{{-4, 0, 3.5f}, {-4, 0, 3.5f}}));

    controller.Dispose();
    // The list must still hold two entries, so this click reached nobody.
    bin->Click();
    EXPECT_EQ(model.taps, (std::vector<Vector3>{{-4, 0, 3.5f}, {-4, 0, 3.5f}}));
}

}  // namespace

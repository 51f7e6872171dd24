/*
 * Checks what the waiting line's customers show on screen by joining the view components and
 * controllers to a test manager and a recording sound model. A test raises the manager's or a
 * group's events, or shifts a test mover, and then reads the resulting scene objects. A group has
 * to be announced through the manager's added event before its view or heart can be looked up,
 * because both are found by group id in the two manager views. Destruction and marker following
 * show up after a stepped frame, so several tests run frames between the trigger and the check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Collider.h"
#include "engine/scene/GameObject.h"
#include "floor/central/FloorTemplates.h"
#include "floor/customers/CustomerAnimationView.h"
#include "floor/customers/CustomerParticleView.h"
#include "floor/customers/CustomerParticleViewFactory.h"
#include "floor/customers/CustomerView.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/groups/CustomerGroupUIView.h"
#include "floor/groups/CustomerGroupUIViewFactory.h"
#include "floor/groups/CustomerGroupView.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tests/CustomerManagerDouble.h"
#include "floor/tests/FloorSounds.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/GroupTestSupport.h"
#include "floor/waiting_line/CustomerManagerControllerFactory.h"
#include "floor/waiting_line/CustomerManagerUIControllerFactory.h"
#include "floor/waiting_line/CustomerManagerUIView.h"
#include "floor/waiting_line/CustomerManagerView.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "service/counter/ApplianceModelFactory.h"
#include "ui/controls/WorldSpaceAnchor.h"

namespace {

using namespace FloorTesting;

class CustomerViewsTest : public GroupModelsTest {
protected:
    // Assigned in the constructor so that the value is in place before SetUp builds anything that
    // may read it.
    CustomerViewsTest() { balance = GeneralBalanceSettings(5, 0.0f); }
    void SetUp() override {
        // The engine reset and headless mode come first, since everything below creates game
        // objects.
        FloorTest::SetUp();
        FloorTemplates::Register();
        SetUpOrders(2, 1);
        // One entry per colour, so that a group of any of these colours finds an animal; the red
        // test looks for the child named AnimalRed that comes from here.
        for (MatchColor color :
             {MatchColor::Neutral, MatchColor::Red, MatchColor::Green, MatchColor::Blue, MatchColor::Yellow})
            database.customers.push_back({color, FloorTemplates::AnimalTemplate(color)});
        // Four slots at x 0, 2, 4 and 6, all at y 0 and z -5. The expected averages and puff
        // positions in the tests are worked out from these numbers, so changing the spacing
        // changes them too.
        for (int i = 0; i < 4; ++i)
            line.push_back(std::make_unique<TestSlot>(Engine::Vector3{static_cast<float>(2 * i), 0, -5}));
        managerView = Engine::GameObject::Create("Customers")->AddComponent<CustomerManagerView>();
        managerView->SetCustomerParticleTemplate(
            *Engine::Resources::LoadPrefab(CustomerParticleView::TEMPLATE_NAME));
        uiView = Engine::GameObject::Create("CustomersUI")->AddComponent<CustomerManagerUIView>();
        // The views must exist before this point, because both controllers are handed references
        // to them.
        controller = CustomerManagerControllerFactory::Create(manager, *managerView, database, sfx);
        uiController = CustomerManagerUIControllerFactory::Create(
            manager, *managerView, *uiView, std::make_unique<CustomerGroupUIViewFactory>(fastService));
    }
    void TearDown() override {
        // Taken down in the reverse order of creation: the controllers let go while the group
        // models and scene objects still exist, then the models go, and the base fixture comes
        // last.
        uiController->Dispose();
        controller->Dispose();
        groups.clear();
        GroupModelsTest::TearDown();
    }
    // Hands out plain pointers; the fixture's line keeps ownership, so the slots have to outlive
    // each group placed on them.
    ICustomerGroupModel::Slots Line() const {
        ICustomerGroupModel::Slots list;
        for (const auto& s : line)
            list.push_back(s.get());
        return list;
    }
    /// A group the manager has just added and placed at the line's slots.
    ICustomerGroupModel& Added(MatchColor color, int size) {
        // Size and dishes are set before the added event, so its listeners meet a finished group.
        // Initialize follows the event, so the views are already there when the members are
        // placed. The returned reference survives later calls, as growing the vector moves the
        // owning pointers and not the models.
        CustomerGroupModelFactory factory = GroupFactory();
        groups.push_back(factory.Create(color, 0));
        ICustomerGroupModel& group = *groups.back();
        group.SetGroupSize(size);
        group.SetNumberOfDishes(1, 0);
        manager.added.Invoke(group);
        group.Initialize(Line());
        return group;
    }
    CustomerGroupView& ViewOf(const ICustomerGroupModel& group) {
        // Casting to a reference throws on a view of another type, so a test stops here and does
        // not go on with a null pointer.
        return dynamic_cast<CustomerGroupView&>(*managerView->CustomerGroups().at(group.Id()));
    }
    // The index must be below the group's size: pivots past the last member hold no view, and the
    // result is dereferenced.
    CustomerView& Member(const ICustomerGroupModel& group, int i) {
        return dynamic_cast<CustomerView&>(*ViewOf(group).Pivots().at(static_cast<std::size_t>(i))->View());
    }

    std::vector<std::unique_ptr<TestSlot>> line;
    CustomerSpawnerVisualDatabase database;
    FloorSounds sfx;
    TestCustomerManager manager;
    // Both view pointers refer to components that belong to their game objects, so the fixture
    // does not delete them.
    CustomerManagerView* managerView = nullptr;
    CustomerManagerUIView* uiView = nullptr;
    std::unique_ptr<ICustomerManagerController> controller;
    std::unique_ptr<ICustomerManagerUIController> uiController;
    std::vector<std::unique_ptr<ICustomerGroupModel>> groups;
};

TEST_F(CustomerViewsTest, AGroupOfOneShowsTheSmallAuraAndLargerGroupsTheBigOne) {
    for (int size : {1, 2, 3, 4}) {
        // Groups from earlier rounds stay in the line; each lookup goes by the new group's own id.
        CustomerGroupView& view = ViewOf(Added(MatchColor::Neutral, size));
        EXPECT_EQ(view.SmallGroupAura()->ActiveSelf(), size == 1) << size;
        EXPECT_EQ(view.BigGroupAura()->ActiveSelf(), size > 1) << size;
        // Nothing is selected yet.
        EXPECT_FALSE(view.AuraPivot()->GetGameObject()->ActiveSelf()) << size;
        EXPECT_FALSE(view.SelectionArrow()->GetGameObject()->ActiveSelf()) << size;
    }
}

TEST_F(CustomerViewsTest, ARedGroupOfThreeIsThreeRedAnimalsAtThePivotsWithClipsOutOfStep) {
    ICustomerGroupModel& group = Added(MatchColor::Red, 3);
    CustomerGroupView& view = ViewOf(group);
    // Starts the walk, which is what puts walk_cycle on the members; no frame is stepped
    // afterwards, so the clip times read below are still the starting ones.
    group.MoveToQueuePosition(Line());
    const std::vector<CustomerGuestPivot*> pivots = view.Pivots();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CustomerView& member = Member(group, i);
        EXPECT_EQ(member.GetTransform()->Parent(), pivots[static_cast<std::size_t>(i)]->GetTransform());
        EXPECT_NE(member.GetTransform()->Find("AnimalRed"), nullptr);
        auto* animation = dynamic_cast<CustomerAnimationView*>(member.Animation());
        ASSERT_NE(animation, nullptr);
        // For three members the offsets are 0/3, 1/3 and 2/3, so about 0, 0.333 and 0.667 of a
        // cycle.
        EXPECT_FLOAT_EQ(animation->Offset(), static_cast<float>(i) / 3.0f);
        // The walk the line asked for starts at the member's offset.
        Engine::Animation* clips = animation->AnimationComponent();
        EXPECT_EQ(clips->CurrentClip(), "walk_cycle");
        // Clip time divided by clip length gives the share of the cycle, which makes it comparable
        // to the offset whatever the clip's duration; the tolerance covers rounding in that
        // division.
        EXPECT_NEAR(clips->Time() / *clips->ClipLength("walk_cycle"), static_cast<float>(i) / 3.0f, 1e-5f);
        // The view stands where its model was placed.
        EXPECT_EQ(member.Position(), line[static_cast<std::size_t>(i)]->Position());
    }
    // The fourth pivot exists but stays empty, since only three members were made.
    EXPECT_EQ(pivots[3]->View(), nullptr);
}

TEST_F(CustomerViewsTest, ATapReachesTheMembersModelOnlyWhileItIsInteractable) {
    ICustomerGroupModel& group = Added(MatchColor::Blue, 2);
    int clicks = 0, interactions = 0;
    group.OnClicked().Add([&](ICustomerGroupModel&) { ++clicks; });
    group.OnInteracted().Add([&](ICustomerGroupModel&) { ++interactions; });
    // One tap on the second member has to raise both group events, once each.
    Member(group, 1).Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(interactions, 1);

    group.SetInteractable(false);
    for (int i = 0; i < 2; ++i) {
        CustomerView& member = Member(group, i);
        EXPECT_FALSE(member.Interactable());
        const auto colliders = member.GetGameObject()->GetComponentsInChildren<Engine::Collider>(true);
        // Without this check, a member with no colliders would pass the loop below unnoticed.
        ASSERT_FALSE(colliders.empty());
        for (const Engine::Collider* collider : colliders)
            EXPECT_FALSE(collider->Hittable());
    }
    group.SetInteractable(true);
    EXPECT_TRUE(Member(group, 0).Interactable());
}

TEST_F(CustomerViewsTest, WhileTheGroupWalksItsMarkersFollowTheMembersAverageAtTheirOwnHeights) {
    ICustomerGroupModel& group = Added(MatchColor::Green, 2);
    CustomerGroupView& view = ViewOf(group);
    // Gives the marker a height the members do not have, so the check can tell that only x and z
    // follow the average and y stays 3.
    view.UIPivot()->SetPosition({0, 3, 0});
    group.MoveToQueuePosition(Line());  // walking starts: the members stand at x 0 and 2, z -5
    EXPECT_EQ(view.UIPivot()->Position(), (Engine::Vector3{1, 3, -5}));
    EXPECT_FLOAT_EQ(view.AuraPivot()->Position().x, 1);
    // Moving the first member to x 4, z 1 while the second stays at x 2, z -5 makes the average x
    // (4 + 2) / 2 = 3 and z (1 - 5) / 2 = -2.
    customers.movers[0]->SetPosition({4, 0, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(view.SelectionArrow()->Position().x, 3);
    EXPECT_FLOAT_EQ(view.SelectionArrow()->Position().z, -2);
    customers.ArriveAll();  // stops
    // The group has stopped, so this move must not count. Markers still following would go to x
    // (10 + 2) / 2 = 6, but the arrow has to stay at 3.
    customers.movers[0]->SetPosition({10, 0, 10});
    Frames(2);
    EXPECT_FLOAT_EQ(view.SelectionArrow()->Position().x, 3);
}

TEST_F(CustomerViewsTest, ARemovedGroupLeavesAPuffPerMemberThatReturnsToItsPool) {
    ICustomerGroupModel& group = Added(MatchColor::Yellow, 2);
    // Taken before the removal, so that it can report the view's destruction without keeping a
    // dangling pointer.
    Engine::Weak<CustomerGroupView> view(&ViewOf(group));
    manager.removed.Invoke(group);
    EXPECT_TRUE(managerView->CustomerGroups().empty());
    // The id disappears from the manager view at once, but the object itself is checked one frame
    // later.
    Frames(1);
    EXPECT_EQ(view.Get(), nullptr);
    ObjectPool* pool = ObjectPoolManager::Instance()->GetPool(CustomerParticleViewFactory::POOL_NAME);
    const std::vector<CustomerParticleView*> puffs =
        pool->Parent()->GetComponentsInChildren<CustomerParticleView>(true);
    ASSERT_EQ(puffs.size(), 2u);
    for (CustomerParticleView* puff : puffs) {
        EXPECT_TRUE(puff->GetGameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(puff->GetTransform()->Position().z, -5);
    }
    // Sixty frames are enough for the puffs to end. Their pointers can still be read afterwards
    // because the pool keeps the objects, inactive, for reuse.
    Seconds(1);
    for (CustomerParticleView* puff : puffs)
        EXPECT_FALSE(puff->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(), 2u);
}

TEST_F(CustomerViewsTest, TheHeartFollowsTheLinesTimerAndIsDestroyedOnceWhenTheGroupIsSeated) {
    ICustomerGroupModel& group = Added(MatchColor::Neutral, 2);
    auto* heart = dynamic_cast<CustomerGroupUIView*>(uiView->CustomerGroups().at(group.Id()));
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->GetTransform()->Parent(), uiView->CustomerUIContainer());
    EXPECT_FLOAT_EQ(heart->CooldownFill()->HeartFill(), 1);
    group.SetTimerActive(true);
    EXPECT_TRUE(heart->CooldownFill()->GetGameObject()->ActiveSelf());
    // 3 left of 12 fills the heart to 3 / 12 = 0.25.
    group.OnCooldownUpdate().Invoke(3, 12);
    EXPECT_FLOAT_EQ(heart->CooldownFill()->HeartFill(), 0.25f);
    group.OnReaction().Invoke(group, CustomerReaction::Angry);
    EXPECT_FALSE(heart->CooldownFill()->GetGameObject()->ActiveSelf());

    Engine::Weak<CustomerGroupUIView> alive(heart);
    // Seating is announced twice, by the group and then by the manager; the heart must go once,
    // and the second signal must cope with its absence.
    group.OnTableAssigned().Invoke(group);
    manager.assigned.Invoke(group);
    EXPECT_TRUE(uiView->CustomerGroups().empty());
    Frames(1);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(sfx.Count("PlayAngry"), 1);
}

TEST_F(CustomerViewsTest, TheHeartsPointAndTheArrowStandAboveTheMiddleOfTheGroupNotOnItsAnimals) {
    // Laid out as the map lays the floor: flat on the ground, up being world y.
    managerView->GetTransform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    ICustomerGroupModel& group = Added(MatchColor::Red, 2);
    // While the group walks, its markers are kept over its middle.
    group.OnMoving().Invoke(true);
    Frames(2);
    CustomerGroupView& view = ViewOf(group);
    const Engine::Vector3 middle = (view.GetPivotPosition(0) + view.GetPivotPosition(1)) / 2;
    // The name only labels a failure, telling which of the two markers was misplaced.
    struct Marker {
        const char* name;
        const Engine::Transform* at;
    };
    for (const Marker& marker : {Marker{"heart", view.UIPivot()}, Marker{"arrow", view.SelectionArrow()}}) {
        SCOPED_TRACE(marker.name);
        ASSERT_NE(marker.at, nullptr);
        const Engine::Vector3 p = marker.at->Position();
        EXPECT_NEAR(p.x, middle.x, 1e-3f);
        EXPECT_NEAR(p.z, middle.z, 1e-3f);
        EXPECT_GT(p.y - middle.y, 0.5f) << "it stands on the animals' faces";
    }
}

TEST_F(CustomerViewsTest, TheLinesHeartGoesAlongWithItsGroupAsItWalks) {
    auto* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // With an orthographic camera, a sideways shift looks the same at any depth, so the camera's
    // distance does not affect the comparison.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    ICustomerGroupModel& group = Added(MatchColor::Neutral, 2);
    auto* heart = dynamic_cast<CustomerGroupUIView*>(uiView->CustomerGroups().at(group.Id()));
    ASSERT_NE(heart, nullptr);
    WorldSpaceAnchor* anchor = heart->Anchor();
    anchor->SetCustomCamera(camera);
    group.SetTimerActive(true);
    const auto shownAt = [&] {
        // Updates the anchor directly, so each reading is current without stepping a frame.
        anchor->FollowPivot();
        return heart->GetTransform()->Position();
    };
    const Engine::Vector3 first = shownAt();
    // The group walks three units along the line; a heart left behind would float where it was made.
    Engine::Transform* walker = ViewOf(group).GetTransform();
    // Moves the group's view itself, not its members, since the heart has to keep up with the
    // view's transform.
    walker->SetPosition(walker->Position() + Engine::Vector3(3, 0, 0));
    const Engine::Vector3 later = shownAt();
    // The limit is loose on purpose of scale: it asks for a clear shift in the walking direction,
    // not for exactly three units.
    EXPECT_GT(later.x - first.x, 1.0f) << "the heart stayed where the group was";
}

}  // namespace

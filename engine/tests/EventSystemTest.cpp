/*
 * Follows pointer input from the Input calls through a frame step to the raycasters and on to the
 * handlers they pick, then checks how canvases are placed and sorted. Recorder components write
 * what they receive into one journal per test, so most checks compare the order of events across
 * objects. Input takes effect when a frame runs, so each press, move or release is followed by a
 * Step, or all are done by Tap. Two table-driven tests change a scene between rays to show that
 * what the raycasters keep stays up to date. Screen coordinates assume 540 by 960 pixels, with the
 * centre at (270, 480).
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics.h"
#include "engine/tests/UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/ScrollRect.h"

using namespace Engine;
using EngineTesting::UITest;

namespace {

/// Writes every pointer event it receives into a shared journal.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Not owned, and used without a check: it must be set before the first event arrives.
    // RecorderAt does so right after adding the component.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

private:
    // The object's name comes first, so one journal can show the order of events across several
    // objects.
    void Note(const std::string& what) { journal->push_back(GetGameObject()->Name() + ":" + what); }
};

/// A recorder that can also be dragged.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The drag notes carry no object name, so they stay unambiguous only while a test has a single
    // DragRecorder.
    void OnBeginDrag(PointerEventData&) override { journal->push_back("begin-drag"); }
    void OnDrag(PointerEventData&) override { journal->push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { journal->push_back("end-drag"); }
};

class EventSystemTest : public UITest {
protected:
    // Puts an image and a recorder on the same object: the image is what a ray can hit, the
    // recorder is what receives the event. R needs a journal member, as Recorder and its
    // subclasses have.
    template <class R = Recorder>
    R* RecorderAt(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        auto* image = ImageAt(name, centre, size, parent);
        auto* r = image->GetGameObject()->AddComponent<R>();
        r->journal = &journal;
        return r;
    }
    // GoogleTest builds a new fixture for each test, so every test starts with an empty journal.
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ATapRaisesEnterDownUpClickAndExit) {
    RecorderAt("Button", {270, 480}, {100, 60});
    Tap({270, 480});
    // The exit comes without any move: once the tap is over, no pointer is left hovering over the
    // button.
    EXPECT_EQ(journal, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click",
                                                 "Button:exit"}));
}

TEST_F(EventSystemTest, NothingHoversUntilThereIsAMouse) {
    RecorderAt("Screen", {270, 480}, {540, 960});
    // The image fills the screen, so any pointer assumed at a default position would enter it in
    // these two frames.
    Step();
    Step();
    EXPECT_TRUE(journal.empty());
    // A move without a press is enough to make the pointer known, and the next frame raises the
    // enter.
    Input::PointerMove(0, {100, 100});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Screen:enter"}));
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesThePointerAndBlocksWhatLiesBelow) {
    RecorderAt("Below", {270, 480}, {300, 300});
    // Created later, the blocker is the later sibling and lies on top. It has no handlers, yet the
    // events do not fall through to the recorder beneath it.
    ImageAt("Blocker", {270, 480}, {540, 960});
    Tap({270, 480});
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, CanvasGroupsLetRaycastsThroughAndStopInteraction) {
    auto* button = ImageAt("Button", {270, 480}, {100, 60})->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    auto* blocker = ImageAt("Blocker", {270, 480}, {540, 960});
    auto* group = blocker->GetGameObject()->AddComponent<CanvasGroup>();
    // The blocker still covers the button, but its group lets rays pass, so the tap reaches what
    // lies below.
    group->SetBlocksRaycasts(false);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);

    // This group sits on the canvas object, an ancestor of the button, and switches the button off
    // from there. The tap leaves the count at 1.
    auto* buttonGroup = canvasObject->AddComponent<CanvasGroup>();
    buttonGroup->SetInteractable(false);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(EventSystemTest, ADragPastTheThresholdCancelsTheClickOfAnotherObject) {
    auto* list = RecorderAt<DragRecorder>("List", {270, 480}, {540, 960});
    // The item is a child of the list and handles no drags, so a press on the item finds its drag
    // handler further up, on the list.
    RecorderAt("Item", {270, 480}, {100, 100}, list->GetTransform());
    Input::PointerDown(0, {270, 480});
    Step();
    Input::PointerMove(0, {270, 485});  // below the threshold of 10 pixels
    Step();
    // Now 50 pixels from the press at 480, against a threshold of 10.
    Input::PointerMove(0, {270, 530});
    Step();
    Input::PointerUp(0);
    Step();
    // The list, not the pressed item, is dragged, so the press on the item ends early: its up
    // stands between begin-drag and the first drag, and no click follows at the release. On
    // entering, the child is told before its parent.
    EXPECT_EQ(journal, (std::vector<std::string>{"Item:enter", "List:enter", "Item:down", "begin-drag",
                                                 "Item:up", "drag", "end-drag", "Item:exit"}));
}

TEST_F(EventSystemTest, AMoveBelowTheThresholdStillClicks) {
    // Here the pressed object handles drags itself, yet 6 pixels are too few to begin one.
    RecorderAt<DragRecorder>("Item", {270, 480}, {100, 100});
    Input::PointerDown(0, {270, 480});
    Step();
    Input::PointerMove(0, {276, 480});
    Step();
    Input::PointerUp(0);
    Step();
    // Only presence matters here, not the place in the journal.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Item:click"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "begin-drag"), journal.end());
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectRaisesNoClick) {
    RecorderAt("Left", {100, 480}, {100, 100});
    RecorderAt("Right", {400, 480}, {100, 100});
    Input::PointerDown(0, {100, 480});
    Step();
    // The two images span 50 to 150 and 350 to 450 in x, so the release falls clearly on the other
    // one.
    Input::PointerMove(0, {400, 480});
    Step();
    Input::PointerUp(0);
    Step();
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Left:click"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Right:click"), journal.end());
    // The pressed object still gets its up wherever the pointer is released, so it can end its
    // pressed state.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Left:up"), journal.end());
}

TEST_F(EventSystemTest, TheNearestColliderSeenByTheCameraTakesTheTap) {
    // With the canvas hidden, the physics raycaster on the camera has to answer the tap. The
    // canvas returns for the last part.
    canvasObject->SetActive(false);
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<PhysicsRaycaster>();
    // Looking along z from -10, the camera has both objects on its axis, which passes through the
    // screen's centre: Near at depth 10, Far at 15.
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    (void)camera;
    auto* near = GameObject::Create("Near");
    near->GetTransform()->SetPosition({0, 0, 0});
    near->AddComponent<BoxCollider>();
    near->AddComponent<Recorder>()->journal = &journal;
    auto* far = GameObject::Create("Far");
    far->GetTransform()->SetPosition({0, 0, 5});
    far->GetTransform()->SetLocalScale({4, 4, 1});
    // One collider is 3D and the other 2D, so the two kinds compete by distance for the same tap.
    far->AddComponent<BoxCollider2D>();
    far->AddComponent<Recorder>()->journal = &journal;

    Tap({270, 480});
    // Entry 0 is the enter, entry 1 the down. at() throws if the journal is shorter, where []
    // would read out of bounds.
    EXPECT_EQ(journal.at(1), "Near:down");
    journal.clear();
    // Switching off the collider alone takes Near out of the way; its object and recorder stay
    // active.
    near->GetComponent<BoxCollider>()->SetEnabled(false);
    Tap({270, 480});
    EXPECT_EQ(journal.at(1), "Far:down");
    journal.clear();
    // An overlay graphic in front of the world takes the tap.
    canvasObject->SetActive(true);
    RecorderAt("Overlay", {270, 480}, {50, 50});
    Tap({270, 480});
    EXPECT_EQ(journal.at(1), "Overlay:down");
}

// The raycasters keep what they may hit between rays; each change must reach the next ray.
TEST_F(EventSystemTest, RaysSeeEveryChangeToTheGraphicsBelowTheCanvas) {
    // Plain pointers into the canvas. A change may destroy what they point at, so nothing reads
    // them after it.
    struct Scene {
        Image* a;
        Image* b;
        Image* c;  // on b
    };
    struct Case {
        const char* name;
        std::function<void(EventSystemTest&, Scene&)> change;
        // Names from front to back, as the ray must report them after the change.
        std::vector<std::string> hits;
    };
    const auto hitsAtTheCentre = [this] {
        // Asks the event system directly, without running a frame. A change therefore has to be
        // noticed by the very next ray, not at the next Step.
        PointerEventData pointer;
        pointer.position = {270, 480};
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(pointer, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results)
            names.push_back(r.gameObject->Name());
        return names;
    };
    // A later sibling lies above an earlier one and a child above its parent, which gives C, B, A
    // at the start. Hiding B's object takes its child C along, whereas B giving up its role as a
    // raycast target leaves C to be hit.
    const std::vector<Case> cases = {
        {"nothing", [](EventSystemTest&, Scene&) {}, {"C", "B", "A"}},
        {"an object hidden",
         [](EventSystemTest&, Scene& s) { s.b->GetGameObject()->SetActive(false); },
         {"A"}},
        {"a hidden object shown again between rays",
         [&hitsAtTheCentre](EventSystemTest&, Scene& s) {
             s.b->GetGameObject()->SetActive(false);
             // This ray runs while B is hidden, so whatever the raycaster keeps is built without B
             // and C. Showing B must then bring them back; without this ray the two changes could
             // cancel out unseen.
             hitsAtTheCentre();
             s.b->GetGameObject()->SetActive(true);
         },
         {"C", "B", "A"}},
        {"a graphic switched off", [](EventSystemTest&, Scene& s) { s.c->SetEnabled(false); }, {"B", "A"}},
        {"a graphic switched on again between rays",
         [&hitsAtTheCentre](EventSystemTest&, Scene& s) {
             s.c->SetEnabled(false);
             // Again a ray between the two changes, this time with just the one graphic off.
             hitsAtTheCentre();
             s.c->SetEnabled(true);
         },
         {"C", "B", "A"}},
        {"the siblings' order",
         [](EventSystemTest&, Scene& s) { s.a->GetTransform()->SetAsLastSibling(); },
         {"A", "C", "B"}},
        {"an object re-parented",
         [](EventSystemTest&, Scene& s) { s.a->GetTransform()->SetParent(s.c->GetTransform()); },
         {"A", "C", "B"}},
        {"an object destroyed",
         [](EventSystemTest&, Scene& s) { GameObject::DestroyImmediate(s.b->GetGameObject()); },
         {"A"}},
        {"a graphic destroyed",
         [](EventSystemTest&, Scene& s) { GameObject::DestroyImmediate(s.a); },
         {"C", "B"}},
        {"a graphic added",
         [this](EventSystemTest&, Scene& s) {
             // D goes under A, the lowest sibling, so it lies above A but still below B and C.
             ImageAt("D", {270, 480}, {20, 20}, s.a->GetTransform());
         },
         {"C", "B", "D", "A"}},
        {"a graphic that stopped being a target",
         [](EventSystemTest&, Scene& s) { s.b->SetRaycastTarget(false); },
         {"C", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // The sizes shrink from A to C, but all three cover the centre, so each is hit until the
        // change says otherwise.
        scene.a = ImageAt("A", {270, 480}, {100, 100});
        scene.b = ImageAt("B", {270, 480}, {80, 80});
        scene.c = ImageAt("C", {270, 480}, {40, 40}, scene.b->GetTransform());
        // Besides checking the start, this ray lets the raycasters gather what they keep before
        // the change. Without it, the next ray would simply see the scene for the first time.
        ASSERT_EQ(hitsAtTheCentre(), (std::vector<std::string>{"C", "B", "A"}));
        c.change(*this, scene);
        EXPECT_EQ(hitsAtTheCentre(), c.hits);
        // Iterates over a copy, since destroying a child changes the canvas's own list. Clearing
        // the canvas keeps the graphics of one case out of the next.
        for (Transform* child : std::vector<Transform*>(canvasObject->GetTransform()->Children()))
            GameObject::DestroyImmediate(child->GetGameObject());
    }
}

// Physics keeps the colliders that take part between rays; each change must reach the next ray, and
// hits at the same distance stay in the order the colliders were made.
TEST_F(EventSystemTest, RaysSeeEveryChangeToTheCollidersThatTakePart) {
    // Near hangs on a child, so hiding or moving the holder shows that a change to a parent
    // reaches the collider below it.
    struct Scene {
        GameObject* holder;
        BoxCollider* near;  // on the holder's child
        BoxCollider* twinA;
        BoxCollider* twinB;  // at twinA's distance, made after it
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::vector<std::string> hits;
    };
    const auto hitsAlongTheAxis = [] {
        std::vector<std::string> names;
        // The ray starts at z = -10 and runs along +z through every collider, so the names come
        // back in order of distance.
        for (const RaycastHit& hit : Physics::RaycastAll(Ray({0, 0, -10}, {0, 0, 1})))
            names.push_back(hit.collider->GetGameObject()->Name());
        return names;
    };
    // Near lies at z = 0 and both twins at z = 4, so only the order in which they were made
    // separates TwinA from TwinB.
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, {"Near", "TwinA", "TwinB"}},
        {"a collider switched off", [](Scene& s) { s.near->SetEnabled(false); }, {"TwinA", "TwinB"}},
        {"a parent hidden", [](Scene& s) { s.holder->SetActive(false); }, {"TwinA", "TwinB"}},
        {"the older twin switched off and on again between rays",
         [&hitsAlongTheAxis](Scene& s) {
             s.twinA->SetEnabled(false);
             // Checks the state in between and also makes physics gather its colliders without
             // TwinA.
             EXPECT_EQ(hitsAlongTheAxis(), (std::vector<std::string>{"Near", "TwinB"}));
             // The older twin must return to its old place: if it were simply appended, the result
             // would be TwinB before TwinA.
             s.twinA->SetEnabled(true);
         },
         {"Near", "TwinA", "TwinB"}},
        {"a parent shown again between rays",
         [&hitsAlongTheAxis](Scene& s) {
             s.holder->SetActive(false);
             // The result is not needed; the ray makes physics see the hidden state before the
             // holder is shown again.
             hitsAlongTheAxis();
             s.holder->SetActive(true);
         },
         {"Near", "TwinA", "TwinB"}},
        {"a collider destroyed", [](Scene& s) { GameObject::DestroyImmediate(s.near); }, {"TwinA", "TwinB"}},
        {"an object destroyed",
         [](Scene& s) { GameObject::DestroyImmediate(s.twinA->GetGameObject()); },
         {"Near", "TwinB"}},
        {"a collider moved behind the others",
         [](Scene& s) {
             // Moves the child along from z = 0 to z = 9, past the twins at 4, so Near changes
             // from first hit to last.
             s.holder->GetTransform()->SetPosition({0, 0, 9});
         },
         {"TwinA", "TwinB", "Near"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.holder = GameObject::Create("Holder");
        auto* nearObject = GameObject::Create("Near", scene.holder->GetTransform());
        scene.near = nearObject->AddComponent<BoxCollider>();
        auto* twinAObject = GameObject::Create("TwinA");
        twinAObject->GetTransform()->SetPosition({0, 0, 4});
        scene.twinA = twinAObject->AddComponent<BoxCollider>();
        auto* twinBObject = GameObject::Create("TwinB");
        twinBObject->GetTransform()->SetPosition({0, 0, 4});
        scene.twinB = twinBObject->AddComponent<BoxCollider>();
        // Held before the change, which may destroy any of them.
        const Weak<GameObject> made[] = {Weak<GameObject>(scene.holder), Weak<GameObject>(twinAObject),
                                         Weak<GameObject>(twinBObject)};
        // Gives physics a set of colliders to keep before the change, which the next ray must then
        // not reuse unaltered.
        ASSERT_EQ(hitsAlongTheAxis(), (std::vector<std::string>{"Near", "TwinA", "TwinB"}));
        c.change(scene);
        EXPECT_EQ(hitsAlongTheAxis(), c.hits);
        // Near's object is not listed because it goes with its holder.
        for (const Weak<GameObject>& object : made) {
            // Get returns null for an object the change has already destroyed, as happens to TwinA
            // in one case.
            if (GameObject* alive = object.Get())
                GameObject::DestroyImmediate(alive);
        }
    }
}

TEST_F(EventSystemTest, DraggingAScrollViewMovesItsContentAlongItsAxes) {
    auto* view = ImageAt("View", {270, 480}, {400, 400});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    // The content is 1200 high in a view of 400, so there is room to scroll vertically.
    auto* content = Rect("Content", {270, 480}, {400, 1200}, view->GetTransform());
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    const Vector2 start = content->AnchoredPosition();
    Input::PointerDown(0, {270, 400});
    Step();
    Input::PointerMove(0, {270, 420});  // the drag begins here
    Step();
    // From where the drag began this is 30 to the right and 100 up. The sideways part is dropped,
    // as horizontal scrolling is off.
    Input::PointerMove(0, {300, 520});
    Step();
    EXPECT_TRUE(scroll->Dragging());
    Input::PointerUp(0);
    Step();
    // The content moves by 100, not by the 120 since the press: the first 20 pixels only started
    // the drag.
    EXPECT_EQ(content->AnchoredPosition(), Vector2(start.x, start.y + 100));
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(EventSystemTest, OnlyTheFirstEventSystemProcesses) {
    auto* second = GameObject::Create("Second");
    // A complete second system with its own input module. If it processed input too, the button
    // would be clicked twice for one tap.
    second->AddComponent<EventSystem>();
    second->AddComponent<StandaloneInputModule>();
    RecorderAt("Button", {270, 480}, {100, 60});
    Tap({270, 480});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Button:click"), 1);
    // The newcomer does not take over either: the fixture's system stays current, with its own
    // module active.
    EXPECT_EQ(EventSystem::current(), eventSystem);
    EXPECT_EQ(eventSystem->currentInputModule(), module);
}

class CanvasTest : public UITest {};

TEST_F(CanvasTest, AScreenCameraCanvasSitsAtThePlaneDistanceAndCoversTheView) {
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Half the view's height: 9.6 units for 960 pixels, so one pixel is 0.01 units and the view is
    // 5.4 wide.
    camera->SetOrthographicSize(4.8f);
    cameraObject->GetTransform()->SetPosition({1, 2, -20});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    // Places the canvas at once, so the checks need no frame step.
    canvas->UpdateRootTransform();
    EXPECT_EQ(canvas->Size(), Vector2(540, 960));
    const auto corners = canvas->GetRectTransform()->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. Projected back, they must land on
    // the screen's own corners.
    const Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
    const Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bottomLeft.x, 0, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-2f);
    EXPECT_NEAR(topRight.x, 540, 1e-2f);
    EXPECT_NEAR(topRight.y, 960, 1e-2f);
    EXPECT_NEAR(bottomLeft.z, 5, 1e-3f);

    // A graphic on it is hit through the camera.
    auto* image = ImageAt("Image", {0, 0}, {100, 100});
    // Local zero puts the image in the middle of the canvas, where the screen's centre point hits
    // it.
    image->GetTransform()->SetLocalPosition({0, 0, 0});
    PointerEventData data;
    data.position = {270, 480};
    std::vector<RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().GetGameObject(), image->GetGameObject());
    // The distance counts from the near plane, where the camera's rays start, and not from the
    // camera itself; hence 5 less the near clip distance.
    EXPECT_NEAR(results.front().distance, 5 - camera->NearClipPlane(), 1e-3f);
}

TEST_F(CanvasTest, ANestedCanvasInheritsItsSortOrderUnlessItOverrides) {
    canvas->SetSortingOrder(7);
    auto* child = GameObject::CreateWith<RectTransform>("Child", canvasObject->GetTransform());
    auto* nested = child->AddComponent<Canvas>();
    nested->SetSortingOrder(2);
    // The nested canvas keeps its own 2 but reports the root's 7 until it overrides. The 2 then
    // appears without being set again.
    EXPECT_EQ(nested->SortingOrder(), 7);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->SortingOrder(), 2);
    // Overriding the sorting does not turn the nested canvas into a root.
    EXPECT_EQ(nested->RootCanvas(), canvas);
}

TEST_F(CanvasTest, ARootCanvasIsPlacedAgainWhenTheScreenTheCameraOrItsRectangleChanges) {
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    Step();
    auto* rect = canvas->GetRectTransform();
    const auto expectCovered = [&](const char* after) {
        SCOPED_TRACE(after);
        // Reads the screen's size anew on each call, since the first change makes it 800 by 600
        // and the later ones run at that size.
        EXPECT_EQ(canvas->Size(),
                  Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
        // Projecting the rectangle's centre back through the camera tests position and rotation
        // together: it must land mid-screen at the plane distance of 5.
        const Vector3 centre = camera->WorldToScreenPoint(rect->Position());
        EXPECT_NEAR(centre.x, Screen::width() / 2.0f, 1e-2f);
        EXPECT_NEAR(centre.y, Screen::height() / 2.0f, 1e-2f);
        EXPECT_NEAR(centre.z, 5, 1e-3f);
    };
    // The changes run in this order and are not undone, so each one starts from the camera and
    // screen the earlier ones left.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the screen is resized", [] { Screen::SetResolution(800, 600); }},
        {"the camera moves",
         [&] {
             cameraObject->GetTransform()->SetPosition({3, -2, -7});
         }},
        {"the camera turns",
         [&] {
             cameraObject->GetTransform()->SetEulerAngles({30, 15, 0});
         }},
        {"the camera zooms", [&] { camera->SetOrthographicSize(9); }},
        {"the rectangle is moved by hand",
         [&] {
             // In a screen mode the canvas owns its rectangle, so values set by hand last only
             // until it is next placed.
             rect->SetPosition({100, 100, 100});
         }},
        {"the rectangle is resized by hand",
         [&] {
             rect->SetSizeDelta({10, 10});
         }},
    };
    for (const auto& [after, change] : changes) {
        change();
        Step();
        expectCovered(after);
    }
    // The resolution is static state, so it must not stay at 800 by 600 for later tests.
    Screen::Reset();
}

TEST_F(CanvasTest, AWorldCanvasStaysWhereItIsPutAndIsCoveringTheScreenAgainOnceItIsAScreenCanvas) {
    auto* rect = canvas->GetRectTransform();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    canvas->SetRenderMode(RenderMode::WorldSpace);
    Step();
    rect->SetSizeDelta({10, 10});
    rect->SetPosition({1, 2, 3});
    // In world space a frame must leave the rectangle alone, so both values set by hand survive
    // it.
    Step();
    EXPECT_EQ(rect->SizeDelta(), Vector2(10, 10));
    EXPECT_EQ(rect->Position(), Vector3(1, 2, 3));
    for (const RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Each pass returns to world space first, where the 10 by 10 size can be set by hand and
        // the switch of mode has something to replace.
        canvas->SetRenderMode(RenderMode::WorldSpace);
        Step();
        rect->SetSizeDelta({10, 10});
        canvas->SetRenderMode(mode);
        Step();
        // Read without Size(), which places a root canvas itself: the frame placed it.
        EXPECT_EQ(rect->SizeDelta(), screen);
        // No camera is assigned, so the camera mode gives the same placement as the overlay: one
        // unit per pixel, centred at (270, 480, 0) on a 540 by 960 screen.
        EXPECT_EQ(rect->Position(), Vector3(screen.x / 2, screen.y / 2, 0));
    }
}

}  // namespace

/*
 * Runs the quest controllers on a live quest model and reads the outcome from their views. The
 * first tests use recording doubles, where a tap or the end of an animation happens when the test
 * invokes the matching event, so each stage of a claim can be inspected by itself. Later tests
 * build real views and step frames, because there the animations end by themselves. State flows
 * from the model through a controller to the view's entries, and taps flow back. A screen
 * controller has to exist before the model is asked to open, since it is what turns the opening
 * into a filled screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/quests/screen/QuestEntryUIView.h"
#include "economy/quests/screen/QuestManagerUIView.h"
#include "economy/quests/screen/QuestTemplates.h"
#include "economy/quests/screen/QuestsManagerUIController.h"
#include "economy/quests/screen/QuestsUIControllerFactory.h"
#include "economy/quests/screen/QuestsUIViewFactory.h"
#include "economy/quests/screen/StageQuestUIView.h"
#include "economy/quests/top_bar/ObjectivePointsParticles.h"
#include "economy/quests/top_bar/QuestManagerTopBarUIController.h"
#include "economy/quests/top_bar/QuestManagerTopBarUIControllerFactory.h"
#include "economy/quests/top_bar/QuestManagerTopBarUIView.h"
#include "economy/tests/QuestTestSupport.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/ViewBuilder.h"

namespace {

using namespace QuestTesting;

/// An entry that keeps what it shows; its animations end when the test says so.
class Entry final : public IQuestEntryUIView {
public:
    bool Completed() const override { return completed; }
    Engine::Vector3 ClaimButtonPosition() const override { return {1, 2, 0}; }
    Engine::Event<>& OnClick() override { return click; }
    // The controller counts an entry as animating until one of these two events is raised: this
    // one ends a slide or an arrival, the next one ends the fade-out of a claimed entry.
    Engine::Event<>& OnCoroutineFinished() override { return coroutineFinished; }
    Engine::Event<>& OnCompletionFinished() override { return completionFinished; }
    void SetDescription(const std::string& text) override { description = text; }
    // The goal is dropped, so a test can check how far the bar has come but not what it is
    // measured against.
    void SetFill(float current, float) override { fill = current; }
    void SetIcon(const std::string&) override {}
    void SetCompleted(bool value) override { completed = value; }
    void SetActive(bool value) override { active = value; }
    void SetRewardText(const std::string& text) override { reward = text; }
    void SetPosition(Engine::Vector3 container) override { position = container; }
    void RemoveEntryAnimation(Engine::Vector3) override { animation = "fade"; }
    void MoveToContainer(Engine::Vector3 destination) override {
        // The position jumps to the destination at once, while the controller still treats the
        // slide as running. A test therefore has to look at the animation name or the running
        // count to know the stage.
        animation = "slide";
        position = destination;
    }
    void PlayReceivedQuestAnimation() override { animation = "arrive"; }
    void ResetView() override {}
    void SetInteractable(bool value) override { interactable = value; }

    bool completed = false, active = false, interactable = false;
    float fill = 0;
    std::string description, reward, animation;
    Engine::Vector3 position;
    Engine::Event<> click, coroutineFinished, completionFinished;
};

// Stands in for the whole quests window with three entries, and keeps what the controller tells
// it. It never animates anything, and the runner it hands out is the one given by the fixture.
class Screen final : public IQuestManagerUIView {
public:
    explicit Screen(ICoroutineRunner& runner) : runner(runner) {
        for (int i = 0; i < 3; ++i) {
            // Each entry lives in its own allocation, so the raw pointers kept beside it stay
            // valid when the owning vector grows.
            owned.push_back(std::make_unique<Entry>());
            entries.push_back(owned.back().get());
            // The slots go downwards: y is 0, -100 and -200 for entries 0, 1 and 2, which makes
            // the last container the bottom of the list.
            containers.push_back({0, -100.0f * static_cast<float>(i), 0});
        }
    }
    Engine::Event<>& OnClose() override { return closed; }
    bool IsOpen() const override { return open; }
    void Close() override {
        // The flag drops before the event goes out, so a listener that asks IsOpen already gets
        // false.
        open = false;
        closed.Invoke();
    }
    const std::vector<IQuestEntryUIView*>& Entries() const override { return entries; }
    const std::vector<Engine::Vector3>& EntriesContainers() const override { return containers; }
    ICoroutineRunner& Runner() override { return runner; }
    void PlayCompleteQuestFeedback(int index) override { bursts.push_back(index); }
    void SetActive(bool) override {}
    void SetQuestsProgress(int current, int goal, bool) override { progress = {current, goal}; }
    void StartBounceRoutine() override {}
    void Open(bool) override { open = true; }
    void SetCloseButtonActive(bool) override {}

    // Indexes the entries by creation order, which stays fixed. An entry that is moved to the
    // bottom after a claim is still reached by its old index.
    Entry& At(int i) { return *owned[static_cast<std::size_t>(i)]; }
    ICoroutineRunner& runner;
    std::vector<std::unique_ptr<Entry>> owned;
    std::vector<IQuestEntryUIView*> entries;
    std::vector<Engine::Vector3> containers;
    std::vector<int> bursts;
    std::pair<int, int> progress;
    bool open = false;
    Engine::Event<> closed;
};

// Holds a screen that exists from the start and merely notes the first request for it. Both
// members are mutable because Value is const but has to set the flag and hand out a screen that
// can be changed.
class ScreenHolder final : public Quorvane::Lazy::ILazy<IQuestManagerUIView> {
public:
    explicit ScreenHolder(ICoroutineRunner& runner) : screen(runner) {}
    bool IsValueCreated() const override { return made; }
    IQuestManagerUIView& Value() const override {
        made = true;
        return screen;
    }
    mutable Screen screen;
    mutable bool made = false;
};

class QuestsScreenTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The base set-up runs first because the screen needs the host that is dereferenced here.
        holder = std::make_unique<ScreenHolder>(*host);
    }
    void TearDown() override {
        // The controller refers to the model and to the holder, so it is destroyed before the base
        // fixture is torn down.
        controller.reset();
        QuestTest::TearDown();
    }
    /// The screen opened on the quests, one frame after the opening.
    Screen& Opened(std::vector<QuestMapSettings> quests) {
        Started(std::move(quests));
        controller = std::make_unique<QuestsManagerUIController>(
            *model, *holder, questAnalytics,
            [](const CurrencyRewardSettings& reward) { return std::to_string(reward.CurrencyAmount()); });
        model->Open(true, BottomBarRequestSource::BottomBar);
        Frames(2);
        return holder->screen;
    }
    std::unique_ptr<ScreenHolder> holder;
    std::unique_ptr<QuestsManagerUIController> controller;
};

TEST_F(QuestsScreenTest, AClaimFadesTheEntrySlidesTheOthersUpAndBringsTheNextQuestInAtTheBottom) {
    const GenericRewardSettings coins(CurrencyRewardSettings(CurrencyType::Soft, 25, MapId::Restaurant1),
                                      std::nullopt);
    // Four quests for three entries: quest 4 has to wait until a claim frees a place. Quest 1
    // needs a single customer, so one positive reaction completes it.
    Screen& screen = Opened({QuestMapSettings(1, A, 1, std::nullopt, {coins}), Quest(2, B, 100),
                             Quest(3, C, 50), Quest(4, D, 50)});
    ASSERT_EQ(questAnalytics.sent, (std::vector<std::string>{"click_bottom_bar_quests"}));
    EXPECT_EQ(screen.At(0).description, "Serve 1 customers");
    EXPECT_EQ(screen.At(0).reward, "25") << "the first reward's currency amount";
    React(CustomerReaction::Positive);
    EXPECT_TRUE(screen.At(0).completed) << "a completion turns the entry at once";

    screen.At(0).click.Invoke();
    EXPECT_EQ(screen.At(0).animation, "fade");
    EXPECT_EQ(screen.bursts, (std::vector<int>{0}));
    // Progress counts claimed quests against the whole list, here 1 of 4, and it moves at the tap
    // without waiting for the fade.
    EXPECT_EQ(screen.progress, std::make_pair(1, 4));
    EXPECT_EQ(controller->RunningEntryAnimations(), 1);

    screen.At(1).click.Invoke();  // a second tap while the entry fades out
    EXPECT_EQ(model->ClaimedQuests(), (std::set<int>{1}));

    // The end of the fade starts the second stage. Entries 1 and 2 slide up, and entry 0 is
    // reused: it is placed in the last container and arrives there with the next quest.
    screen.At(0).completionFinished.Invoke();
    EXPECT_EQ(screen.At(1).animation, "slide");
    EXPECT_EQ(screen.At(2).animation, "slide");
    EXPECT_EQ(screen.At(0).animation, "arrive");
    EXPECT_EQ(screen.At(0).position, screen.containers.back());
    // Two slides and one arrival run together, so the entries may not be synced until three finish
    // events have come in.
    EXPECT_EQ(controller->RunningEntryAnimations(), 3);
    for (int i : {1, 2, 0})
        screen.At(i).coroutineFinished.Invoke();
    EXPECT_EQ(controller->RunningEntryAnimations(), 0);
    // After the last finish event the entries return to their own containers, so entry 0 is on top
    // again with quest 2, and entry 2 shows quest 4.
    EXPECT_EQ(screen.At(0).position, screen.containers[0]) << "the entries are synced in order again";
    EXPECT_EQ(screen.At(2).description, "Upgrade dishes 50 times");
}

TEST_F(QuestsScreenTest, WithTwoQuestsLeftTheThirdEntryHidesAfterTheSlides) {
    // All three quests fit on the screen, so none is waiting to take the place of a claimed one.
    Screen& screen = Opened({Quest(1, A, 1), Quest(2, B, 100), Quest(3, C, 50)});
    React(CustomerReaction::Positive);
    screen.At(0).click.Invoke();
    screen.At(0).completionFinished.Invoke();
    EXPECT_EQ(screen.At(0).animation, "fade") << "no quest arrives";
    // Here two finish events are enough, because no arrival was started. The sync then gives
    // quests 2 and 3 to entries 0 and 1, so the faded entry is shown again and the last one is
    // hidden.
    screen.At(1).coroutineFinished.Invoke();
    screen.At(2).coroutineFinished.Invoke();
    EXPECT_TRUE(screen.At(0).active);
    EXPECT_TRUE(screen.At(1).active);
    EXPECT_FALSE(screen.At(2).active);
}

TEST_F(QuestsScreenTest, AnEntryWhoseFirstRewardIsNoCurrencyShowsNoRewardText) {
    // Covers both ways to have no currency: a first reward that holds energy alone, and an empty
    // reward list. The second must not be indexed, and its entry still has to be shown.
    Screen& screen = Opened({QuestMapSettings(1, A, 1, std::nullopt,
                                              {GenericRewardSettings(std::nullopt, EnergyRewardSettings(5))}),
                             QuestMapSettings(2, B, 1, std::nullopt, {})});
    EXPECT_EQ(screen.At(0).reward, "");
    EXPECT_EQ(screen.At(1).reward, "");
    EXPECT_TRUE(screen.At(1).active);
}

TEST_F(QuestsScreenTest, TheScreenFactoryBuildsAControllerThatShowsTheRewardWithItsCurrencyIcon) {
    const GenericRewardSettings coins(CurrencyRewardSettings(CurrencyType::Soft, 25, MapId::Restaurant1),
                                      std::nullopt);
    // The gem reward carries no valid map, which must not matter, because the gem icon is chosen
    // without one.
    const GenericRewardSettings gems(CurrencyRewardSettings(CurrencyType::Hard, 1500, MapId::Invalid),
                                     std::nullopt);
    Started(
        {QuestMapSettings(1, A, 1, std::nullopt, {coins}), QuestMapSettings(2, B, 1, std::nullopt, {gems})});
    // The controller comes from the factory, which brings its own reward formatter. The fixture's
    // own controller stays unset, so the single analytics record counted below belongs to this
    // one.
    std::unique_ptr<IQuestsManagerUIController> made =
        QuestsUIControllerFactory(questAnalytics).Create(*model, *holder);
    model->Open(true, BottomBarRequestSource::BottomBar);
    Frames(2);
    Screen& screen = holder->screen;
    EXPECT_TRUE(screen.open);
    EXPECT_EQ(screen.At(0).reward, "<sprite name=Soft0> 25");
    EXPECT_EQ(screen.At(1).reward, "<sprite name=Hard> 1500") << "the plain amount, without grouping";
    made->Dispose();
    // The model can still be opened after the disposal. A handler left on it would send a second
    // record and raise the count from 1 to 2.
    model->Open(true, BottomBarRequestSource::BottomBar);
    EXPECT_EQ(questAnalytics.sent.size(), 1u) << "a disposed controller follows the model no more";
}

/// A widget slot that keeps its look.
class Slot final : public IQuestEntryTopBarUIView {
public:
    void SetActive(bool value) override { active = value; }
    void SetCompleted(bool value) override { completed = value; }
    void SetFill(float current, float) override { fill = current; }
    void SetIcon(const std::string&) override {}
    bool active = false, completed = false;
    float fill = 0;
};

// Stands in for the top bar widget with two slots. The pointer list refers to the array inside the
// same object, so a widget must stay where it was built and not be copied.
class Widget final : public IQuestManagerTopBarUIView {
public:
    Widget() {
        for (auto& slot : owned)
            slots.push_back(&slot);
    }
    Engine::Event<>& OnClick() override { return click; }
    const std::vector<IQuestEntryTopBarUIView*>& Entries() const override { return slots; }
    // There is no place for particles to fly to, which fits the test below, where the controller
    // is given no particles.
    Engine::Transform* ParticlesPivot() const override { return nullptr; }
    void SetQuestsProgress(int current, int goal) override { progress = {current, goal}; }
    void BounceAnimation() override {}
    void EnableInteractButton(bool) override {}
    Slot owned[2];
    std::vector<IQuestEntryTopBarUIView*> slots;
    std::pair<int, int> progress;
    Engine::Event<> click;
};

TEST_F(QuestTest, TheWidgetFollowsTheVisibleQuestsAndItsTapOpensTheQuestsScreen) {
    // Three quests for two slots: the third is counted in the progress of 0 out of 3 although no
    // slot shows it.
    auto& quests = Started({Quest(1, A, 1), Quest(2, B, 100), Quest(3, C, 50)});
    Widget widget;
    QuestManagerTopBarUIController controller(quests, widget, nullptr);
    controller.Initialize();
    EXPECT_EQ(widget.progress, std::make_pair(0, 3));
    EXPECT_TRUE(widget.owned[0].active && widget.owned[1].active) << "only the first two quests fit";

    React(CustomerReaction::Positive);
    EXPECT_TRUE(widget.owned[0].completed);
    EXPECT_EQ(widget.owned[0].fill, 1) << "progress moves the slot's bar";
    // Granting the reward takes quest 1 off the visible list, so the quests move up one slot. The
    // completed look has to be cleared, since quest 2 is far from its goal of 100.
    quests.GrantReward(1);
    EXPECT_FALSE(widget.owned[0].completed) << "the slot now shows quest 2";

    std::vector<BottomBarRequestSource> requests;
    // The listener takes the place of the screen: the tap is judged by the request the model
    // raises, not by an opened window.
    quests.OnOpenRequested().Add(
        [&](BottomBarElementType, BottomBarRequestSource source) { requests.push_back(source); });
    widget.click.Invoke();
    EXPECT_EQ(requests, (std::vector<BottomBarRequestSource>{BottomBarRequestSource::BottomBar}));
}

TEST_F(QuestTest, OnTheRealScreenAClaimFadesSlidesAndArrivesInTheirTimesThenTheEntriesSyncAgain) {
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    // The templates have to be registered before the lazy screen is first asked for, because that
    // is when it is built from them.
    QuestTemplates::Register();
    Engine::Canvas* canvas = ViewBuilder::MakeCanvas("Screens", nullptr, CanvasId::FullscreenUI);
    auto lazy = QuestsUIViewFactory::CreateLazy(canvas->GetTransform());
    auto& quests = Started({Quest(1, A, 1), Quest(2, B, 100), Quest(3, C, 50), Quest(4, D, 50)});
    QuestsManagerUIController controller(quests, *lazy, questAnalytics, nullptr);
    // The opening makes the controller fetch the lazy screen, and two frames are given to it
    // before its entries are read.
    quests.Open(false, BottomBarRequestSource::BottomBar);
    Frames(2);
    // The cast to a reference throws if the factory made another type, so the test stops here and
    // does not go on with a null screen.
    auto& screen = dynamic_cast<QuestManagerUIView&>(lazy->Value());
    ASSERT_EQ(screen.Entries().size(), 3u);
    auto entry = [&](int i) {
        return dynamic_cast<QuestEntryUIView*>(screen.Entries()[static_cast<std::size_t>(i)]);
    };
    React(CustomerReaction::Positive);
    entry(0)->OnClick().Invoke();  // what the claim button's delayed click raises

    Frames(6);  // 0.1 s into the fade-out
    // Halfway through the 0.2 s fade the claimed entry is enlarged beyond its normal size.
    EXPECT_GT(entry(0)->GetTransform()->LocalScale().x, 1.1f);
    EXPECT_EQ(controller.RunningEntryAnimations(), 1);
    // Frames last 1/60 s here, as 6 of them make 0.1 s. With these 7 the total is 13, about 0.22
    // s, just past the fade.
    Frames(7);  // past 0.2 s: the others slide and the entry comes back at the bottom
    EXPECT_EQ(controller.RunningEntryAnimations(), 3);
    // The returning entry grows from a small size, so a scale below 1 shows that the arrival has
    // begun and has not ended.
    EXPECT_LT(entry(0)->GetTransform()->LocalScale().x, 1.0f);
    // 26 frames after the tap, about 0.43 s, both slides and the arrival must be over and the
    // entries synced.
    Frames(13);
    EXPECT_EQ(controller.RunningEntryAnimations(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entry(i)->GetTransform()->LocalPosition(),
                  screen.EntriesContainers()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(entry(i)->GetTransform()->LocalScale().x, 1.0f);
    }
    EXPECT_EQ(screen.GetTransform()->Find("Panel")->Find("OverallProgress")->Find("Count")->LocalScale().x,
              1.0f)
        << "the count's bounce is over";
}

TEST_F(QuestTest, TheWidgetEndsEveryBounceAtItsRestingScale) {
    Engine::GameObject* root = Engine::GameObject::Create("QuestsTopBar");
    Engine::GameObject* container = Engine::GameObject::Create("Progress", root->GetTransform());
    auto* widget = root->AddComponent<QuestManagerTopBarUIView>();
    QuestManagerTopBarUIView::Parts parts;
    parts.progressContainer = container->GetTransform();
    parts.rescaleValue = 1.3f;
    widget->SetParts(parts);
    for (int bounce = 0; bounce < 3; ++bounce) {
        // Five frames after a bounce starts the container is still enlarged, and the next bounce
        // begins from there. If a bounce took that current scale as its resting scale, the
        // container would end up larger than 1 after the loop.
        widget->BounceAnimation();
        Frames(5);
        EXPECT_GT(container->GetTransform()->LocalScale().x, 1.0f);
    }
    Frames(20);
    EXPECT_EQ(container->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(QuestTest, TheWidgetFactoryHandsTheQuestPointsToTheWidgetWhichBouncesAsTheyLandOnItsPivot) {
    Engine::Canvas* canvas = ViewBuilder::MakeCanvas("Screens", nullptr, CanvasId::FullscreenUI);
    Engine::GameObject* root =
        Engine::GameObject::CreateWith<Engine::RectTransform>("QuestsTopBar", canvas->GetTransform());
    Engine::GameObject* container =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Progress", root->GetTransform());
    Engine::GameObject* pivot =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Pivot", root->GetTransform());
    // The pivot lies 100 units above the point from which the particles start, so they have a real
    // distance to fly.
    pivot->GetTransform()->SetPosition({300, 800, 0});
    auto* widget = root->AddComponent<QuestManagerTopBarUIView>();
    QuestManagerTopBarUIView::Parts parts;
    parts.progressContainer = container->GetTransform();
    parts.particlesPivot = pivot->GetTransform();
    widget->SetParts(parts);

    auto* flying =
        Engine::GameObject::CreateWith<Engine::RectTransform>("QuestPoints", canvas->GetTransform());
    auto* points = flying->AddComponent<ObjectivePointsParticles>();
    // The template pairs a name with a function that builds one icon under the parent it is given.
    points->SetSpriteTemplate({"Icon", [](Engine::Transform* parent) {
                                   auto* icon =
                                       Engine::GameObject::CreateWith<Engine::RectTransform>("Icon", parent);
                                   icon->AddComponent<Engine::Image>();
                                   return icon;
                               }});
    // The destination is asked for when it is first needed, so the particles do not have to know
    // the pivot when they are set up.
    points->SetLookup([widget] { return widget->ParticlesPivot(); });

    auto& quests = Started({Quest(1, A, 1), Quest(2, B, 100)});
    auto controller = QuestManagerTopBarUIControllerFactory(points).Create(quests, *widget);
    controller->Initialize();
    EXPECT_EQ(points->CreateAndPlay(2, Engine::Vector3{300, 700, 0}), 2);
    EXPECT_EQ(points->Destination(), pivot->GetTransform()) << "the widget's pivot, looked up on first use";
    int landed = 0;
    points->OnParticleReachedDestination().Add([&] { ++landed; });
    bool bounced = false;
    // The frame limit of 120, about two seconds, makes the test fail if a particle never lands,
    // where an open loop would hang.
    for (int frame = 0; frame < 120 && landed < 2; ++frame) {
        Frames(1);
        // A bounce is short, so the scale is sampled on each frame and a single enlarged sample is
        // remembered.
        bounced = bounced || container->GetTransform()->LocalScale().x > 1.0f;
    }
    EXPECT_EQ(landed, 2);
    // The loop stops as soon as the second landing is counted, so two more frames are sampled for
    // a bounce that starts with it.
    Frames(2);
    bounced = bounced || container->GetTransform()->LocalScale().x > 1.0f;
    EXPECT_TRUE(bounced) << "each landing bounces the widget";
    Frames(30);
    EXPECT_EQ(container->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));
    controller->Dispose();
}

TEST(StageQuestUIViewTest, ResetTakesEveryEntryViewAmongTheChildrenInactiveOnesIncluded) {
    // There is no fixture here, so the test clears the engine's global state itself, before and
    // after its work.
    Engine::Runtime::Reset();
    Engine::GameObject* root = Engine::GameObject::Create("StageQuests");
    auto* stage = root->AddComponent<StageQuestUIView>();
    EXPECT_TRUE(stage->Entries().empty());
    std::vector<QuestEntryUIView*> made;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* child = Engine::GameObject::Create("Entry", root->GetTransform());
        made.push_back(child->AddComponent<QuestEntryUIView>());
        // The middle child is switched off, which would drop it from a search limited to active
        // objects.
        if (i == 1)
            child->SetActive(false);
    }
    // A child without an entry view must be passed over, and the entries must keep the order of
    // the children.
    Engine::GameObject::Create("Other", root->GetTransform());
    stage->Reset();
    EXPECT_EQ(stage->Entries(), made);
    Engine::Runtime::Reset();
}

}  // namespace

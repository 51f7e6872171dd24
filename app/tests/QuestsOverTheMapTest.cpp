// The map assembly makes no quest manager yet, so these tests build one over the running game's real map
// (its kitchen, tables, guests, dishes and coin wallet) with the authored quests, a bottom bar holding it,
// the quests screen under the map's screen and the widget on the map's top bar, and play it by frames.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/map/MapDatabases.h"
#include "app/map/MapUIView.h"
#include "app/shell/UIManager.h"
#include "app/tests/LoadedMapTest.h"
#include "common/time/IDateTimeProvider.h"
#include "economy/quests/model/QuestManagerModel.h"
#include "economy/quests/model/QuestManagerModelFactory.h"
#include "economy/quests/screen/QuestEntryUIView.h"
#include "economy/quests/screen/QuestManagerUIView.h"
#include "economy/quests/screen/QuestTemplates.h"
#include "economy/quests/screen/QuestsUIControllerFactory.h"
#include "economy/quests/screen/QuestsUIViewFactory.h"
#include "economy/quests/top_bar/ObjectivePointsParticles.h"
#include "economy/quests/top_bar/QuestEntryTopBarUIView.h"
#include "economy/quests/top_bar/QuestManagerTopBarUIControllerFactory.h"
#include "economy/wallets/CurrencyInfo.h"
#include "engine/camera/Camera.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/records/QuestProgressData.h"
#include "persistence/remote_config/holders/RemoteQuestManagerSettings.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "settings/debug/DebugOptionsRegistry.h"
#include "ui/bottom_bar/BottomBarModelFactory.h"
#include "ui/kit/particles/UIParticlesManager.h"

namespace {

// Builds the quest objects from the manager outwards: first the bottom bar that lists it, then the
// controllers of the screen and the widget, which are created from a reference to it. TearDown
// releases them in the opposite direction, so none of these objects outlives the manager it works
// on.
class QuestsOverTheMapTest : public LoadedMapTest {
protected:
    // The stage is played, so the map's screen is the one on show.
    QuestsOverTheMapTest() : LoadedMapTest(true) {}

    void SetUp() override {
        LoadedMapTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the lines below would go on to dereference a session or a map that may not be there.
        if (HasFatalFailure())
            return;
        QuestTemplates::Register();
        GameSession& session = *GameSession::Current();
        // The manager works on the fixture's own progress record, which is passed for two of its
        // parameters, while the wallet, rewards and analytics are those of the running session.
        quests = QuestManagerModelFactory::Create(
            model->MapId(), data, *session.RewardManager(), *session.AnalyticsManager(),
            model->CustomerCentral(), model->CustomerManager(),
            [&kitchen = model->Workshop()] {
                // The cooks are read anew at each call, so the list follows the kitchen. They are
                // copied because a vector of worker pointers does not convert to a vector of
                // IUpgradableEntity pointers. The kitchen is captured by reference and has to
                // outlive the manager.
                const auto& cooks = kitchen.WorkerManager().Workers();
                return std::vector<IUpgradableEntity*>(cooks.begin(), cooks.end());
            },
            model->OrderProductManagerModel(), data,
            session.Player()->WalletsManager().GetSoftCurrencyWallet(model->MapId()),
            MapDatabases::Load(map->VisualId()).ProductDatabase(), RemoteQuestManagerSettings::Instance(),
            DateTimeProvider::Instance());
        quests->Initialize();
        // The bar receives a plain pointer, and ownership stays with the fixture.
        bar = BottomBarModelFactory::Create({quests.get()});

        MapUIView& ui = *map->UIView();
        // The view must be set before the controller is created, since the next statement
        // dereferences what the map's view then returns.
        ui.SetQuestsManagerUIView(QuestsUIViewFactory::CreateLazy(ui.ScreenContentContainer()));
        screen =
            QuestsUIControllerFactory(*session.AnalyticsManager()).Create(*quests, *ui.QuestsManagerUIView());
        ASSERT_NE(ui.QuestsTopBar(), nullptr);
        // The map's top bar keeps the widget hidden, as maps carry no quests of their own.
        ui.QuestsTopBar()->GetGameObject()->SetActive(true);
        widget = QuestManagerTopBarUIControllerFactory(QuestPoints()).Create(*quests, *ui.QuestsTopBar());
        widget->Initialize();
    }
    // Also runs after a SetUp that stopped early, so the model and the bar may still be null here.
    // Resetting an empty unique_ptr does nothing, which is why only the calls through a pointer
    // are guarded.
    void TearDown() override {
        // One test hands the manager to the map's model as a plain pointer. It is withdrawn first,
        // because the model would otherwise keep pointing at a destroyed manager.
        if (model != nullptr)
            model->SetQuestsManager(nullptr);
        widget.reset();
        screen.reset();
        if (bar)
            bar->Dispose();
        bar.reset();
        quests.reset();
        LoadedMapTest::TearDown();
    }
    // The condition is never true, so StepUntil runs to its limit of count frames. Its result is
    // ignored, as running out of frames is the purpose here.
    static void Frames(int count) {
        StepUntil([] { return false; }, count);
    }
    /// The session's quest-point particles.
    static UIParticles* QuestPoints() {
        return GameSession::Current()->UIManager()->Particles()->QuestProgress();
    }
    // Reaches through the lazy holder to the concrete view. The cast is to a reference, so a view
    // of another type throws std::bad_cast instead of giving null.
    QuestManagerUIView& Screen() const {
        return dynamic_cast<QuestManagerUIView&>(map->UIView()->QuestsManagerUIView()->Value());
    }

    // Members are destroyed in reverse order of declaration, so the record declared first outlives
    // the manager that was created with it.
    QuestProgressData data;
    std::unique_ptr<QuestManagerModel> quests;
    std::unique_ptr<IBottomBarModel> bar;
    std::unique_ptr<IQuestsManagerUIController> screen;
    std::unique_ptr<IQuestManagerTopBarUIController> widget;
};

// The screen rectangle of a UI element, in pixels from the top-left.
struct EntryRect {
    // Here y grows downwards, so top is smaller than bottom. ShadesIn treats right and bottom as
    // exclusive.
    int left, top, right, bottom;
};
// Seen through the camera that draws the element's canvas, unless the canvas overlays the screen.
EntryRect RectOnScreen(const Engine::Transform& transform, const Engine::Canvas& canvas, int screenHeight) {
    auto corners = dynamic_cast<const Engine::RectTransform&>(transform).GetWorldCorners();
    // On an overlay canvas the world corners are already screen pixels. Otherwise the canvas's
    // camera projects each corner, and a canvas without a camera keeps its corners as they are.
    if (canvas.GetRenderMode() != Engine::RenderMode::ScreenSpaceOverlay && canvas.WorldCamera() != nullptr)
        for (auto& corner : corners)
            corner = canvas.WorldCamera()->WorldToScreenPoint(corner);
    // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards,
    // hence the subtraction. In a frame 1920 high, an element from y 300 to y 700 gets top 1220
    // and bottom 1620.
    return {static_cast<int>(corners[0].x), screenHeight - static_cast<int>(corners[1].y),
            static_cast<int>(corners[2].x), screenHeight - static_cast<int>(corners[0].y)};
}
// Counts the distinct colours inside the box. A flat area gives 1, and a box wholly outside the
// frame gives 0, because the clamped loops never run.
int ShadesIn(const Testing::Frame& shot, const EntryRect& box) {
    std::set<std::array<int, 3>> seen;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, shot.height); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, shot.width); ++x)
            seen.insert(shot.At(x, y));
    return static_cast<int>(seen.size());
}

TEST_F(QuestsOverTheMapTest, TheBottomBarOpensTheQuestsScreenWithTheAuthoredQuestsAndTheWidgetShowsThem) {
    // At least three rather than exactly three: the manager may show more quests than the screen
    // has entries, while the tests need three to fill it.
    ASSERT_GE(quests->VisibleQuests().size(), 3u) << "the authored quests fill the screen";
    for (IQuestEntryTopBarUIView* slot : map->UIView()->QuestsTopBar()->Entries())
        EXPECT_TRUE(dynamic_cast<QuestEntryTopBarUIView&>(*slot).GetGameObject()->ActiveSelf())
            << "the widget shows a slot per quest it has room for";

    bar->Open(BottomBarElementType::Quests, BottomBarRequestSource::BottomBar);
    Frames(2);
    ASSERT_TRUE(quests->IsOpen());
    QuestManagerUIView& view = Screen();
    ASSERT_EQ(view.Entries().size(), 3u);
    std::set<std::string> descriptions;
    for (IQuestEntryUIView* entry : view.Entries()) {
        auto* drawn = dynamic_cast<QuestEntryUIView*>(entry);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn->GetGameObject()->ActiveSelf());
        std::string shown;
        // Joins the texts of one entry into a single key. The separator keeps the texts "ab", "c"
        // apart from "a", "bc".
        for (const Engine::Text* text : drawn->GetGameObject()->GetComponentsInChildren<Engine::Text>())
            shown += text->GetText() + "|";
        descriptions.insert(shown);
    }
    // The set drops duplicates, so two entries showing the same texts would leave 2 here.
    EXPECT_EQ(descriptions.size(), 3u) << "each entry shows its own quest";

    // Closes from the view's side, so the check below covers the way back from the screen to the
    // manager's own state.
    view.Close();
    Frames(2);
    EXPECT_FALSE(quests->IsOpen());
}

TEST_F(QuestsOverTheMapTest, AHeadlessRenderOfTheOpenScreenDrawsItsThreeEntries) {
    bar->Open(BottomBarElementType::Quests, BottomBarRequestSource::BottomBar);
    Frames(150);  // past the stage start's fade and the opening clip
    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shot);
    QuestManagerUIView& view = Screen();
    ASSERT_EQ(view.Entries().size(), 3u);
    for (std::size_t i = 0; i < view.Entries().size(); ++i) {
        const auto& entry = dynamic_cast<QuestEntryUIView&>(*view.Entries()[i]);
        const EntryRect box = RectOnScreen(*entry.GetTransform(), *map->UIView()->Canvas(), shot.height);
        // The minimum size guards the colour samples below: with more than 20 pixels, a point 4
        // pixels inside the left edge still lies within the entry.
        ASSERT_GT(box.right - box.left, 20) << "entry " << i;
        ASSERT_GT(box.bottom - box.top, 20) << "entry " << i;
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, shot.width);
        const int middle = (box.top + box.bottom) / 2;
        // The entry's light card lies on the screen's cream panel...
        EXPECT_EQ(shot.At(box.left - 4, middle), (std::array<int, 3>{0xF4, 0xE9, 0xD8})) << "entry " << i;
        // The limits allow for small differences in a near-white card and still exclude the panel,
        // whose 244, 233, 216 misses all three.
        const auto card = shot.At(box.left + 4, middle);
        EXPECT_TRUE(card[0] >= 250 && card[1] >= 250 && card[2] >= 248) << "entry " << i;
        // ...and its description is drawn in glyphs, which are shaded.
        const auto* description = entry.GetTransform()->Find("Description");
        ASSERT_NE(description, nullptr);
        // A flat background gives a single shade, so more than three means that glyphs with
        // blended edges were drawn there.
        EXPECT_GT(ShadesIn(shot, RectOnScreen(*description, *map->UIView()->Canvas(), shot.height)), 3)
            << "entry " << i << " shows no description";
    }
}

TEST_F(QuestsOverTheMapTest, TheSessionsQuestPointsLandOnTheQuestWidgetOfTheActiveMapsScreen) {
    UIParticles* points = QuestPoints();
    // The cast gives null both for a missing effect and for one of another type, so the line below
    // can dereference the pointer. The body sets no destination itself: it has to be in place once
    // SetUp is done.
    ASSERT_NE(dynamic_cast<ObjectivePointsParticles*>(points), nullptr) << "the session's quest-point effect";
    EXPECT_EQ(points->Destination(), map->UIView()->QuestsTopBar()->ParticlesPivot());
}

TEST_F(QuestsOverTheMapTest, TheDebugOptionsCompleteTheQuestShownAtTheirPositionOnly) {
    DebugOptionsRegistry& options = DebugOptionsRegistry::Instance();
    if (options.Find("CompleteQuest01") == nullptr)
        GTEST_SKIP() << "a build without the debug panel";
    // The debug options find the quests through the map's model, as the last check of this test
    // shows by taking the manager away again.
    model->SetQuestsManager(quests.get());
    // A copy of the pointers in their first order. It serves to read the states later and to
    // detect quests that were replaced or moved.
    const std::vector<IActiveQuestModel*> shown(quests->VisibleQuests().begin(),
                                                quests->VisibleQuests().end());
    ASSERT_GE(shown.size(), 3u);
    const auto completed = [&] {
        std::vector<bool> done;
        for (std::size_t i = 0; i < 3; ++i)
            done.push_back(shown[i]->IsRewardAvailable());
        return done;
    };
    ASSERT_EQ(completed(), (std::vector<bool>{false, false, false}));
    // The middle position comes first, so an option that simply took the first open quest would be
    // noticed. Option numbers start at 1: 02 is index 1 of the copy.
    options.Press("CompleteQuest02");
    EXPECT_EQ(completed(), (std::vector<bool>{false, true, false}));
    options.Press("CompleteQuest01");
    options.Press("CompleteQuest03");
    EXPECT_EQ(completed(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(std::vector<IActiveQuestModel*>(quests->VisibleQuests().begin(), quests->VisibleQuests().end()),
              shown)
        << "completed, the quests stay on show until their rewards are claimed";

    // A map without quests: every position fails and nothing changes.
    model->SetQuestsManager(nullptr);
    EXPECT_THROW(options.Press("CompleteQuest01"), Engine::InvalidOperationException);
}

}  // namespace

/*
 * Checks that a canvas layer's place in the settings asset becomes the drawing order of whatever
 * is assigned to it. The JSON list of ids turns into entries, GetSortingOrder answers from them,
 * and the sorting components write the answer to their canvas, sprite or particle renderer, again
 * whenever the settings raise a change. The settings are a shared, cached instance, so the fixture
 * unloads it each time it switches the resource root. The last test reads the shipped asset
 * directly and needs no fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "foundation/extensions/EnumUtils.h"
#include "ui/kit/sorting_order/CanvasParticleSystemSortingOrder.h"
#include "ui/kit/sorting_order/CanvasSortingOrder.h"
#include "ui/kit/sorting_order/CanvasSortingOrderSettings.h"
#include "ui/kit/sorting_order/CanvasSpriteRendererSortingOrder.h"

using namespace Engine;

namespace {

/// An engine whose resource folder holds only a sorting-order asset listing World, PersistentUI and
/// UIParticles, in that order.
class SortingOrderTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousRoot = Resources::Root();
        // The numbers are CanvasId values and their position is the order: World (0) gets 0,
        // PersistentUI (1) gets 1 and UIParticles (7) gets 2.
        folder.Write("UI/CanvasSortingOrderSettings.json", R"({"serializedEntries":[0,1,7]})");
        Resources::SetRoot(folder.Path());
        // Drops an instance that an earlier test may have loaded, so the next Instance() call
        // reads the file in this folder.
        CanvasSortingOrderSettings::UnloadInstance();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Unloaded once the base teardown has run, so that no later test sees the three-layer
        // list.
        CanvasSortingOrderSettings::UnloadInstance();
        Resources::SetRoot(previousRoot);
    }

    // Adds only the sorting component to a bare object; the renderer it controls comes with it, as
    // the reapply test checks. The id is set afterwards, on a live component, so its order is
    // applied straight away.
    template <class TComponent>
    static TComponent* SortedObject(const std::string& name, CanvasId id) {
        auto* go = GameObject::Create(name);
        auto* sorting = go->AddComponent<TComponent>();
        sorting->SetCanvasId(id);
        return sorting;
    }

    Testing::TempFolder folder;
    std::filesystem::path previousRoot;
};

TEST_F(SortingOrderTest, ListedLayersAreNumberedByTheirPlaceAndAnUnlistedOneAnswersZeroWithALoggedError) {
    Testing::LogCapture log;
    auto& settings = CanvasSortingOrderSettings::Instance();
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::World), 0);
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::PersistentUI), 1);
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::UIParticles), 2);
    EXPECT_EQ(log.Count(LogType::Exception), 0);

    // Zero is also World's proper order, so the returned number cannot reveal the failure; the log
    // is the only sign. Asking twice shows that every miss is logged, not just the first.
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::Companion), 0);
    EXPECT_EQ(settings.GetSortingOrder(CanvasId::Companion), 0);
    EXPECT_EQ(log.Count(LogType::Exception, "Canvas Id not found. CanvasId: Companion"), 2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "KeyNotFoundException"));
}

TEST_F(SortingOrderTest, StoringWritesTheIdsByAscendingOrderOnceEachAndLoadingRenumbersThem) {
    auto settings = CanvasSortingOrderSettings::Read(R"({"serializedEntries":[]})");
    auto& entries = settings->Entries();
    entries.push_back(std::make_shared<CanvasSortingOrderEntry>(CanvasId::MapUI, 10));
    entries.push_back(std::make_shared<CanvasSortingOrderEntry>(CanvasId::Transition, 3));
    entries.push_back(std::make_shared<CanvasSortingOrderEntry>(CanvasId::World, 7));
    // A second entry of a listed id is dropped; the lower-ordered one decides its place.
    entries.push_back(std::make_shared<CanvasSortingOrderEntry>(CanvasId::MapUI, 5));

    // Sorted by order, the entries are Transition 3, MapUI 5, World 7 and MapUI 10. The last
    // repeats an id and is dropped, which leaves 16, 19, 0. Write also stores this list in
    // `serializedEntries`.
    const std::string stored = settings->Write();
    EXPECT_EQ(settings->serializedEntries, (std::vector<int>{16, 19, 0}));

    const auto reloaded = CanvasSortingOrderSettings::Read(stored);
    ASSERT_EQ(reloaded->Entries().size(), 3u);
    // Only the sequence is stored, so the gaps vanish: 3, 5 and 7 come back as 0, 1 and 2.
    EXPECT_EQ(reloaded->GetSortingOrder(CanvasId::Transition), 0);
    EXPECT_EQ(reloaded->GetSortingOrder(CanvasId::MapUI), 1);
    EXPECT_EQ(reloaded->GetSortingOrder(CanvasId::World), 2);
    // Writing the reloaded settings gives the same text, so saving an unchanged asset does not
    // alter it.
    EXPECT_EQ(reloaded->Write(), stored);
}

TEST_F(SortingOrderTest, WritingTheLayerOnALiveCanvasAppliesItsOrderAtOnceWithOverrideSortingOn) {
    auto* go = GameObject::Create("Popup");
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetOverrideSorting(false);
    canvas->SetSortingOrder(40);
    // Adding the component is enough to overwrite the 40 with the order of its initial id, and to
    // turn override sorting on.
    auto* sorting = go->AddComponent<CanvasSortingOrder>();
    EXPECT_EQ(canvas->SortingOrder(), 0);
    EXPECT_TRUE(canvas->OverrideSorting());

    // Switched off again so that the last expectation proves that a change of id turns it on, not
    // just the adding of the component.
    canvas->SetOverrideSorting(false);
    sorting->SetCanvasId(CanvasId::UIParticles);
    EXPECT_EQ(sorting->CanvasId(), CanvasId::UIParticles);
    EXPECT_EQ(canvas->SortingOrder(), 2);
    EXPECT_TRUE(canvas->OverrideSorting());
}

TEST_F(SortingOrderTest, RaisingTheChangeReappliesEveryLiveComponentAndSkipsDestroyedOnes) {
    auto* canvasSorting = SortedObject<CanvasSortingOrder>("Hud", CanvasId::PersistentUI);
    auto* spriteSorting = SortedObject<CanvasSpriteRendererSortingOrder>("Sprite", CanvasId::World);
    auto* particleSorting = SortedObject<CanvasParticleSystemSortingOrder>("Sparkles", CanvasId::UIParticles);
    auto* gone = SortedObject<CanvasSortingOrder>("Gone", CanvasId::World);
    auto* canvas = canvasSorting->GetComponent<Canvas>();
    auto* sprite = spriteSorting->GetComponent<SpriteRenderer>();
    auto* particles = particleSorting->GetComponent<ParticleSystemRenderer>();
    ASSERT_TRUE(canvas && sprite && particles);
    EXPECT_EQ(canvas->SortingOrder(), 1);
    EXPECT_EQ(sprite->SortingOrder(), 0);
    EXPECT_EQ(particles->SortingOrder(), 2);
    // Destroyed before the change is raised: its subscription must be gone by then, or the
    // settings would call into a dead component.
    GameObject::DestroyImmediate(gone->GetGameObject());

    auto& settings = CanvasSortingOrderSettings::Instance();
    // Moves 0, 1 and 2 to 5, 15 and 25. None of the new orders equals an old one, so a component
    // that was not reapplied shows up.
    for (const auto& entry : settings.Entries())
        entry->SetSortingOrder(entry->SortingOrder() * 10 + 5);
    settings.RaiseOnChange();
    EXPECT_EQ(canvas->SortingOrder(), 15);
    EXPECT_EQ(sprite->SortingOrder(), 5);
    EXPECT_EQ(particles->SortingOrder(), 25);
}

TEST(CanvasSortingOrderAssetTest, TheShippedAssetListsEveryLayerExactlyOnce) {
    const auto text = Testing::ReadFile(std::filesystem::path(VELMORA_RESOURCES_DIR) /
                                        (std::string(CanvasSortingOrderSettings::ResourcePath) + ".json"));
    const auto settings = CanvasSortingOrderSettings::Read(text);
    std::set<int> orders;
    // An unlisted id answers 0 and so collides with the first layer, which leaves fewer than 22
    // distinct orders. An id listed twice on top of a full list shows in the entry count instead,
    // so both checks are needed.
    for (CanvasId id : Quorvane::EnumUtils::GetValues<CanvasId>())
        orders.insert(settings->GetSortingOrder(id));
    EXPECT_EQ(settings->serializedEntries.size(), 22u);
    EXPECT_EQ(orders.size(), 22u);
}

}  // namespace

/*
 * Checks the layout helpers: a grid that centres its incomplete last row or column, a resetter
 * that runs switched-off layout groups once, and an anchor that keeps an element beside a target.
 * Grid tests build a panel, force the layout at once and compare cell centres. The resetter and
 * anchor act over time, so their tests step frames between the action and the check. The grid
 * indexer gets one short check that it returns the index it was given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/kit/layout/CenterAllignedGridLayout.h"
#include "ui/kit/layout/CustomGridIndexer.h"
#include "ui/kit/layout/LayoutResetter.h"
#include "ui/kit/layout/UIAnchor.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

class CenteredGridTest : public UIKitTesting::UIKitTest {
protected:
    // Builds a 400 by 400 panel centred at (270, 480) with three columns of 100 by 100 cells and
    // returns the cells in child order. The cells start as 1 by 1 at the origin, so their final
    // places come from the grid alone.
    std::vector<RectTransform*> Grid(int cells) {
        RectTransform* panel = Rect("Panel", {270, 480}, {400, 400});
        grid = panel->GetGameObject()->AddComponent<CenterAllignedGridLayout>();
        grid->SetCellSize({100, 100});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetChildAlignment(TextAnchor::MiddleCenter);
        std::vector<RectTransform*> out;
        for (int i = 0; i < cells; ++i)
            out.push_back(Rect("Cell", {0, 0}, {1, 1}, panel));
        // No frame is stepped in these tests, so the layout has to be run here before positions
        // are read.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
        return out;
    }
    static float CentreX(const RectTransform* r) { return r->Position().x; }
    static float CentreY(const RectTransform* r) { return r->Position().y; }
    CenterAllignedGridLayout* grid = nullptr;
};

TEST_F(CenteredGridTest, TheLoneCellOfTheLastRowIsCentred) {
    const auto cells = Grid(7);
    // Full rows of three centred in the panel (x 70 to 470): cell centres at 170, 270 and 370.
    EXPECT_FLOAT_EQ(CentreX(cells[0]), 170);
    EXPECT_FLOAT_EQ(CentreX(cells[5]), 370);
    // Cell 6 is alone in the third row and moves from the first column's 170 to the middle at 270.
    EXPECT_FLOAT_EQ(CentreX(cells[6]), 270);
    // Three rows centred vertically: 580, 480, 380.
    EXPECT_FLOAT_EQ(CentreY(cells[0]), 580);
    EXPECT_FLOAT_EQ(CentreY(cells[6]), 380);
}

TEST_F(CenteredGridTest, TwoCellsOfTheLastRowAreCentredAsAPair) {
    const auto cells = Grid(5);
    // Two cells are 200 wide together; centred on 270 they cover 170 to 370, which puts their
    // centres at 220 and 320.
    EXPECT_FLOAT_EQ(CentreX(cells[3]), 220);
    EXPECT_FLOAT_EQ(CentreX(cells[4]), 320);
}

TEST_F(CenteredGridTest, FullRowsAreLaidOutAsTheEngineGridDoes) {
    const auto cells = Grid(6);
    EXPECT_FLOAT_EQ(CentreX(cells[3]), 170);
    EXPECT_FLOAT_EQ(CentreX(cells[5]), 370);
}

TEST_F(CenteredGridTest, AVerticalStartAxisCentresTheLastColumn) {
    RectTransform* panel = Rect("Panel", {270, 480}, {400, 400});
    auto* columns = panel->GetGameObject()->AddComponent<CenterAllignedGridLayout>();
    columns->SetCellSize({100, 100});
    // Cells now fill downwards, three to a column, so the fourth is alone in the second column.
    columns->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    columns->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    columns->SetConstraintCount(3);
    columns->SetChildAlignment(TextAnchor::MiddleCenter);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(Rect("Cell", {0, 0}, {1, 1}, panel));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_FLOAT_EQ(CentreY(cells[0]), 580);
    // The lone cell sits at the middle row's 480 instead of the top row's 580. Two columns centred
    // on 270 have their centres at 220 and 320, so its x is 320.
    EXPECT_FLOAT_EQ(CentreY(cells[3]), 480);
    EXPECT_FLOAT_EQ(CentreX(cells[3]), 320);
}

class LayoutResetterTest : public UIKitTesting::UIKitTest {};

TEST_F(LayoutResetterTest, SwitchedOffLayoutRunsOnceAndIsSwitchedOffAgain) {
    RectTransform* panel = Rect("Panel", {270, 480}, {400, 400});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetEnabled(false);
    RectTransform* hidden = Rect("Hidden", {0, 0}, {1, 1}, panel);
    auto* inner = hidden->GetGameObject()->AddComponent<GridLayoutGroup>();
    inner->SetEnabled(false);
    // The inner group is on an inactive object, which is what tells the two ResetLayout calls
    // below apart.
    hidden->GetGameObject()->SetActive(false);
    RectTransform* cell = Rect("Cell", {0, 0}, {1, 1}, panel);

    // With false, groups on inactive objects are left alone: the outer grid is switched on, the
    // inner one stays off.
    Quorvane::UI::LayoutResetter::ResetLayout(panel->GetGameObject(), false);
    EXPECT_TRUE(grid->Enabled());
    EXPECT_FALSE(inner->Enabled());
    Step();
    // The cell began as 1 by 1, so its size of 100 by 100 shows that the grid has really run. The
    // grid is switched off again within the next two frames.
    EXPECT_EQ(cell->SizeDelta(), Vector2(100, 100));
    Step(2);
    EXPECT_FALSE(grid->Enabled());

    Quorvane::UI::LayoutResetter::ResetLayout(panel->GetGameObject(), true);
    EXPECT_TRUE(inner->Enabled());
    // Destroyed while the reset is still pending, so the later step that switches groups off meets
    // one that no longer exists and must still reach the outer grid.
    GameObject::DestroyImmediate(hidden->GetGameObject());
    Step(3);  // a destroyed group is skipped
    EXPECT_FALSE(grid->Enabled());
}

class UIAnchorTest : public UIKitTesting::UIKitTest {};

TEST_F(UIAnchorTest, TheElementFollowsItsTargetAfterEveryFrame) {
    RectTransform* target = Rect("Target", {100, 700}, {50, 50});
    RectTransform* holder = Rect("Holder", {300, 300}, {200, 200});
    RectTransform* own = Rect("Badge", {0, 0}, {20, 20}, holder);
    auto* anchor = own->GetGameObject()->AddComponent<Quorvane::UI::UIAnchor>();
    // The offset is added to the target's position: (100, 700) becomes (105, 695). The badge's
    // parent is centred elsewhere, which shows that the anchor works in world positions and not
    // local ones.
    anchor->Offset = {5, -5};
    anchor->SetTargetRectTransform(target);
    EXPECT_TRUE(anchor->Enabled());
    EXPECT_EQ(own->Position(), Vector3(105, 695, 0));
    // Moving the target does not move the badge by itself; the anchor catches up during the next
    // frame.
    target->SetPosition({400, 100, 0});
    Step();
    EXPECT_EQ(own->Position(), Vector3(405, 95, 0));
}

TEST_F(UIAnchorTest, AnAnchorWhoseTargetIsGoneSwitchesItselfOff) {
    RectTransform* target = Rect("Target", {100, 700}, {50, 50});
    auto* anchor = Rect("Badge", {0, 0}, {20, 20})->GetGameObject()->AddComponent<Quorvane::UI::UIAnchor>();
    anchor->SetTargetTransform(target);
    // Destroy takes effect later than the call, so frames are stepped before the anchor is
    // expected to notice and switch off.
    GameObject::Destroy(target->GetGameObject());
    Step(2);
    EXPECT_FALSE(anchor->Enabled());
    // A plain object has no RectTransform, so it is not accepted as a target: the anchor stays off
    // and its target reads as null.
    anchor->SetTargetTransform(GameObject::Create("Plain")->GetTransform());
    EXPECT_FALSE(anchor->Enabled());
    EXPECT_EQ(anchor->TargetTransform(), nullptr);
}

TEST(CustomGridIndexerTest, KeepsItsIndex) {
    CustomGridIndexer indexer;
    indexer.SetIndex(4);
    EXPECT_EQ(indexer.Index(), 4);
}

}  // namespace

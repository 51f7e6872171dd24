/*
 * Builds small UI trees and checks where layout groups, the content size fitter and text put
 * things. Layout runs either at once through ForceRebuildLayoutImmediate or during Step, and the
 * results are read back as rectangles in the parent's space. The change tests play these two
 * routes against each other and count layout runs to tell a settled tree from a busy one. The text
 * tests compute character cells by hand and ask which link lies under a screen point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tests/UITestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace Engine;
using EngineTesting::UITest;

namespace {

class LayoutTest : public UITest {
protected:
    // The expected rectangles count from the middle of the panel: one of 300 by 300 spans
    // -150..150 on both axes in its own space.
    RectTransform* Panel(Vector2 size) { return Rect("Panel", {270, 480}, size); }
    // Children are created in index order, and the tests take that as the order in which a group
    // places them.
    std::vector<RectTransform*> Children(RectTransform* parent, int count, Vector2 size = {10, 10}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(Rect("Child" + std::to_string(i), {0, 0}, size, parent));
        return out;
    }
    // The child's rectangle in its parent's local space.
    static Engine::Rect InParent(const RectTransform* child) {
        // Rect() is relative to the child's own pivot, so adding the local position moves it into
        // the parent's space: a left edge of -50 on a child at x -110 lands at -160. Rotation and
        // scale are not applied.
        const Engine::Rect r = child->Rect();
        const Vector3 p = child->LocalPosition();
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
};

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeftAndCentresTheBlock) {
    RectTransform* panel = Panel({400, 400});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    const auto cells = Children(panel, 4);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Three columns take 320 of 400: 40 on each side; the panel spans -200..200.
    EXPECT_EQ(InParent(cells[0]), Engine::Rect(-160, 150, 100, 50));
    // Columns are 100 + 10 apart, so the third starts at -160 + 220 = 60. Rectangles are given by
    // their lower edge with y upwards: the top row is at 200 - 50 = 150.
    EXPECT_EQ(InParent(cells[2]), Engine::Rect(60, 150, 100, 50));
    // The fourth cell opens the second row, one cell height and one spacing lower: 150 - 60 = 90.
    EXPECT_EQ(InParent(cells[3]), Engine::Rect(-160, 90, 100, 50));
}

TEST_F(LayoutTest, AGridFromTheLowerRightRunsDownColumnsWhenTheStartAxisIsVertical) {
    RectTransform* panel = Panel({300, 300});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    const auto cells = Children(panel, 4);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Three per column from the available height; two columns, filled from the right.
    EXPECT_EQ(InParent(cells[0]), Engine::Rect(-50, -150, 100, 100));
    // The two columns take 200 of the 300 and rest against the panel's left edge, spanning
    // -150..50, so the right-hand column starts at -50. From the lower corner the cells climb:
    // -150, -50, 50; the fourth starts the next column to the left.
    EXPECT_EQ(InParent(cells[2]), Engine::Rect(-50, 50, 100, 100));
    EXPECT_EQ(InParent(cells[3]), Engine::Rect(-150, -150, 100, 100));
}

TEST_F(LayoutTest, AVerticalGroupStacksChildrenFromTheTopWithSpacing) {
    RectTransform* panel = Panel({200, 300});
    auto* group = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    group->SetPadding({10, 10, 20, 0});
    const auto items = Children(panel, 2, {50, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // The third padding value is the top one: 150 - 20 leaves 130, and a height of 40 puts the
    // lower edge at 90. The left edge is -100 + 10.
    EXPECT_EQ(InParent(items[0]), Engine::Rect(-90, 90, 50, 40));
    // One spacing and one height further down: 90 - 5 - 40 = 45.
    EXPECT_EQ(InParent(items[1]), Engine::Rect(-90, 45, 50, 40));
}

TEST_F(LayoutTest, AContentSizeFitterTakesItsGroupsPreferredSize) {
    RectTransform* panel = Panel({10, 10});
    auto* group = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(4);
    group->SetPadding({3, 3, 2, 2});
    // The fitter shares the object with the group, so the preferred size it applies is the one the
    // group works out from its children, spacing and padding.
    auto* fitter = panel->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Children(panel, 3, {20, 30});
    Step();  // layout runs after the frame's updates
    EXPECT_EQ(panel->Rect().Size(), Vector2(3 + 20 + 4 + 20 + 4 + 20 + 3, 2 + 30 + 2));
}

TEST_F(LayoutTest, ADisabledGroupLeavesItsChildrenAlone) {
    RectTransform* panel = Panel({400, 400});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    const auto cells = Children(panel, 2);
    grid->SetEnabled(false);
    Step();
    EXPECT_EQ(cells[1]->SizeDelta(), Vector2(10, 10));
    grid->SetEnabled(true);
    Step();
    // No cell size was set, so this is the grid's default, written over the child's own 10 by 10.
    EXPECT_EQ(cells[1]->SizeDelta(), Vector2(100, 100));
}

/// Counts the layout runs over its object.
class LayoutProbe final : public Behaviour, public ILayoutElement {
public:
    // Only the horizontal step is counted, so that a layout pass over the object adds one run and
    // not two.
    void CalculateLayoutInputHorizontal() override { ++runs; }
    int runs = 0;
};

/// A row that sizes its children (two labels and a column of two boxes) and a fitter that sizes the
/// row to them: each kind of change the row's layout reads.
class LayoutChangeTest : public LayoutTest {
public:
    // Can be called again for a fresh tree, but it appends to labels, so the caller has to clear
    // that list first; the other fields are overwritten.
    void Build() {
        row = Panel({300, 100});
        rowGroup = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        rowGroup->SetChildControlWidth(true);
        rowGroup->SetChildControlHeight(true);
        rowGroup->SetChildForceExpandWidth(false);
        rowGroup->SetSpacing(4);
        fitter = row->GetGameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        probe = row->GetGameObject()->AddComponent<LayoutProbe>();
        for (const char* words : {"one", "three"}) {
            labels.push_back(Rect(words, {0, 0}, {10, 10}, row)->GetGameObject()->AddComponent<Text>());
            labels.back()->SetText(words);
            labels.back()->SetFontSize(20);
        }
        column = Rect("Column", {0, 0}, {10, 10}, row);
        columnGroup = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        columnGroup->SetChildForceExpandHeight(false);
        boxes = Children(column, 2, {30, 20});
    }
    // Every rectangle below the canvas, in its parent's space.
    std::vector<Engine::Rect> Placements() const {
        // The row enters with its own rectangle, which shows its size, while the rest also show
        // their place. The lists are walked as they stand, so a change that adds or destroys a
        // label or box has to update them as well.
        std::vector<Engine::Rect> out{row->Rect()};
        for (const Text* label : labels)
            out.push_back(InParent(label->GetRectTransform()));
        out.push_back(InParent(column));
        for (const RectTransform* box : boxes)
            out.push_back(InParent(box));
        return out;
    }
    RectTransform* AddBox(Vector2 size) { return Rect("Extra", {0, 0}, size, column); }
    Transform* CanvasTransform() const { return canvasObject->GetTransform(); }

    RectTransform* row = nullptr;
    HorizontalLayoutGroup* rowGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutProbe* probe = nullptr;
    std::vector<Text*> labels;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* columnGroup = nullptr;
    std::vector<RectTransform*> boxes;
};

TEST_F(LayoutChangeTest, AfterEachChangeTheNextFramePlacesTheTreeAsAWholeLayoutWould) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the lambdas in the table need no captures and can
        // reach its lists.
        std::function<void(LayoutChangeTest&)> change;
    };
    const std::vector<Case> cases = {
        {"a label's text", [](LayoutChangeTest& t) { t.labels[0]->SetText("eleven"); }},
        {"a label's font size", [](LayoutChangeTest& t) { t.labels[1]->SetFontSize(30); }},
        {"a label switched off", [](LayoutChangeTest& t) { t.labels[0]->SetEnabled(false); }},
        {"a label's object hidden",
         [](LayoutChangeTest& t) { t.labels[0]->GetGameObject()->SetActive(false); }},
        {"a box resized",
         [](LayoutChangeTest& t) {
             // The column leaves its children's sizes alone, so a new size changes the space the
             // column asks for and with it the width of the row.
             t.boxes[1]->SetSizeDelta({50, 35});
         }},
        {"a box moved by hand",
         [](LayoutChangeTest& t) {
             t.boxes[0]->SetLocalPosition({7, 9, 0});
         }},
        {"the row's spacing", [](LayoutChangeTest& t) { t.rowGroup->SetSpacing(12); }},
        {"the column's padding",
         [](LayoutChangeTest& t) {
             t.columnGroup->SetPadding({5, 0, 6, 0});
         }},
        {"the column's alignment",
         [](LayoutChangeTest& t) { t.columnGroup->SetChildAlignment(TextAnchor::LowerRight); }},
        {"the fitter's mode",
         [](LayoutChangeTest& t) { t.fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize); }},
        {"the children's order", [](LayoutChangeTest& t) { t.column->SetAsFirstSibling(); }},
        {"a box added",
         [](LayoutChangeTest& t) {
             // Recorded in boxes so that Placements covers the new box too.
             t.boxes.push_back(t.AddBox({40, 15}));
         }},
        {"a box moved out", [](LayoutChangeTest& t) { t.boxes[0]->SetParent(t.CanvasTransform()); }},
        {"a label destroyed",
         [](LayoutChangeTest& t) {
             GameObject::DestroyImmediate(t.labels[1]->GetGameObject());
             // The Text died with its object, so its pointer must leave the list before Placements
             // follows it.
             t.labels.pop_back();
         }},
        {"the row's height",
         [](LayoutChangeTest& t) {
             // The width is driven by the fitter and is passed back unchanged; only the height
             // moves, from 100 to 140.
             t.row->SetSizeDelta({t.row->SizeDelta().x, 140});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The labels of the previous round were destroyed with their row, and Build would append
        // to them.
        labels.clear();
        Build();
        // Gives the new tree time to be laid out and settle, so that whatever differs afterwards
        // comes from the change alone.
        Step(2);
        const std::vector<Engine::Rect> before = Placements();
        c.change(*this);
        Step();
        const std::vector<Engine::Rect> lazy = Placements();
        // The full rebuild is the yardstick: had the frame skipped a part that the change affects,
        // the rebuild would move it and the two lists would differ.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
        EXPECT_EQ(lazy, Placements());
        // The change reached the placements, except the box put back where the layout keeps it.
        if (std::string(c.name) != "a box moved by hand")
            EXPECT_NE(lazy, before);
        else
            EXPECT_EQ(lazy, before);
        // Takes the row's children along. The box that one case moved out to the canvas stays
        // there, outside the layout of later rows.
        GameObject::DestroyImmediate(row->GetGameObject());
        boxes.clear();
    }
}

TEST_F(LayoutChangeTest, ASettledTreeIsLaidOutAgainOnlyAfterAChange) {
    Build();
    Step(3);
    const int settled = probe->runs;
    Step(3);
    // Three idle frames add no run at all.
    EXPECT_EQ(probe->runs, settled);
    // A change lays it out in the next frame, and once more to see that it settled.
    boxes[0]->SetSizeDelta({60, 20});
    Step(3);
    // Three frames have passed but only two runs were added, so the tree came to rest again
    // without further help.
    EXPECT_EQ(probe->runs, settled + 2);
    EXPECT_TRUE(LayoutRebuilder::IsSettled(*row));
}

TEST_F(LayoutChangeTest, AMoveNoLayoutWouldUndoLeavesTheTreeSettled) {
    Build();
    // An icon on a box, animated as a bouncing badge is: the box has no group that places it.
    RectTransform* icon = Rect("Icon", {0, 0}, {8, 8}, boxes[0]);
    Step(3);
    const int settled = probe->runs;
    for (int frame = 1; frame <= 3; ++frame) {
        // A new height in each frame makes each move a real change, one that could have marked the
        // tree for layout.
        icon->SetLocalPosition({0, static_cast<float>(frame), 0});
        Step();
    }
    EXPECT_EQ(probe->runs, settled);
    EXPECT_TRUE(LayoutRebuilder::IsSettled(*row));

    // Moved into the column, the icon is the column's to place: a move by hand is put back.
    icon->SetParent(column);
    // Changing the parent is itself a change to the layout, so it has to settle before the icon's
    // place counts as the column's choice.
    Step(3);
    const Engine::Rect placed = InParent(icon);
    icon->SetLocalPosition({25, 40, 0});
    Step();
    EXPECT_EQ(InParent(icon), placed);

    // Moved out onto a box again, it moves freely once more.
    icon->SetParent(boxes[1]);
    Step(3);
    // Counted afresh, because moving the icon into the column and out again has caused runs of its
    // own.
    const int again = probe->runs;
    icon->SetLocalPosition({3, 4, 0});
    Step(2);
    EXPECT_EQ(probe->runs, again);
    // The position set by hand survives two frames, as no group places the children of a box.
    EXPECT_EQ(icon->LocalPosition(), Vector3(3, 4, 0));
}

class TextTest : public UITest {};

TEST_F(TextTest, TagsStayInTheTextAndAreLeftOutOfTheParsedText) {
    auto* text = Rect("Text", {270, 480}, {400, 100})->GetGameObject()->AddComponent<Text>();
    text->SetText("<b>Hi</b> <color=#FF0000FF>you</color> <sprite name=coin> <notatag> <link=\"a\">x</link>");
    // Known tags vanish and the sprite leaves one placeholder character, U+FFFC, written here as
    // its three UTF-8 bytes. A tag the parser does not know stays as plain text.
    EXPECT_EQ(text->GetParsedText(), "Hi you \xEF\xBF\xBC <notatag> x");
    ASSERT_EQ(text->LinkInfo().size(), 1u);
    EXPECT_EQ(text->LinkInfo()[0].GetLinkID(), "a");
    EXPECT_EQ(text->LinkInfo()[0].GetLinkText(), "x");
}

TEST_F(TextTest, TheLinkUnderAPointIsFoundByItsCharacterCells) {
    auto* rect = Rect("Text", {270, 480}, {200, 100});
    // With the pivot at the top left, the position below is that corner: the rectangle covers x
    // 100..300 and y 500..600 on the screen.
    rect->SetPivot({0, 1});
    rect->SetPosition({100, 600, 0});
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(20);  // cells of 10 by 20
    text->SetText("ab<link=\"https://one\">cd</link>ef<link=\"mailto:x@y\">g</link>");
    // The result is the index of the link, or -1 for none. Tags take up no cells, so "cd" is
    // characters 2 and 3 and covers x 120..140 in the line at y 580..600.
    EXPECT_EQ(text->FindIntersectingLink({125, 590, 0}, nullptr), 0);
    // "g" is character 6, so its cell spans x 160..170.
    EXPECT_EQ(text->FindIntersectingLink({165, 590, 0}, nullptr), 1);
    EXPECT_EQ(text->FindIntersectingLink({105, 590, 0}, nullptr), -1);
    // The right column, but below the only line of text.
    EXPECT_EQ(text->FindIntersectingLink({125, 560, 0}, nullptr), -1);
    // Wrapped onto the next line.
    text->SetText("0123456789012345678<link=\"https://wrapped\">xy</link>");
    // Twenty cells fit into the width of 200. The nineteen digits and "x" fill the first line, so
    // "y" opens the second, at x 100..110 and y 560..580.
    EXPECT_EQ(text->FindIntersectingLink({105, 570, 0}, nullptr), 0);
}

TEST_F(TextTest, ALinkIsFoundWhereTheAlignedWrappedOrAutoSizedTextDrawsIt) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    // The rectangle spans x 100..300 and y 500..600 on the screen.
    struct Case {
        const char* name;
        std::string text;
        H h;
        V v;
        Vector2 onTheLink;
        // A point that would hit the link if alignment were ignored: "go here" drawn from the top
        // left has its link at x 130..170, so (135, 590) lies on it. The aligned text must miss
        // there.
        Vector2 whereTopLeftTextWouldHaveIt;
        // Set for the case that has no such second point; the check for it is then skipped.
        bool autoSize = false;
    };
    // In RightBottom the 70 wide text starts at 130 of 200, so its link covers x 260..300 on the
    // screen, and its line sits at y 500..520.
    const std::vector<Case> cases = {
        // "go here" is 70 wide: centred it starts at 65, the line of 20 sits 40 down.
        {"Centred", "go <link=\"a\">here</link>", H::Center, V::Middle, {210, 550}, {135, 590}},
        {"RightBottom", "go <link=\"a\">here</link>", H::Right, V::Bottom, {285, 510}, {135, 590}},
        // "five" does not fit after "one two three four ": it starts the second line, centred at 80..120.
        {"WrappedAtWords",
         "one two three four <link=\"a\">five</link>",
         H::Center,
         V::Top,
         {205, 570},
         {295, 590}},
        // Auto-sized to the largest size that fits (40, the maximum): cells of 20 by 40.
        {"AutoSized", "<link=\"a\">ab</link>", H::Left, V::Top, {135, 570}, {0, 0}, true},
    };
    auto* rect = Rect("Text", {270, 480}, {200, 100});
    rect->SetPivot({0, 1});
    rect->SetPosition({100, 600, 0});
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One Text serves all the cases, so the settings they depend on are written again in each
        // round.
        text->SetFontSize(20);  // cells of 10 by 20
        text->SetAutoSizing(c.autoSize);
        text->SetFontSizeRange(10, 40);
        text->SetAlignment(c.h, c.v);
        text->SetText(c.text);
        // The auto-sized case hits only if the text has grown: at size 20 its two letters would
        // end at x 120, while at 40 the "b" covers 120..140.
        EXPECT_EQ(text->FindIntersectingLink({c.onTheLink.x, c.onTheLink.y, 0}, nullptr), 0);
        if (!c.autoSize) {
            const Vector2 stale = c.whereTopLeftTextWouldHaveIt;
            EXPECT_EQ(text->FindIntersectingLink({stale.x, stale.y, 0}, nullptr), -1);
        }
    }
}

TEST_F(TextTest, ALinkBeyondATruncatingRectangleIsNotFound) {
    auto* rect = Rect("Text", {270, 480}, {200, 100});
    rect->SetPivot({0, 1});
    rect->SetPosition({100, 600, 0});
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    // With wrapping on, the link would move to a second line instead of running past the edge.
    text->SetWordWrapping(false);
    // Twenty-two characters on one line: the link's cells lie at 200..220, past the right edge.
    text->SetText("01234567890123456789<link=\"a\">xy</link>");
    EXPECT_EQ(text->FindIntersectingLink({305, 590, 0}, nullptr), -1);
    // Text and point stay the same, so the miss above is due to truncation and not to where the
    // cells lie.
    text->SetOverflow(TextOverflow::Overflow);
    EXPECT_EQ(text->FindIntersectingLink({305, 590, 0}, nullptr), 0);
}

}  // namespace

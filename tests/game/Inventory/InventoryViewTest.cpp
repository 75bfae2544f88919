/*
 * Checks the item bar on screen against the inventory it listens to: cells that fill and empty
 * with puts and uses, the sounds, the selection by click and the label with the selected item's
 * name. Construct ties the view to the inventory and gives it its cells, so SetUp calls it before
 * anything reads a cell. A test then changes the inventory or invokes a cell's button, and reads
 * the outcome from the cells, the label and the trace.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Infrastructure/Entry.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryCell.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Inventory/InventoryView.h"
#include "game/Localization/LocalizationService.h"
#include "support/GameFixture.h"

namespace {

// scenes/item_bar.json: the bar "ItemBar" with its row of cells (templates/inventory_cell.json),
// the label "ActiveItem" and the take and drop clips; items key ("Key") and ball ("Ball").
class InventoryViewTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/item_bar.json");
        Frames(1);
        view = Find<game::InventoryView>();
        label = Find<engine::TextLabel>();
        ASSERT_TRUE(view && label);
        key = &Asset<game::InventoryItem>("data/items.json#key");
        ball = &Asset<game::InventoryItem>("data/items.json#ball");
        view->Construct(inventory);
        Frames(1);  // the row lays the new cells out
        ASSERT_EQ(view->Cells().size(), 5u);
    }

    game::InventoryCell& Cell(int index) { return *view->Cells().at(static_cast<std::size_t>(index)); }
    void Click(int index) { Cell(index).GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke(); }
    /// The last "inventory bar" trace line, without its time.
    std::string Bar() {
        // Searches backwards from the newest line, so the latest state of the bar is returned. 14
        // is the length of "inventory bar " with its last space: a line ending in "inventory bar
        // key,-,-,-,-" gives "key,-,-,-,-". Without such a line the answer is "none".
        const auto& lines = World().GetTrace().Lines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (const auto at = it->find("inventory bar "); at != std::string::npos) {
                return it->substr(at + 14);
            }
        }
        return "none";
    }
    // Collects every selected index rather than the first one, so comparing with a one-element
    // list also proves that no other cell is selected.
    std::vector<int> Selected() {
        std::vector<int> selected;
        for (int i = 0; i < 5; ++i) {
            if (Cell(i).IsSelected()) {
                selected.push_back(i);
            }
        }
        return selected;
    }
    /// The cell's icon image (its first child's).
    engine::Image& Icon(int index) {
        // Depends on the icon being the first child in the cell template; another child placed
        // before it would be read instead.
        return *Cell(index).GetTransform().Children().at(0)->GetGameObject().GetComponent<engine::Image>();
    }
    // Both quotes are part of the search text, so a clip whose name merely starts with the same
    // letters is not counted.
    std::size_t Sounds(const char* clip) { return TraceCount(std::string("one-shot \"") + clip + "\""); }

    game::Inventory inventory{&World().GetTrace()};
    game::InventoryView* view = nullptr;
    engine::TextLabel* label = nullptr;
    const game::InventoryItem* key = nullptr;
    const game::InventoryItem* ball = nullptr;
};

TEST_F(InventoryViewTest, MakesFiveEmptyCellsSideBySideUnderTheRow) {
    // The set-up alone has already written a bar line, so the empty state can be read before the
    // first put.
    EXPECT_EQ(Bar(), "-,-,-,-,-");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cell(i).GetTransform().Parent()->GetGameObject().Name(), "Row");
        EXPECT_TRUE(Cell(i).IsEmpty());
        EXPECT_EQ(Cell(i).ItemId(), game::InventoryItem::NoItemId);
        EXPECT_FALSE(Icon(i).Enabled());
        if (i > 0) {
            EXPECT_NEAR(
                Cell(i).GetTransform().LocalPosition().x - Cell(i - 1).GetTransform().LocalPosition().x, 70.f,
                1e-3f)
                << "60 pixels wide, 10 apart, in creation order";
        }
    }
}

TEST_F(InventoryViewTest, CellsFollowPutsAndUsesWithTheirSounds) {
    inventory.PutItem(*key);
    inventory.PutItem(*ball);
    inventory.PutItem(*key);
    EXPECT_EQ(Bar(), "key,ball,key,-,-");
    EXPECT_EQ(Sounds("take"), 3u);
    EXPECT_TRUE(Icon(1).Enabled());
    EXPECT_EQ(Icon(1).Sprite(), "icon_ball");
    EXPECT_FALSE(Icon(3).Enabled());

    inventory.UseItem(*key);  // the leftmost of the two keys goes
    EXPECT_EQ(Bar(), "-,ball,key,-,-");
    EXPECT_EQ(Sounds("drop"), 1u);
    EXPECT_FALSE(Icon(0).Enabled());
    // The copy in cell 2 keeps the key held: a cell stands for one copy, not for all copies of an
    // item.
    EXPECT_TRUE(inventory.HasItem(key->_id));

    inventory.PutItem(*ball);  // into the first empty cell
    EXPECT_EQ(Bar(), "ball,ball,key,-,-");
}

TEST_F(InventoryViewTest, ARefusedPutOnlyWritesTheLogLine) {
    for (int i = 0; i < 5; ++i) {
        inventory.PutItem(*key);
    }
    // Counted after the five accepted puts, so the check below shows that a refusal does not write
    // the bar again, not even with the same content.
    const std::size_t barLines = TraceCount("inventory bar");
    inventory.PutItem(*ball);
    EXPECT_EQ(TraceCount("log Inventory is fill"), 1u);
    EXPECT_EQ(Sounds("take"), 5u) << "no sound for the refused item";
    EXPECT_EQ(TraceCount("inventory bar"), barLines);
    EXPECT_EQ(Bar(), "key,key,key,key,key");
}

TEST_F(InventoryViewTest, UsingAnItemNotHeldChangesNothing) {
    inventory.PutItem(*ball);
    // Selects the ball first, because a use that succeeds clears the selection and the label. Both
    // surviving the next line shows that the bar did not react to it.
    Click(0);
    inventory.UseItem(*key);
    EXPECT_EQ(Sounds("drop"), 0u);
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(label->Text(), "Ball");
}

TEST_F(InventoryViewTest, AClickSelectsOneCellAndShowsItsNameUntilAnItemIsUsed) {
    inventory.PutItem(*key);
    inventory.PutItem(*ball);
    Click(1);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(label->Text(), "Ball");
    Click(0);
    EXPECT_EQ(Selected(), std::vector<int>{0}) << "at most one cell is selected";
    EXPECT_EQ(label->Text(), "Key");

    inventory.PutItem(*ball);  // a put keeps the selection and the label
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(label->Text(), "Key");

    inventory.UseItem(*ball);  // a use in another cell clears them all the same
    // The selected key still lies in cell 0, so it is the use itself that clears the selection,
    // not the selected cell becoming empty.
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(label->Text(), "");
}

TEST_F(InventoryViewTest, ClickingTheSelectedCellClearsItAndAnEmptyCellSelectsWithoutAName) {
    inventory.PutItem(*key);
    Click(0);
    Click(0);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(label->Text(), "");

    // The single key sits in cell 0, so cell 3 is empty; it can be selected all the same.
    Click(3);
    EXPECT_EQ(Selected(), std::vector<int>{3});
    EXPECT_EQ(label->Text(), "");
}

TEST_F(InventoryViewTest, TheNameIsInTheLanguageOfTheClick) {
    inventory.PutItem(*key);
    Click(0);
    game::Entry::Instance->GetLocalizationService().Change(game::Language::Russian);
    EXPECT_EQ(label->Text(), "Key") << "the label keeps the old language until the next click";
    // Cell 0 is still selected, so the first click only clears it. The second selects it again and
    // fetches the name anew, now in Russian.
    Click(0);
    Click(0);
    EXPECT_EQ(label->Text(), "Klyuch");
}

TEST_F(InventoryViewTest, ADestroyedBarNoLongerFollowsTheInventory) {
    // The inventory lives on after the bar is gone, so a listener left behind on it would still be
    // called by the puts and uses below.
    World().Destroy(view->GetGameObject());
    Frames(1);
    const std::size_t barLines = TraceCount("inventory bar");
    inventory.PutItem(*key);
    inventory.UseItem(*key);
    // The put and the use above leave the inventory empty. Five of these six puts fill it and the
    // sixth is refused, so a bar still listening would write the "Inventory is fill" line as well.
    for (int i = 0; i < 6; ++i) {
        inventory.PutItem(*key);
    }
    EXPECT_EQ(TraceCount("inventory bar"), barLines);
    EXPECT_EQ(TraceCount("Inventory is fill"), 0u);
}

}  // namespace

/*
 * Checks the inventory by itself, without a scene: its limit of five items, several copies of one
 * item, and the events for a put, a use and a refused put. The constructor lets each event write a
 * short line into one shared list, so a test can compare which events came and in what order.
 * Where a test needs the events of one step alone, it clears the list just before that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryItem.h"

namespace {

/// An inventory whose three events write what they saw into `events`, in order.
class InventoryTest : public ::testing::Test {
protected:
    // The ids must differ for HasItem to tell the items apart, and they appear in the event text:
    // putting the key writes "put 1".
    InventoryTest() {
        key._id = 1;
        ball._id = 2;
        inventory.onFill.Add([this] { events.push_back("fill"); });
        inventory.onPut.Add([this](const game::InventoryItem& item) { events.push_back("put " + Id(item)); });
        inventory.onUse.Add([this](const game::InventoryItem& item) { events.push_back("use " + Id(item)); });
    }
    static std::string Id(const game::InventoryItem& item) { return std::to_string(item._id); }

    game::InventoryItem key;
    game::InventoryItem ball;
    game::Inventory inventory;
    std::vector<std::string> events;
};

TEST_F(InventoryTest, HoldsFiveItemsAndRefusesTheSixthWithOnFillOnly) {
    for (int i = 0; i < game::Inventory::InventorySize; ++i) {
        // i = 0, 2, 4 puts the key and i = 1, 3 the ball, which gives the three keys and two balls
        // used up below.
        EXPECT_TRUE(inventory.PutItem(i % 2 == 0 ? key : ball));
    }
    events.clear();
    EXPECT_FALSE(inventory.PutItem(ball));
    EXPECT_EQ(events, std::vector<std::string>{"fill"});

    // The refused item was not added: using the three keys and two balls empties it.
    for (int i = 0; i < 3; ++i) {
        inventory.UseItem(key);
    }
    inventory.UseItem(ball);
    inventory.UseItem(ball);
    EXPECT_FALSE(inventory.HasItem(key._id));
    EXPECT_FALSE(inventory.HasItem(ball._id));
    events.clear();
    // Had the refused ball been kept, this third use would still find it and write "use 2".
    inventory.UseItem(ball);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(inventory.PutItem(ball)) << "room again after uses";
}

TEST_F(InventoryTest, KeepsCopiesOfOneItemAndUsesOneAtATime) {
    inventory.PutItem(key);
    inventory.PutItem(key);
    inventory.UseItem(key);
    EXPECT_TRUE(inventory.HasItem(key._id)) << "the second copy is still held";
    inventory.UseItem(key);
    EXPECT_FALSE(inventory.HasItem(key._id));
    EXPECT_EQ(events, (std::vector<std::string>{"put 1", "put 1", "use 1", "use 1"}));
}

TEST_F(InventoryTest, UsingAnItemNotHeldRaisesNothing) {
    inventory.PutItem(key);
    events.clear();
    inventory.UseItem(ball);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(inventory.HasItem(key._id));
    // Four places are empty here, and asking for the no-item id must still answer false.
    EXPECT_FALSE(inventory.HasItem(game::InventoryItem::NoItemId));
}

TEST_F(InventoryTest, RaisesEachEventAfterTheChange) {
    // Both flags start at the value that fails the test, so a listener that is not called is
    // noticed too.
    bool heldAtPut = false;
    bool heldAtUse = true;
    inventory.onPut.Add([&](const game::InventoryItem& item) { heldAtPut = inventory.HasItem(item._id); });
    inventory.onUse.Add([&](const game::InventoryItem& item) { heldAtUse = inventory.HasItem(item._id); });
    inventory.PutItem(key);
    inventory.UseItem(key);
    EXPECT_TRUE(heldAtPut);
    EXPECT_FALSE(heldAtUse);
}

}  // namespace

/*
 * Checks that the cursor module traces real changes of its lock state only, and that hiding the
 * cursor traces nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/Cursor.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

TEST(CursorTest, TracesEachChangeOfLockStateAndNothingElse) {
    engine::TypeRegistry types;
    engine::World world{types, 1};
    auto& cursor = world.AddModule<engine::Cursor>(world.GetTrace());
    EXPECT_EQ(cursor.LockState(), engine::CursorLockState::None);
    EXPECT_TRUE(cursor.Visible());

    using engine::CursorLockState;
    // The module starts at None, so the first and third writes repeat the current state. The other
    // three are the changes expected below.
    for (CursorLockState state : {CursorLockState::None, CursorLockState::Locked, CursorLockState::Locked,
                                  CursorLockState::None, CursorLockState::Locked}) {
        cursor.SetLockState(state);
    }
    cursor.SetVisible(false);

    std::vector<std::string> messages;
    for (const std::string& line : world.GetTrace().Lines()) {
        // Drops what stands before the message. On a line without "cursor " the search finds
        // nothing and substr throws, so an unrelated trace line also fails the test.
        messages.push_back(line.substr(line.find("cursor ")));
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"cursor locked", "cursor free", "cursor locked"}));
    EXPECT_EQ(cursor.LockState(), CursorLockState::Locked);
    EXPECT_FALSE(cursor.Visible());
}

}  // namespace

/*
 * Tests how the touchscreen assigns fingers to slots, chooses the primary touch, recognises taps
 * and handles calls that do not fit a finger's state. Touches are begun, moved and ended through
 * the input system, and the screen's state is read after a step.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"

namespace {

using engine::TouchPhase;

class TouchscreenTest : public input_testing::InputFixture {
protected:
    const engine::Touchscreen& screen = input.GetTouchscreen();

    // Gives the first component of a control's value. The result of FindControl is dereferenced
    // unchecked, so the path must name an existing control.
    [[nodiscard]] float Control(const char* path) const {
        return screen.ReadValue(*screen.FindControl(path)).x;
    }
};

TEST_F(TouchscreenTest, FingersKeepTheirSlotsAndTheFirstStaysPrimary) {
    input.BeginTouch(5, {10.f, 10.f});
    Step();
    input.BeginTouch(9, {300.f, 40.f});
    input.EndTouch(5);
    Step();
    EXPECT_EQ(screen.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(screen.Touches()[1].id, 9);
    // The ended finger stays primary for this update, and so the primary press reads 0 although
    // finger 9 is down.
    EXPECT_EQ(screen.PrimaryTouch(), &screen.Touches()[0]);  // finger 9 did not go down on an empty screen
    EXPECT_EQ(Control("press"), 0.f);
    input.BeginTouch(12, {50.f, 60.f});
    Step();
    EXPECT_EQ(screen.Touches()[0].id, 12);  // the slot freed by finger 5 is the lowest free one
    EXPECT_EQ(screen.Touches()[1].phase, TouchPhase::Stationary);
    // Finger 12 went down while finger 9 was still on the screen, so it takes a slot but does not
    // become primary.
    EXPECT_EQ(screen.PrimaryTouch(), nullptr);
    input.EndTouch(9);
    input.EndTouch(12);
    // The first step reports both touches as ended, the second leaves the screen empty, so that
    // finger 1 can become primary.
    Step(2);
    input.BeginTouch(1, {7.f, 8.f});
    Step();
    ASSERT_NE(screen.PrimaryTouch(), nullptr);
    EXPECT_EQ(screen.PrimaryTouch()->id, 1);
    EXPECT_EQ(Control("position/x"), 7.f);
}

TEST_F(TouchscreenTest, AQuickShortTouchTapsForOneUpdate) {
    input.BeginTouch(1, {100.f, 100.f});
    Step();
    // The finger moves by (2, 1), about 2.2 units, and lifts one frame after it went down, which
    // still counts as a tap.
    input.MoveTouch(1, {102.f, 101.f});
    input.EndTouch(1);
    Step();
    EXPECT_EQ(Control("primaryTouch/tap"), 1.f);
    EXPECT_EQ(Control("touch0/tap"), 1.f);
    Step();
    EXPECT_EQ(Control("primaryTouch/tap"), 0.f);

    input.BeginTouch(2, {100.f, 100.f});
    Step(30);  // half a second: too long for a tap
    input.EndTouch(2);
    Step();
    EXPECT_EQ(Control("primaryTouch/tap"), 0.f);
}

TEST_F(TouchscreenTest, TouchesThatAreNotDownAreLoggedAndIgnored) {
    input.MoveTouch(4, {1.f, 1.f});
    input.EndTouch(4);
    input.BeginTouch(4, {1.f, 1.f});
    input.BeginTouch(4, {2.f, 2.f});
    Step();
    EXPECT_EQ(screen.Touches()[0].position, glm::vec2(1.f, 1.f));
    EXPECT_EQ(screen.Touches()[1].phase, TouchPhase::None);
    std::size_t warnings = 0;
    for (const std::string& line : world.GetTrace().Lines()) {
        warnings += line.find("warning input: touch 4") != std::string::npos ? 1 : 0;
    }
    // The move, the end and the second begin are warned about. The first begin is valid, and its
    // position (1, 1) is kept.
    EXPECT_EQ(warnings, 3u);
}

}  // namespace

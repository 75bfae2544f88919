/*
 * Tests the processors that reshape input values: a text list is parsed once, then applied to a
 * vector together with the tuning. The cases cover the results, the bounds taken from the tuning
 * and the reasons given for malformed lists.
 */
#include <gtest/gtest.h>

#include "engine/input/InputTuning.h"
#include "engine/input/ValueProcessor.h"

namespace {

using engine::ValueProcessor;

TEST(ValueProcessorTest, ListsRunLeftToRight) {
    // Comes to 0.375 / 0.8 = 0.46875, the rescaled length of an input of length 0.5.
    const float between = (0.5f - 0.125f) / (0.925f - 0.125f);
    // Order shows in the results. A stick at (0, 1) is inverted to -1, passes the dead zone as -1
    // and is scaled to -300; scaling before the dead zone would end at -1. For (0.3, 0.4) the
    // length 0.5 becomes 0.46875 along the direction (0.6, 0.8). Processors for single values use
    // x and leave y at 0.
    const struct {
        const char* list;
        glm::vec2 in;
        glm::vec2 out;
    } cases[] = {
        // Radial dead zone with the default bounds 0.125 and 0.925.
        {"stickDeadzone", {0.1f, 0.f}, {0.f, 0.f}},
        {"stickDeadzone", {0.f, 0.5f}, {0.f, between}},
        {"stickDeadzone", {0.3f, 0.4f}, {0.6f * between, 0.8f * between}},  // direction kept
        {"stickDeadzone", {0.f, 1.f}, {0.f, 1.f}},
        {"stickDeadzone", {0.95f, 0.f}, {1.f, 0.f}},
        {"StickDeadzone(min=0.2,max=0.8)", {0.5f, 0.f}, {0.5f, 0.f}},
        {"InvertVector2(invertX=false)", {3.f, 4.f}, {3.f, -4.f}},
        {"invertVector2", {3.f, 4.f}, {-3.f, -4.f}},
        {"InvertVector2(invertX=false),ScaleVector2(x=0.05,y=0.05)", {20.f, 10.f}, {1.f, -0.5f}},
        {"InvertVector2(invertX=false),StickDeadzone,ScaleVector2(x=300,y=300)", {0.f, 1.f}, {0.f, -300.f}},
        {"normalizeVector2", {0.f, 0.f}, {0.f, 0.f}},
        {"axisDeadzone", {-0.5f, 0.f}, {-between, 0.f}},
        {"scale(factor=2),invert,clamp(min=-1,max=0.5)", {0.75f, 0.f}, {-1.f, 0.f}},
    };
    const engine::InputTuning tuning;
    for (const auto& testCase : cases) {
        const glm::vec2 out =
            ValueProcessor::ApplyAll(ValueProcessor::ParseList(testCase.list), testCase.in, tuning);
        EXPECT_NEAR(out.x, testCase.out.x, 1e-5f) << testCase.list;
        EXPECT_NEAR(out.y, testCase.out.y, 1e-5f) << testCase.list;
    }
}

TEST(ValueProcessorTest, DeadZonesWithoutBoundsFollowTheTuning) {
    engine::InputTuning tuning;
    tuning.DeadZoneLow = 0.25f;
    tuning.DeadZoneHigh = 0.75f;
    // The tuning is passed when the list is applied, not when it is parsed, so one parsed list can
    // follow changed bounds.
    const auto deadzone = ValueProcessor::ParseList("stickDeadzone");
    // (0.5 - 0.25) / (0.75 - 0.25) = 0.5, where the default bounds would give 0.46875.
    EXPECT_FLOAT_EQ(ValueProcessor::ApplyAll(deadzone, {0.5f, 0.f}, tuning).x, 0.5f);
    // 0.2 lies below the lower bound of 0.25 and gives 0. With the default bound of 0.125 it would
    // get through.
    EXPECT_FLOAT_EQ(ValueProcessor::ApplyAll(deadzone, {0.2f, 0.f}, tuning).x, 0.f);
}

// Faults are found while parsing, before a value is processed, and that includes bounds in the
// wrong order.
TEST(ValueProcessorTest, MalformedListsAreRefusedWithTheReason) {
    const struct {
        const char* list;
        const char* fragment;
    } cases[] = {
        {"stickDeadZones", "unknown processor 'stickDeadZones'"},
        {"scaleVector2(x=)", "not of the form name=value"},
        {"scaleVector2(x=big)", "must be a number"},
        {"invertVector2(invertX=maybe)", "must be true or false"},
        {"scaleVector2(x=1", "without closing it"},
        {"stickDeadzone(min=0.9,max=0.1)", "min < max"},
    };
    for (const auto& testCase : cases) {
        try {
            (void)ValueProcessor::ParseList(testCase.list);
            // Runs only when a bad list was accepted. The loop then goes on to the next case.
            ADD_FAILURE() << "accepted: " << testCase.list;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(testCase.fragment), std::string::npos) << error.what();
        }
    }
}

}  // namespace

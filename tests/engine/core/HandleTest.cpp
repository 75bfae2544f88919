/*
 * Checks what a Ref does once its target is destroyed: it reads as absent, and a call through it
 * throws an error naming the lost object. The tests share a pattern: make a recorded object, take
 * handles, destroy it, run one frame, then use the handles. The last test covers casts between
 * handle types on a living object.
 */
#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using testing_support::HookRecorder;
using testing_support::WorldFixture;

namespace {

class HandleTest : public ::testing::Test, protected WorldFixture {};

TEST_F(HandleTest, HandleReadsAbsentOnceItsObjectIsDestroyed) {
    engine::GameObject& object = Recorded("door");
    engine::Ref<HookRecorder> component(object.GetComponent<HookRecorder>());
    engine::Ref<engine::Transform> transform(object.GetTransform());
    // A handle to a derived type converts to one of its base, and both compare equal while they
    // share a target.
    engine::Ref<engine::Component> asBase = component;

    EXPECT_TRUE(component);
    EXPECT_TRUE(asBase == component);
    world.Destroy(object);
    Frames(1);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_TRUE(component == nullptr);
    // The dead handle once had a target and the other never did, yet they compare equal.
    EXPECT_TRUE(asBase == engine::Ref<engine::Component>()) << "all absent handles are equal";
}

TEST_F(HandleTest, CallThroughADeadHandleIsAClearError) {
    engine::GameObject& object = Recorded("door");
    engine::Ref<engine::GameObject> handle(object);
    world.Destroy(object);
    Frames(1);
    try {
        handle->SetActive(true);
        // Reached only if the call did not throw; without it a silent call would let the test
        // pass.
        FAIL() << "expected DeadReferenceError";
    } catch (const engine::DeadReferenceError& error) {
        EXPECT_STREQ(error.what(), "call through a reference to destroyed GameObject 'door'");
    }
    engine::Ref<engine::GameObject> empty;
    // A handle that was never set throws the same error type as a dead one.
    EXPECT_THROW(empty->SetActive(true), engine::DeadReferenceError);
}

TEST_F(HandleTest, ACallThroughADeadComponentHandleNamesItsObject) {
    engine::GameObject& object = Recorded("door");
    engine::Ref<HookRecorder> handle(object.GetComponent<HookRecorder>());
    EXPECT_EQ(handle->Describe(), "HookRecorder 'door'") << "a component has no name of its own";
    world.Destroy(object);
    Frames(1);
    try {
        (void)handle->Describe();
        FAIL() << "expected DeadReferenceError";
    } catch (const engine::DeadReferenceError& error) {
        EXPECT_STREQ(error.what(), "call through a reference to destroyed HookRecorder 'door'");
    }
}

TEST_F(HandleTest, CastToADerivedTypeChecksTheType) {
    struct Other : engine::Component {};
    engine::GameObject& object = Recorded("thing");
    engine::Ref<engine::Component> base(object.GetComponent<HookRecorder>());
    EXPECT_TRUE(engine::RefCast<HookRecorder>(base));
    // Other is a component type, but not that of the target, so the cast yields an absent handle.
    EXPECT_FALSE(engine::RefCast<Other>(base));
}

}  // namespace

/*
 * Checks events whose calls are kept as data: a target, a reflected method, a constant argument
 * and a flag that asks for the event's own value instead. The tests fill the list of persistent
 * calls by hand, invoke the event and look at what the target recorded. They cover the order
 * against code listeners, the passing of the event value, a target that is gone and an argument of
 * the wrong kind.
 */
#include <gtest/gtest.h>

#include "engine/events/WiredEvent.h"
#include "support/HookRecorder.h"

using testing_support::HookLines;
using testing_support::HookRecorder;
using testing_support::WorldFixture;
using Strings = std::vector<std::string>;

namespace {

// A target whose methods only store their argument, so a test sees both that a call arrived and
// what it carried.
struct Sink : engine::Component {
    static void Reflect(engine::TypeBuilder<Sink>& type) {
        type.Method("SetFlag", &Sink::SetFlag)
            .Method("SetLabel", &Sink::SetLabel)
            .Method("Move", &Sink::Move);
    }
    void SetFlag(bool value) { flags.push_back(value); }
    void SetLabel(std::string value) { labels.push_back(std::move(value)); }
    void Move(glm::vec2 value) { moves.push_back(value); }
    std::vector<bool> flags;
    std::vector<std::string> labels;
    std::vector<glm::vec2> moves;
};

class WiredEventTest : public ::testing::Test, protected WorldFixture {
protected:
    // Member initialisers run before this body, so the sink already exists when its type is
    // registered. The lookup in Method depends on this registration.
    WiredEventTest() { types.Register<Sink>("Sink"); }
    // The name must be one that Reflect lists, since the result of the lookup is dereferenced.
    const engine::MethodInfo& Method(std::string_view name) { return *types.Of<Sink>()->FindMethod(name); }
    Sink& sink = world.CreateGameObject("sink").AddComponent<Sink>();
};

TEST_F(WiredEventTest, PersistentCallsRunWithTheirConstantsThenCodeListeners) {
    engine::WiredEvent<> event;
    event.PersistentCalls().push_back({engine::Ref<engine::Object>(sink), &Method("SetFlag"), true, false});
    event.PersistentCalls().push_back(
        {engine::Ref<engine::Object>(sink), &Method("SetLabel"), std::string("on"), false});
    std::string order;
    // Reads the sink at the moment it runs: a label already there proves that the persistent calls
    // came first.
    event.AddListener([&] { order = sink.labels.empty() ? "listener first" : "listener after calls"; });
    event.Invoke();
    EXPECT_EQ(sink.flags, std::vector<bool>{true});
    EXPECT_EQ(sink.labels, Strings{"on"});
    EXPECT_EQ(order, "listener after calls");
}

TEST_F(WiredEventTest, EventValueReachesCallsThatTakeIt) {
    engine::WiredEvent<glm::vec2> event;
    // The constant is left empty because the flag is true; the method receives the value given to
    // Invoke.
    event.PersistentCalls().push_back({engine::Ref<engine::Object>(sink), &Method("Move"), {}, true});
    event.Invoke({0.5f, -1.f});
    ASSERT_EQ(sink.moves.size(), 1u);
    EXPECT_EQ(sink.moves[0], glm::vec2(0.5f, -1.f));
}

TEST_F(WiredEventTest, CallToADestroyedTargetIsSkipped) {
    engine::WiredEvent<> event;
    auto& recorder = world.CreateGameObject("gone").AddComponent<HookRecorder>();
    event.PersistentCalls().push_back(
        {engine::Ref<engine::Object>(recorder), types.Of<HookRecorder>()->FindMethod("Ping"), {}, false});
    world.Destroy(recorder.GetGameObject());
    // Destruction waits for the end of a frame, so without this step the target would still be
    // there.
    Frames(1);
    EXPECT_NO_THROW(event.Invoke());
    EXPECT_TRUE(HookLines(world, "Ping").empty());
}

TEST_F(WiredEventTest, WrongArgumentKindIsRefused) {
    engine::WiredEvent<> event;
    // The constant is an int where the method takes a bool. C++ itself would convert it, but the
    // event must refuse, and does so on Invoke rather than when the call is added.
    event.PersistentCalls().push_back({engine::Ref<engine::Object>(sink), &Method("SetFlag"), 3, false});
    EXPECT_THROW(event.Invoke(), std::invalid_argument);
    EXPECT_TRUE(sink.flags.empty());
}

}  // namespace

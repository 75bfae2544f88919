#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Notes the frame in which a named delayed call and a routine wait of the same length end.
class WaitTimer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WaitTimer>& type) { type.Method("Ring", &WaitTimer::Ring); }
    void Ring() { callFrame = GetWorld().Time().FrameCount(); }
    engine::Routine Wait(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        routineFrame = GetWorld().Time().FrameCount();
    }
    std::optional<std::uint64_t> callFrame;
    std::optional<std::uint64_t> routineFrame;
};

// Frame times like 0.02f are a little off in float; summed up they must not add a frame, and
// both kinds of wait follow the same rule.
TEST(WaitLengthTest, DelayedCallsAndRoutineWaitsLastTheirLengthInFrames) {
    struct Case {
        int framesPerSecond;
        float seconds;
        std::uint64_t frames;
    };
    for (const Case& c : {Case{50, 0.5f, 25}, Case{60, 0.5f, 30}, Case{100, 0.5f, 50}, Case{50, 3.f, 150},
                          Case{100, 0.25f, 25}}) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.framesPerSecond << " fps");
        engine::TypeRegistry types;
        types.Register<WaitTimer>("WaitTimer");
        engine::World world(types, 1);
        auto& timer = world.CreateGameObject("timer").AddComponent<WaitTimer>();
        const float frameTime = 1.f / static_cast<float>(c.framesPerSecond);
        for (int i = 0; i < 7; ++i) {
            world.Step(frameTime);  // the waits begin at a clock that has already summed frames
        }
        const std::uint64_t begin = world.Time().FrameCount();
        timer.Invoke("Ring", c.seconds);
        timer.StartCoroutine(timer.Wait(c.seconds));
        for (std::uint64_t i = 0; i < c.frames + 2 && !(timer.callFrame && timer.routineFrame); ++i) {
            world.Step(frameTime);
        }
        EXPECT_EQ(timer.callFrame.value_or(0), begin + c.frames);
        EXPECT_EQ(timer.routineFrame.value_or(0), begin + c.frames);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "support/HookRecorder.h"

using testing_support::HookLines;
using testing_support::WorldFixture;
using Strings = std::vector<std::string>;

namespace {

// Writes "hook <object>.<Hook>" to the trace, like HookRecorder, for the per-frame hooks only.
class Recording : public engine::Component {
protected:
    void Record(std::string_view hook) {
        GetWorld().GetTrace().Emit("hook", GetGameObject().Name() + "." + std::string(hook));
    }
};

class PrivateHooks : public Recording {
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
};
class UpdateBase : public Recording {
protected:
    void Update() override { Record("Update"); }
};
class InheritsUpdate final : public UpdateBase {};
class PublicLateUpdate final : public Recording {
public:
    void LateUpdate() override { Record("LateUpdate"); }
};

class FrameHookTest : public ::testing::Test, protected WorldFixture {};

// The world calls only the hooks a type overrides: an override must be found whatever its
// access, wherever it is declared and however the component was made.
TEST_F(FrameHookTest, EveryOverrideIsCalledWhateverItsAccessOrMaker) {
    types.Register<PrivateHooks>("PrivateHooks");
    world.CreateGameObject("private").AddComponent<PrivateHooks>();
    world.CreateGameObject("inherited").AddComponent<InheritsUpdate>();
    world.CreateGameObject("public").AddComponent<PublicLateUpdate>();
    std::unique_ptr<engine::Object> made = types.Find("PrivateHooks")->Create();
    world.CreateGameObject("registry")
        .AttachComponent(std::unique_ptr<engine::Component>(static_cast<engine::Component*>(made.release())),
                         true);
    world.CreateGameObject("plain").AttachComponent(std::make_unique<PrivateHooks>(), true);
    Frames(1);
    EXPECT_EQ(HookLines(world), (Strings{"private.Update", "inherited.Update", "registry.Update",
                                         "plain.Update", "private.LateUpdate", "public.LateUpdate",
                                         "registry.LateUpdate", "plain.LateUpdate"}));
}

// Runs `next` once from its next Update.
class Scripted final : public Recording {
public:
    std::function<void()> next;

protected:
    void Update() override {
        Record("Update");
        if (next) {
            std::exchange(next, nullptr)();
        }
    }
};

// Updates run in attach order however often components are switched, and a change made during
// the walk counts as if each component were checked when the walk reaches it.
TEST_F(FrameHookTest, UpdatesKeepAttachOrderAndSeeChangesMadeDuringTheWalk) {
    std::vector<Scripted*> s;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        s.push_back(&world.CreateGameObject(name).AddComponent<Scripted>());
    }
    Frames(1);
    s[1]->SetEnabled(false);
    s[2]->SetEnabled(false);
    s[0]->SetEnabled(false);
    s[0]->SetEnabled(true);  // back in its place, not at the end
    s[0]->next = [&] {
        s[2]->SetEnabled(true);                // ahead of the walk: called now
        world.Destroy(s[3]->GetGameObject());  // ahead: skipped
    };
    s[2]->next = [&] {
        s[1]->SetEnabled(true);  // behind: from the next frame on
        s[4]->GetGameObject().SetActive(false);
        s[4]->GetGameObject().SetActive(true);  // ahead, out and in again: called once
    };
    world.GetTrace().Clear();
    Frames(1);
    EXPECT_EQ(HookLines(world), (Strings{"a.Update", "c.Update", "e.Update"}));
    world.GetTrace().Clear();
    Frames(1);
    EXPECT_EQ(HookLines(world), (Strings{"a.Update", "b.Update", "c.Update", "e.Update"}));
}

}  // namespace

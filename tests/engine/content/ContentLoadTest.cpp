/*
 * Loads real content files into a world and checks the result: hook order, field values,
 * references, wired events, template copies, and loads that finish on later frames. The fixture is
 * itself a ContentWorld over the test data folder, so every test starts with an empty world and
 * uses its loader and world directly. Synchronous loads are checked at once, while asynchronous
 * ones need Frames to advance before their callbacks run. Much of the evidence comes from the
 * world's trace, which records hooks, scene changes and errors in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/epsilon.hpp>

#include "ContentTestTypes.h"
#include "engine/math/Rotation.h"

using content_test::ContentWorld;
using content_test::Door;
using content_test::Season;
using testing_support::HookLines;
using Strings = std::vector<std::string>;

namespace {

// Every component has to be within 1e-4, which leaves room for rounding in the transform
// calculations.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}
// Compares by the angle between the two rotations, not component by component.
bool Near(glm::quat a, glm::quat b) {
    return engine::math::Angle(a, b) < 1e-2f;
}

// Protected inheritance lets the tests use content, world, Find and Frames as their own members.
// The expected values in these tests repeat what the data files say, so the two have to be changed
// together.
class ContentLoadTest : public ::testing::Test, protected ContentWorld {
protected:
    ContentLoadTest() : ContentWorld(std::filesystem::path(TIPTOE_TEST_DATA_DIR) / "content") {}

    // The name must belong to an object that has a Door, since the result is a reference. The
    // expectation only records a missing name; gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    Door& DoorOn(std::string_view name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Door>();
    }
};

TEST_F(ContentLoadTest, EveryCreationHookOfASceneRunsBeforeAnyStart) {
    // No frame has run yet, so the list below shows exactly what happens inside LoadScene, and it
    // has no Start in it.
    ASSERT_TRUE(content.LoadScene("scenes/first.json"));
    // File order; the inactive object and the disabled component wake but are not enabled.
    EXPECT_EQ(HookLines(world),
              (Strings{"Root.Awake", "Root.OnEnable", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                       "Sleeping.Awake", "Off.Awake", "Door1.Awake", "Door1.OnEnable", "Panel.Awake"}));
    EXPECT_EQ(DoorOn("A")._otherSpeedAtAwake, 5.f)
        << "fields of later objects are set before the first Awake";
    Frames(1);
    // Start waits for the first frame and goes only to what is enabled: Sleeping, Off and Panel
    // woke above but are missing here.
    EXPECT_EQ(HookLines(world, "Start"), (Strings{"Root.Start", "A.Start", "B.Start", "Door1.Start"}));
}

TEST_F(ContentLoadTest, ObjectsFieldsAndReferencesAreBuiltAsWritten) {
    ASSERT_TRUE(content.LoadScene("scenes/first.json"));
    engine::GameObject& a = *Find("A");
    EXPECT_EQ(a.Layer(), 3);
    EXPECT_EQ(a.Tag(), "Front");
    EXPECT_EQ(a.GetTransform().Parent(), &Find("Root")->GetTransform());
    EXPECT_TRUE(Near(a.GetTransform().LocalPosition(), {1.f, 2.f, 3.f}));
    EXPECT_TRUE(Near(a.GetTransform().LocalRotation(), engine::math::FromEuler({0.f, 90.f, 0.f})));
    EXPECT_TRUE(Near(a.GetTransform().LocalScale(), {1.f, 1.f, 2.f}));
    EXPECT_FALSE(Find("Sleeping")->ActiveSelf());
    EXPECT_FALSE(Find("Off")->GetComponent<testing_support::HookRecorder>()->Enabled());

    Door& door = DoorOn("A");
    EXPECT_EQ(door._speed, 1.5f);
    EXPECT_EQ(door._count, 2);
    EXPECT_EQ(door._label, "front");
    EXPECT_EQ(door._season, Season::Christmas);
    EXPECT_TRUE(Near(door._tilt, engine::math::FromEuler({0.f, 90.f, 0.f})));
    EXPECT_TRUE(Near(door._offset, {1.f, 2.f, 3.f}));
    // What a reference yields depends on the field's type: _target gives a Transform, _other a
    // Door and _owner the object itself.
    EXPECT_EQ(door._target.Get(), &Find("Root")->GetTransform());
    EXPECT_EQ(door._other.Get(), &DoorOn("B"));
    EXPECT_EQ(door._owner.Get(), Find("Handle")) << "an id path reaches into a template instance";
    // The size is asserted because the next lines index the list, and a short one would be read
    // past its end.
    ASSERT_EQ(door._doors.size(), 3u);
    EXPECT_EQ(door._doors[0].Get(), &DoorOn("B"));
    EXPECT_EQ(door._doors[1].Get(), &DoorOn("Door1"));
    EXPECT_EQ(door._doors[2].Get(), &door) << "a component id names the component";
    ASSERT_TRUE(door._item);
    EXPECT_EQ(door._item->_title, "Key");
    EXPECT_EQ(door._item->ContentPath(), "data/items.json#key");
    EXPECT_EQ(door._item.Get(), DoorOn("Door1")._item.Get()) << "one asset object per key";
    EXPECT_EQ(door._item->_next->_next.Get(), door._item.Get()) << "assets may point at each other";
    EXPECT_EQ(door._next.Path(), "scenes/second.json");
    EXPECT_EQ(door._spawn.Path(), "templates/door.json");
    ASSERT_EQ(door._captions.size(), 2u);
    EXPECT_EQ(door._captions[0].season, Season::Winter);
    EXPECT_EQ(door._captions[1].text, "Warm");
    EXPECT_EQ(door._captions[1].season, Season::Summer) << "a missing record field keeps its default";
}

TEST_F(ContentLoadTest, WiredEventsCallTheirMethodsWithConstantsOrTheEventValue) {
    ASSERT_TRUE(content.LoadScene("scenes/first.json"));
    Door& door = DoorOn("A");
    Door& b = DoorOn("B");
    // One Invoke runs several wired calls on different targets; the four expectations that follow
    // are all effects of it.
    door._onOpen.Invoke();
    EXPECT_TRUE(Find("Sleeping")->ActiveSelf()) << "GameObject.SetActive(true)";
    EXPECT_EQ(b._count, 3);
    EXPECT_EQ(b._speed, 4.f) << "an integer constant passes to a float method";
    EXPECT_TRUE(door._open);
    ASSERT_EQ(door._onMove.PersistentCalls().size(), 1u);
    // This call has no constant of its own, so the vector given to Invoke below is what reaches
    // the method.
    EXPECT_TRUE(door._onMove.PersistentCalls()[0].usesEventValue);
    door._onMove.Invoke({1.f, 2.f});
    EXPECT_EQ(door._moved, glm::vec2(1.f, 2.f));
}

TEST_F(ContentLoadTest, TemplateInstancesTakeTheirOverridesAndKeepTheirOwnReferences) {
    ASSERT_TRUE(content.LoadScene("scenes/first.json"));
    engine::GameObject& frame = *Find("Door1");
    EXPECT_EQ(frame.GetTransform().Parent(), &Find("Root")->GetTransform());
    EXPECT_TRUE(Near(frame.GetTransform().LocalPosition(), {0.f, 0.f, 5.f})) << "the instance's own position";
    EXPECT_TRUE(Near(frame.GetTransform().LocalScale(), {2.f, 2.f, 2.f}))
        << "the template root's scale stays";
    Door& door = *frame.GetComponent<Door>();
    EXPECT_EQ(door._speed, 9.f) << "override";
    EXPECT_EQ(door._other.Get(), &DoorOn("B"))
        << "an override's references resolve in the file that writes it";
    ASSERT_TRUE(door._target);
    EXPECT_EQ(&door._target->GetGameObject(), Find("Handle"));
    // Handle comes from a template used inside the door template. Its parent is this instance's
    // root, so the reference was resolved within the copy.
    EXPECT_EQ(door._target->Parent(), &frame.GetTransform()) << "nested instance under the template root";
    EXPECT_FALSE(Find("Panel")->ActiveSelf()) << "override";
}

TEST_F(ContentLoadTest, TemplateCopiesUnderAParentOrAtAPose) {
    const engine::Template* source = content.LoadTemplate("templates/door.json");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(content.LoadTemplate("templates/door.json"), source) << "kept after the first load";

    engine::GameObject& holder = world.CreateGameObject("Holder");
    // The holder is both moved and turned, so that local and world values differ and a mix-up
    // between them would show.
    holder.GetTransform().SetPosition({10.f, 0.f, 0.f});
    holder.GetTransform().SetRotation(engine::math::FromEuler({0.f, 90.f, 0.f}));
    engine::GameObject* underParent = content.Instantiate(*source, holder.GetTransform());
    ASSERT_NE(underParent, nullptr);
    const engine::Transform& local = underParent->GetTransform();
    EXPECT_EQ(local.Parent(), &holder.GetTransform());
    EXPECT_TRUE(Near(local.LocalPosition(), {1.f, 0.f, 0.f}));
    EXPECT_TRUE(Near(local.LocalRotation(), engine::math::FromEuler({0.f, 90.f, 0.f})));
    EXPECT_TRUE(Near(local.LocalScale(), {2.f, 2.f, 2.f}));
    EXPECT_TRUE(Near(local.Position(), holder.GetTransform().TransformPoint({1.f, 0.f, 0.f})));
    // The local position (1, 0, 0) turned by 90 degrees about Y becomes (0, 0, -1); adding the
    // holder's (10, 0, 0) gives (10, 0, -1). The two turns of 90 degrees add up to 180.
    EXPECT_TRUE(Near(local.Position(), {10.f, 0.f, -1.f}));
    EXPECT_TRUE(Near(local.Rotation(), engine::math::FromEuler({0.f, 180.f, 0.f})));
    EXPECT_EQ(HookLines(world, "Awake"), (Strings{"Door.Awake", "Panel.Awake"}))
        << "hooks run in Instantiate";

    const glm::quat turn = engine::math::FromEuler({0.f, 45.f, 0.f});
    // A pose replaces the root's own position and rotation, but the scale of 2 written in the
    // template stays.
    engine::GameObject* atPose = content.Instantiate(*source, {3.f, 0.f, 4.f}, turn);
    ASSERT_NE(atPose, nullptr);
    EXPECT_EQ(atPose->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(Near(atPose->GetTransform().Position(), {3.f, 0.f, 4.f}));
    EXPECT_TRUE(Near(atPose->GetTransform().Rotation(), turn));
    EXPECT_TRUE(Near(atPose->GetTransform().LocalScale(), {2.f, 2.f, 2.f}));
    // Each copy's references point into that copy.
    const Door& second = *atPose->GetComponent<Door>();
    EXPECT_TRUE(second._target->IsChildOf(atPose->GetTransform()));
    EXPECT_FALSE(second._target->IsChildOf(underParent->GetTransform()));
}

TEST_F(ContentLoadTest, AsynchronousLoadsCompleteOnLaterFramesInCompletionOrder) {
    Strings completions;
    // The latency is taken when a load is asked for. Changing it before the second request does
    // not affect the first, which still completes on frame 2.
    content.SetLatencyFrames(2);
    content.LoadSceneAsync("scenes/first.json", [&](bool succeeded) {
        completions.push_back("first " + std::to_string(succeeded) + " @" +
                              std::to_string(world.Time().FrameCount()));
    });
    content.SetLatencyFrames(0);  // counts as 1
    content.LoadSceneAsync("scenes/second.json", [&](bool succeeded) {
        completions.push_back("second " + std::to_string(succeeded) + " @" +
                              std::to_string(world.Time().FrameCount()));
    });
    EXPECT_TRUE(completions.empty()) << "never inside the call";
    EXPECT_EQ(world.Objects().size(), 0u);
    Frames(1);
    // The entry reads name, success as 0 or 1, and the frame of completion. The second request
    // overtakes the first because it waits one frame and not two.
    EXPECT_EQ(completions, (Strings{"second 1 @1"}));
    EXPECT_NE(Find("Second"), nullptr);
    Frames(1);
    EXPECT_EQ(completions, (Strings{"second 1 @1", "first 1 @2"}));
    EXPECT_EQ(Find("Second"), nullptr) << "replaced by the later completion";
    EXPECT_EQ(world.ActiveScene().Path(), "scenes/first.json");

    Strings scenes;
    for (const std::string& line : world.GetTrace().Lines()) {
        if (line.find(" scene ") != std::string::npos) {
            // The marker " scene " is 7 characters long, so only the event and the path are kept.
            // Requests appear in the order asked, loads in the order completed.
            scenes.push_back(line.substr(line.find(" scene ") + 7));
        }
    }
    EXPECT_EQ(scenes, (Strings{"load asked scenes/first.json", "load asked scenes/second.json",
                               "loaded scenes/second.json", "loaded scenes/first.json"}));
}

TEST_F(ContentLoadTest, CancelledSceneLoadBuildsNothingAndNeverCompletes) {
    Strings completions;
    const std::uint64_t first =
        content.LoadSceneAsync("scenes/first.json", [&](bool) { completions.push_back("first"); });
    const std::uint64_t second =
        content.LoadSceneAsync("scenes/second.json", [&](bool) { completions.push_back("second"); });
    EXPECT_NE(first, second);
    EXPECT_TRUE(content.CancelSceneLoad(first));
    EXPECT_FALSE(content.CancelSceneLoad(first)) << "already dropped";
    // Enough frames for the remaining load to finish, so the missing "first" is due to the
    // cancellation and not to stopping early.
    Frames(2);
    EXPECT_EQ(completions, (Strings{"second"}));
    EXPECT_EQ(world.ActiveScene().Path(), "scenes/second.json");
    EXPECT_EQ(Find("Sleeping"), nullptr) << "nothing of the first scene was built";
    EXPECT_FALSE(content.CancelSceneLoad(second)) << "a load that is over cannot be dropped";
    EXPECT_FALSE(content.CancelSceneLoad(0));
    const auto& lines = world.GetTrace().Lines();
    // Exactly one line: the repeated cancel, the late one and the one with id 0 must not leave a
    // trace of their own.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("scene load dropped scenes/first.json") != std::string::npos;
                            }),
              1);
}

TEST_F(ContentLoadTest, TemplateLoadsCompleteOnALaterFrame) {
    const engine::Template* loaded = nullptr;
    // The optional separates a callback that has not run from one that ran with nullptr. For the
    // other load a plain pointer is enough, as its result is not null.
    std::optional<const engine::Template*> missing;
    content.LoadTemplateAsync("templates/door.json",
                              [&](const engine::Template* source) { loaded = source; });
    content.LoadTemplateAsync("templates/none.json",
                              [&](const engine::Template* source) { missing = source; });
    EXPECT_EQ(loaded, nullptr);
    EXPECT_FALSE(missing.has_value());
    Frames(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Path(), "templates/door.json");
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, nullptr);
    EXPECT_EQ(world.ActiveScene().Path(), "untitled") << "no scene change";
}

TEST_F(ContentLoadTest, SceneLoadReplacesTheSceneButKeepsTheKeptObject) {
    ASSERT_TRUE(content.LoadScene("scenes/first.json"));
    engine::GameObject& keeper = world.CreateGameObject("Keeper");
    world.DontDestroyOnLoad(keeper);
    // A reference into the old scene, used below to see that its object is gone as soon as
    // LoadScene returns, with no frame in between.
    engine::Ref<Door> old(&DoorOn("A"));
    Frames(1);
    // Drops the hook lines of the first scene, so that the Awake list at the end holds only what
    // the second load caused.
    world.GetTrace().Clear();

    ASSERT_TRUE(content.LoadScene("scenes/second.json"));
    EXPECT_FALSE(old) << "the old scene is gone";
    EXPECT_EQ(Find("Keeper"), &keeper);
    EXPECT_NE(Find("Second"), nullptr);
    // Only Keeper and Second remain.
    EXPECT_EQ(world.Objects().size(), 2u);
    EXPECT_EQ(HookLines(world, "Awake"), (Strings{"Second.Awake"}));
}

TEST_F(ContentLoadTest, AFailedLoadKeepsTheCurrentScene) {
    ASSERT_TRUE(content.LoadScene("scenes/second.json"));
    // Starts as true so that only a callback reporting failure can turn it to false.
    bool result = true;
    content.LoadSceneAsync("scenes/missing.json", [&](bool succeeded) { result = succeeded; });
    Frames(1);
    EXPECT_FALSE(result);
    EXPECT_NE(Find("Second"), nullptr);
    EXPECT_EQ(world.Log().ErrorCount(), 1u);
    const Strings& lines = world.GetTrace().Lines();
    // Trace lines carry text before the message, so only their ends are compared.
    auto has = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.ends_with(text); });
    };
    EXPECT_TRUE(has("error scenes/missing.json: no content file 'scenes/missing.json'"));
    EXPECT_TRUE(has("scene load failed scenes/missing.json: 1 error"));
}

}  // namespace

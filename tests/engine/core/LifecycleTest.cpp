/*
 * Pins the order in which component hooks run as objects are created, switched on and off,
 * reparented, destroyed and stepped through frames. Most tests create objects with a recorder
 * component, step the world with Frames, and compare the lines that HookLines reads back, such as
 * "a.Awake", either in full or filtered by hook name. Small local components are used where a hook
 * has to act itself, for example by activating, creating or destroying something. Where a test
 * clears the trace midway, it drops the hooks of the setup, so that the next comparison covers
 * only the step under test.
 */
#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using testing_support::HookLines;
using testing_support::HookRecorder;
using testing_support::WorldFixture;
using Strings = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test, protected WorldFixture {};

TEST_F(LifecycleTest, CreationHooksRunAtOnceAndStartBeforeTheFirstUpdate) {
    Recorded("a");
    // Compared before a frame has run, so both hooks must come from the creation itself. The other
    // three then follow within one frame.
    EXPECT_EQ(HookLines(world), (Strings{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(HookLines(world), (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, NoStartWhileInactiveThenStartOnActivation) {
    engine::GameObject& parent = world.CreateGameObject("parent");
    parent.SetActive(false);
    // The parent is already inactive here, so the child is inactive in the hierarchy from its
    // first moment although nothing cleared its own flag.
    Recorded("child", &parent.GetTransform());
    Frames(3);
    EXPECT_EQ(HookLines(world), (Strings{"child.Awake"})) << "awake even when inactive, nothing else";

    parent.SetActive(true);
    // Read before the next frame: OnEnable runs inside SetActive, while Start waits for the
    // frame's start phase.
    EXPECT_EQ(HookLines(world, "OnEnable"), (Strings{"child.OnEnable"}));
    Frames(1);
    EXPECT_EQ(HookLines(world, "Start"), (Strings{"child.Start"}));
}

TEST_F(LifecycleTest, NoStartForAComponentDestroyedFirst) {
    engine::GameObject& object = Recorded("gone");
    // No frame has run, so Start is still pending when the object goes. Two frames follow to show
    // that neither the next start phase nor a later one picks it up.
    world.Destroy(object);
    Frames(2);
    EXPECT_EQ(HookLines(world), (Strings{"gone.Awake", "gone.OnEnable", "gone.OnDisable", "gone.OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledComponentWaitsForItsStart) {
    engine::GameObject& object = world.CreateGameObject("late");
    auto& recorder = object.AddComponent<HookRecorder>();
    // Here the object stays active and only the component is off. That alone must hold Start back.
    recorder.SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(HookLines(world, "Start").empty());
    recorder.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(HookLines(world, "Start"), (Strings{"late.Start"}));
}

TEST_F(LifecycleTest, WaitingComponentsStartInAwakeOrderNotInTheOrderTheyWake) {
    engine::GameObject& first = Recorded("first");
    engine::GameObject& second = Recorded("second");
    engine::GameObject& third = Recorded("third");
    // The three awoke as first, second, third and are woken below in reverse. Two wait through
    // their object's flag and one through its component's flag, so both kinds of waiting must
    // share a single order.
    first.SetActive(false);
    second.GetComponent<HookRecorder>()->SetEnabled(false);
    third.SetActive(false);
    Frames(2);
    ASSERT_TRUE(HookLines(world, "Start").empty());

    third.SetActive(true);
    second.GetComponent<HookRecorder>()->SetEnabled(true);
    first.SetActive(true);
    Frames(1);
    EXPECT_EQ(HookLines(world, "Start"), (Strings{"first.Start", "second.Start", "third.Start"}));
}

TEST_F(LifecycleTest, AStartWakingWaitingComponentsStartsOnlyThoseAwokenAfterItThisFrame) {
    // Activates its targets from its Start, in the middle of the start phase.
    struct Waker : engine::Component {
        void Start() override {
            for (engine::GameObject* target : targets) {
                target->SetActive(true);
            }
        }
        std::vector<engine::GameObject*> targets;
    };
    engine::GameObject& early = Recorded("early");
    early.SetActive(false);
    // This frame passes while the object is inactive, so "early" is awake but unstarted before the
    // waker exists.
    Frames(1);
    auto& waker = world.CreateGameObject("waker").AddComponent<Waker>();
    engine::GameObject& late = Recorded("late");
    late.SetActive(false);
    // The awake order is early, waker, late. When the waker's Start runs, late is still ahead in
    // the phase and starts in the same frame, while early is already behind and waits for the
    // next. Listing late first shows nothing by itself; the places in the awake order decide.
    waker.targets = {&late, &early};

    Frames(1);
    EXPECT_EQ(HookLines(world, "Start"), (Strings{"late.Start"})) << "the phase has passed the earlier one";
    Frames(1);
    // The trace was not cleared, so the list still holds the line of the frame before.
    EXPECT_EQ(HookLines(world, "Start"), (Strings{"late.Start", "early.Start"}));
}

TEST_F(LifecycleTest, DeactivationReachesEveryActiveDescendantOnce) {
    engine::GameObject& root = Recorded("root");
    engine::GameObject& child = Recorded("child", &root.GetTransform());
    engine::GameObject& offChild = Recorded("off", &root.GetTransform());
    // Switched off before the trace is cleared. Its own OnDisable is therefore gone from the
    // lines, and the root's deactivation must not cause a second one.
    offChild.SetActive(false);
    world.GetTrace().Clear();

    root.SetActive(false);
    EXPECT_EQ(HookLines(world), (Strings{"root.OnDisable", "child.OnDisable"}));
    // The child keeps its own flag and only its state in the hierarchy changes. That is how
    // switching the root back on revives the child but leaves "off" alone, whose own flag is still
    // cleared.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    root.SetActive(false);  // no change, no hooks
    root.SetActive(true);
    EXPECT_EQ(HookLines(world, "OnEnable"), (Strings{"root.OnEnable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivatesAndBack) {
    engine::GameObject& off = world.CreateGameObject("off");
    off.SetActive(false);
    engine::GameObject& mover = Recorded("mover");
    engine::GameObject& child = Recorded("child", &mover.GetTransform());
    // Uses up the Start hooks, so that they do not turn up in the lines compared after the clear.
    Frames(1);
    world.GetTrace().Clear();

    mover.GetTransform().SetParent(&off.GetTransform());
    // Read before the frame: the flags of the whole moved subtree follow the new parent as soon as
    // SetParent returns.
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frames(1);
    EXPECT_EQ(HookLines(world), (Strings{"mover.OnDisable", "child.OnDisable"})) << "and no updates";
    world.GetTrace().Clear();
    mover.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
    Frames(1);
    // No Start appears, since both components had theirs before the move. Update runs for both
    // objects before LateUpdate runs for either.
    EXPECT_EQ(HookLines(world), (Strings{"mover.OnEnable", "child.OnEnable", "mover.Update", "child.Update",
                                         "mover.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, EveryFlagOfTheSubtreeChangesBeforeTheFirstHook) {
    // Notes, when disabled, whether the other object reads as active.
    struct Watcher : engine::Component {
        void OnDisable() override { sawActive = other->ActiveInHierarchy(); }
        engine::GameObject* other = nullptr;
        // Starts as true, so the check also fails if OnDisable did not run at all.
        bool sawActive = true;
    };
    engine::GameObject& root = world.CreateGameObject("root");
    engine::GameObject& middle = world.CreateGameObject("middle", &root.GetTransform());
    engine::GameObject& leaf = world.CreateGameObject("leaf", &middle.GetTransform());
    auto& watcher = root.AddComponent<Watcher>();
    watcher.other = &leaf;
    // The root's hook runs inside this call and looks two levels down. If each object's flag
    // changed just before its own hook, the leaf would still read as active at that moment.
    root.SetActive(false);
    EXPECT_FALSE(watcher.sawActive);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(leaf.ActiveSelf());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartInALaterPhase) {
    // A component that makes another one from its Update.
    struct Maker : engine::Component {
        void Update() override {
            // Update runs again in the second frame; the flag keeps it from making another object.
            if (!made) {
                made = true;
                GetWorld().CreateGameObject("made").AddComponent<HookRecorder>();
            }
        }
        bool made = false;
    };
    world.CreateGameObject("maker").AddComponent<Maker>();
    Frames(1);
    // The maker records nothing itself, so these lines belong to the new object alone. It was
    // created in the update phase, when this frame's start phase was over, and so it starts in the
    // next frame.
    EXPECT_EQ(HookLines(world), (Strings{"made.Awake", "made.OnEnable"})) << "no Update before its Start";
    Frames(1);
    EXPECT_EQ(HookLines(world, "Start"), (Strings{"made.Start"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    engine::GameObject& parent = Recorded("parent");
    engine::GameObject& child = Recorded("child", &parent.GetTransform());
    // The handle turns false once its target is destroyed, so it can be tested at a time when the
    // plain reference must not be used.
    engine::Ref<engine::GameObject> childRef(child);
    Frames(1);
    // Only the parent is named; the child goes with it, and the parent's OnDestroy comes first.
    world.Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(HookLines(world, "OnDestroy"), (Strings{"parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(world.Objects().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    engine::GameObject& object = Recorded("host");
    auto* recorder = object.GetComponent<HookRecorder>();
    // The recorder pointer must not be used after the next frame, but the object reference stays
    // valid because only the component is destroyed.
    world.Destroy(*recorder);
    Frames(1);
    EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(world.Objects().size(), 1u);
}

TEST_F(LifecycleTest, ManyDestroysInOneFrameKeepTheRestInAttachOrder) {
    // Names itself on focus; on destroy, destroys its follower (in the same end of frame).
    struct Listener : engine::Component {
        std::vector<std::string>* log = nullptr;
        Listener* follower = nullptr;
        void OnApplicationFocus(bool) override { log->push_back(GetGameObject().Name()); }
        void OnDestroy() override {
            if (follower != nullptr) {
                // Runs while the end of the frame is already working through its destroys, so the
                // follower joins a list that is being processed.
                GetWorld().Destroy(*follower);
            }
        }
    };
    std::vector<std::string> focus;
    std::vector<Listener*> listeners;
    std::vector<engine::GameObject*> objects;
    // Gives objects "0" to "11", each with its recorder attached first and its listener second.
    for (int i = 0; i < 12; ++i) {
        objects.push_back(&Recorded(std::to_string(i)));
        listeners.push_back(&objects.back()->AddComponent<Listener>());
        listeners.back()->log = &focus;
    }
    Frames(1);
    listeners[2]->follower = listeners[9];
    // The requests mix single components with a whole object and are out of attach order, 5 before
    // 2 and 0 after both. The order of the survivors therefore cannot come from the order of the
    // requests.
    world.Destroy(*listeners[5]);
    world.Destroy(*listeners[2]);
    world.Destroy(*objects[0]->GetComponent<HookRecorder>());
    world.Destroy(*objects[7]);
    world.Destroy(*listeners[11]);
    world.GetTrace().Clear();
    Frames(1);
    // Only recorders write these lines: that of object 0, destroyed alone, and that of object 7,
    // which goes with its object. The destroyed listeners leave none.
    EXPECT_EQ(HookLines(world, "OnDestroy"), (Strings{"0.OnDestroy", "7.OnDestroy"}));
    world.SendApplicationFocus(true);
    // Of the twelve listeners, 2, 5 and 11 were destroyed directly, 7 with its object and 9 by the
    // OnDestroy of 2. The seven left must be told in the order they were attached.
    EXPECT_EQ(focus, (Strings{"0", "1", "3", "4", "6", "8", "10"}));
    EXPECT_EQ(objects[2]->GetComponent<Listener>(), nullptr);
    EXPECT_EQ(objects[9]->GetComponent<Listener>(), nullptr) << "destroyed by an OnDestroy";
    EXPECT_NE(objects[9]->GetComponent<HookRecorder>(), nullptr);
    ASSERT_EQ(objects[0]->Components().size(), 1u);
    // The listener was at index 1 behind the recorder and has moved up, so no empty slot stays
    // behind.
    EXPECT_EQ(objects[0]->Components()[0].get(), listeners[0]);
    // Twelve objects less number 7; losing a component does not remove its object.
    EXPECT_EQ(world.Objects().size(), 11u);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : engine::Component {
        // This object is created before "after", so its exception comes first in the update phase
        // and would stop the other's Update if it escaped.
        void Update() override { throw std::runtime_error("boom"); }
    };
    world.CreateGameObject("faulty").AddComponent<Faulty>();
    Recorded("after");
    Frames(1);
    EXPECT_EQ(world.Log().ErrorCount(), 1u);
    EXPECT_EQ(HookLines(world, "Update"), (Strings{"after.Update"}));
}

TEST_F(LifecycleTest, ReplacingScenesKeepsOnlyTheKeptObject) {
    engine::GameObject& kept = Recorded("kept");
    Recorded("keptChild", &kept.GetTransform());
    world.DontDestroyOnLoad(kept);
    engine::Ref<engine::GameObject> other(Recorded("other"));
    // No frame is stepped after this call, so the destruction checked below has to happen within
    // it.
    world.ReplaceScenes("scenes/next.json");
    EXPECT_FALSE(other);
    // The kept object and its child: keeping an object keeps what hangs under it, though only the
    // parent was named.
    ASSERT_EQ(world.Objects().size(), 2u);
    EXPECT_EQ(world.ActiveScene().Path(), "scenes/next.json");
    EXPECT_EQ(HookLines(world, "OnDestroy"), (Strings{"other.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentLookupOnObjectAndAncestors) {
    struct Base : engine::Component {};
    struct Derived : Base {};
    engine::GameObject& root = world.CreateGameObject("root");
    root.AddComponent<Derived>();
    engine::GameObject& middle = world.CreateGameObject("middle", &root.GetTransform());
    engine::GameObject& leaf = world.CreateGameObject("leaf", &middle.GetTransform());

    EXPECT_NE(root.GetComponent<Base>(), nullptr) << "by base type";
    EXPECT_EQ(leaf.GetComponent<Base>(), nullptr);
    // Neither leaf nor middle has such a component, so the search must climb two levels. It finds
    // the derived component by its base type.
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), root.GetComponent<Derived>());
    // Only the root holds the component, so a search in the children has to begin with the object
    // itself.
    EXPECT_EQ(root.GetComponentInChildren<Derived>(), root.GetComponent<Derived>());
    root.SetActive(false);
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), nullptr) << "inactive objects are skipped";
    // Passing true includes inactive objects, so the component that the call above skipped is
    // found again.
    EXPECT_NE(leaf.GetComponentInParent<Base>(true), nullptr);
}

}  // namespace

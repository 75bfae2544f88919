#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

/// A trigger box "room" (x from -1 to 1) with a recorder, and the character "boy" with a recorder,
/// standing at x = -3 on a floor.
class TriggerContactTest : public PhysicsFixture {
protected:
    TriggerContactTest()
        : room(Box("room", {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, RoomLayer, true)),
          boy(Character("boy", {-3.f, 0.05f, 0.f})) {
        Box("floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
        room.GetGameObject().AddComponent<TriggerRecorder>();
        boy.GetGameObject().AddComponent<TriggerRecorder>();
        boy.GetGameObject().SetLayer(BoyLayer);
        Frames(1);
    }

    /// Walks the boy along +x by `step` per frame for `frames` frames.
    void Walk(float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            boy.Move({step, -0.02f, 0.f});
            Frames(1);
        }
    }

    static constexpr int RoomLayer = 5;
    static constexpr int BoyLayer = 8;
    engine::BoxCollider& room;
    engine::CharacterController& boy;
};

TEST_F(TriggerContactTest, WalkingThroughSendsOneEnterAndOneExitToBothSides) {
    // A sensor carried by the boy never reports the boy himself.
    engine::GameObject& sensor = world.CreateGameObject("sensor", &boy.GetTransform());
    sensor.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    sensor.AddComponent<TriggerRecorder>();
    Walk(0.1f, 20);  // to x = -1: the capsule (radius 0.5) is half inside
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)"}));
    Walk(0.1f, 60);  // through and out at x = 3
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)", "room.Exit(boy)", "boy.Exit(room)"}));
}

TEST_F(TriggerContactTest, TheLayerMatrixBlocksAPair) {
    physics.SetLayerCollision(BoyLayer, RoomLayer, false);
    EXPECT_FALSE(physics.LayersCollide(RoomLayer, BoyLayer));
    Walk(0.1f, 30);
    EXPECT_TRUE(Hooks().empty());
    // Allowed again while inside: the contact starts then.
    physics.SetLayerCollision(RoomLayer, BoyLayer, true);
    Frames(1);
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)"}));
}

TEST_F(TriggerContactTest, OnlyMovingBodiesAreReported) {
    // A static crate inside the room, and one pushed through it by code: neither counts.
    Box("crate", {0.f, 0.5f, 0.f}, glm::vec3(0.5f));
    engine::BoxCollider& pushed = Box("pushed", {-3.f, 0.5f, 3.f}, glm::vec3(0.5f));
    for (int i = 0; i < 30; ++i) {
        pushed.GetTransform().Translate({0.1f, 0.f, -0.1f});
        Frames(1);
    }
    EXPECT_TRUE(Hooks().empty());
    // A solid collider below a KinematicBody is a moving body: a parent's body.
    engine::GameObject& parent = world.CreateGameObject("mom");
    parent.AddComponent<engine::KinematicBody>();
    engine::GameObject& body = world.CreateGameObject("mom body", &parent.GetTransform());
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.SetCenter({0.f, 1.f, 0.f});
    EXPECT_TRUE(capsule.IsMovingBody());
    EXPECT_FALSE(pushed.IsMovingBody());
    parent.GetTransform().SetPosition({0.f, 0.f, 0.f});
    Frames(1);
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(mom body)"}));
}

TEST_F(TriggerContactTest, EventsOfOnePhaseAreOrderedExitsFirstThenByCreation) {
    engine::BoxCollider& hall = Box("hall", {3.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, RoomLayer, true);
    hall.GetGameObject().AddComponent<TriggerRecorder>();
    boy.GetTransform().SetPosition({0.f, 0.05f, 0.f});  // into the room
    Frames(1);
    // In one frame: out of the room and into the hall, and into a porch created after the hall.
    engine::BoxCollider& porch = Box("porch", {3.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, RoomLayer, true);
    porch.GetGameObject().AddComponent<TriggerRecorder>();
    boy.GetTransform().SetPosition({3.f, 0.05f, 0.f});
    Frames(1);
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)", "room.Exit(boy)", "boy.Exit(room)",
                              "hall.Enter(boy)", "boy.Enter(hall)", "porch.Enter(boy)", "boy.Enter(porch)"}));
}

TEST_F(TriggerContactTest, TeleportBySwitchingOffAndOnSendsTheExitFromTheNewPose) {
    boy.GetTransform().SetPosition({0.f, 0.05f, 0.f});
    Frames(1);
    ASSERT_EQ(Hooks().size(), 2u);

    // Switched off and on in place: the pair ended and began again.
    boy.SetEnabled(false);
    boy.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)", "room.Exit(boy)", "boy.Exit(room)",
                              "room.Enter(boy)", "boy.Enter(room)"}));
    world.GetTrace().Clear();

    // Off, pose written, on: the capsule is out, so the room hears the exit once.
    boy.SetEnabled(false);
    boy.GetTransform().SetPosition({-6.f, 0.05f, 0.f});
    boy.SetEnabled(true);
    Frames(3);
    EXPECT_EQ(Hooks(), (Lines{"room.Exit(boy)", "boy.Exit(room)"}));
    // And the capsule moves on from where it was put.
    boy.Move({0.f, -0.1f, 0.f});
    EXPECT_NEAR(boy.GetTransform().Position().x, -6.f, 1e-5f);
}

TEST_F(TriggerContactTest, ASwitchedOffOrDestroyedColliderEndsItsContacts) {
    boy.GetTransform().SetPosition({0.f, 0.05f, 0.f});
    Frames(1);
    // Switched off and left off: the exit comes at the next physics phase.
    boy.GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)", "room.Exit(boy)"}));  // boy is inactive
    boy.GetGameObject().SetActive(true);
    Frames(1);
    world.GetTrace().Clear();

    // Destroyed while inside: the other side hears the exit at the destroy.
    world.Destroy(boy.GetGameObject());
    Frames(1);
    EXPECT_EQ(Hooks(), (Lines{"room.Exit(boy)"}));
    Frames(2);
    EXPECT_EQ(Hooks(), (Lines{"room.Exit(boy)"}));
}

TEST_F(TriggerContactTest, AReplacedSceneTearsDownWithoutExitsAmongItsObjectsButAKeptOneHearsIt) {
    boy.GetTransform().SetPosition({0.f, 0.05f, 0.f});
    engine::CharacterController& keeper = Character("keeper", {0.5f, 0.05f, 0.f});
    keeper.GetGameObject().AddComponent<TriggerRecorder>();
    keeper.GetGameObject().SetLayer(BoyLayer);
    world.DontDestroyOnLoad(keeper.GetGameObject());
    Frames(1);
    world.GetTrace().Clear();

    world.ReplaceScenes("next");
    EXPECT_EQ(Hooks(), (Lines{"keeper.Exit(room)"}))
        << "the room and the boy go together; the kept body outlives the room";
}

TEST_F(TriggerContactTest, AColliderReParentedUnderOrAwayFromAKinematicBodyFollowsAtTheNextPhase) {
    engine::GameObject& mom = world.CreateGameObject("mom");
    mom.AddComponent<engine::KinematicBody>();
    mom.GetTransform().SetPosition({0.f, 0.f, 6.f});
    engine::GameObject& bag = world.CreateGameObject("bag", &mom.GetTransform());
    bag.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.5f));
    Frames(1);

    // Put down, then carried into the room by code: static, so the room hears nothing.
    bag.GetTransform().SetParent(nullptr);
    bag.GetTransform().SetPosition({0.f, 1.f, 0.f});
    Frames(1);
    EXPECT_TRUE(Hooks().empty());
    // Picked up where it lies: a moving body inside the room.
    bag.GetTransform().SetParent(&mom.GetTransform());
    Frames(1);
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(bag)"}));
    // Put down again, and its carrier goes away: the pair ends, nothing refers to the carrier.
    bag.GetTransform().SetParent(nullptr);
    world.Destroy(mom);
    Frames(2);
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(bag)", "room.Exit(bag)"}));
    EXPECT_FALSE(bag.GetComponent<engine::BoxCollider>()->IsMovingBody());
}

// Four moving crates (each with its own KinematicBody) beside the room; some are taken out in
// each order, then the rest walk in together and out again.
TEST_F(TriggerContactTest, RemovingBodiesInAnyOrderKeepsTheReportsRight) {
    struct Case {
        const char* name;
        std::vector<int> removed;
        bool disable;  // switch off instead of destroying
    };
    const Case cases[] = {
        {"none", {}, false},
        {"the first", {0}, false},
        {"the last two, last first", {3, 2}, false},
        {"interleaved", {2, 0, 3}, false},
        {"switched off", {1, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.GetTrace().Clear();
        std::vector<engine::GameObject*> crates;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& crate = world.CreateGameObject("crate" + std::to_string(i));
            crate.AddComponent<engine::KinematicBody>();
            crate.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.3f));
            crate.GetTransform().SetPosition({static_cast<float>(i) * 0.4f - 0.6f, 1.f, 4.f});
            crates.push_back(&crate);
        }
        Frames(1);
        for (int removed : c.removed) {
            if (c.disable) {
                crates[removed]->SetActive(false);
            } else {
                world.Destroy(*crates[removed]);
                crates[removed] = nullptr;  // gone at the end of the frame
            }
            Frames(1);
        }
        Lines enters;
        Lines exits;
        for (int i = 0; i < 4; ++i) {
            if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end()) {
                enters.push_back("room.Enter(crate" + std::to_string(i) + ")");
                exits.push_back("room.Exit(crate" + std::to_string(i) + ")");
            }
        }
        const auto moveAll = [&](float dz) {
            for (engine::GameObject* crate : crates) {
                if (crate != nullptr) {
                    crate->GetTransform().Translate({0.f, 0.f, dz});
                }
            }
        };
        moveAll(-4.f);  // into the room
        Frames(1);
        EXPECT_EQ(Hooks(), enters);
        moveAll(4.f);  // and out again
        Frames(1);
        enters.insert(enters.end(), exits.begin(), exits.end());
        EXPECT_EQ(Hooks(), enters);
        for (engine::GameObject* crate : crates) {
            if (crate != nullptr) {
                world.Destroy(*crate);
            }
        }
        Frames(1);
    }
}

// Every way a collider inside the room stops or starts counting. The boy stands inside; the action
// runs between two frames; the hooks of the next two frames are compared.
TEST_F(TriggerContactTest, EachWayOfStoppingOrStartingToCountEndsOrBeginsThePair) {
    const Lines exitBoth{"room.Exit(boy)", "boy.Exit(room)"};
    const Lines exitThenEnter{"room.Exit(boy)", "boy.Exit(room)", "room.Enter(boy)", "boy.Enter(room)"};
    // A fresh room and boy for each case (some cases destroy them), both inside at the start.
    world.Destroy(room.GetGameObject());
    world.Destroy(boy.GetGameObject());
    Frames(1);
    engine::BoxCollider* volume = nullptr;
    engine::CharacterController* capsule = nullptr;
    engine::BoxCollider& hall = Box("hall", {3.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, RoomLayer, true);
    hall.GetGameObject().AddComponent<TriggerRecorder>();
    engine::GameObject& holder = world.CreateGameObject("holder");
    struct Case {
        const char* name;
        std::function<void()> action;
        Lines expected;
    };
    const auto teleport = [&](glm::vec3 feet) {
        capsule->SetEnabled(false);
        capsule->GetTransform().SetPosition(feet);
        capsule->SetEnabled(true);
    };
    const Case cases[] = {
        {"capsule disabled", [&] { capsule->SetEnabled(false); }, exitBoth},
        {"capsule disabled and enabled",
         [&] {
             capsule->SetEnabled(false);
             capsule->SetEnabled(true);
         },
         exitThenEnter},
        // An inactive object hears nothing; the room still does.
        {"object deactivated", [&] { capsule->GetGameObject().SetActive(false); }, {"room.Exit(boy)"}},
        {"object deactivated and activated",
         [&] {
             capsule->GetGameObject().SetActive(false);
             capsule->GetGameObject().SetActive(true);
         },
         exitThenEnter},
        {"parent deactivated",
         [&] {
             capsule->GetTransform().SetParent(&holder.GetTransform());
             holder.SetActive(false);
         },
         {"room.Exit(boy)"}},
        {"parent deactivated and activated",
         [&] {
             capsule->GetTransform().SetParent(&holder.GetTransform());
             holder.SetActive(false);
             holder.SetActive(true);
         },
         exitThenEnter},
        {"destroyed", [&] { world.Destroy(capsule->GetGameObject()); }, {"room.Exit(boy)"}},
        {"disabled, then destroyed",
         [&] {
             capsule->SetEnabled(false);
             world.Destroy(capsule->GetGameObject());
         },
         {"room.Exit(boy)"}},
        // The volume's side: it hears an exit for each body inside, and an enter when it is back.
        {"volume disabled", [&] { volume->SetEnabled(false); }, exitBoth},
        {"volume disabled and enabled",
         [&] {
             volume->SetEnabled(false);
             volume->SetEnabled(true);
         },
         exitThenEnter},
        {"volume deactivated", [&] { volume->GetGameObject().SetActive(false); }, {"boy.Exit(room)"}},
        {"volume destroyed", [&] { world.Destroy(volume->GetGameObject()); }, {"boy.Exit(room)"}},
        {"teleported out",
         [&] {
             teleport({-6.f, 0.05f, 0.f});
         },
         exitBoth},
        {"teleported within the room",
         [&] {
             teleport({0.3f, 0.05f, 0.2f});
         },
         exitThenEnter},
        {"teleported into the hall",
         [&] {
             teleport({3.f, 0.05f, 0.f});
         },
         {"room.Exit(boy)", "boy.Exit(room)", "hall.Enter(boy)", "boy.Enter(hall)"}},
        {"moving crate's body disabled and enabled",
         [&] {
             engine::GameObject& crate = world.CreateGameObject("crate");
             crate.GetTransform().SetPosition({0.f, 1.f, 0.f});
             crate.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.3f));
             auto& body = crate.AddComponent<engine::KinematicBody>();
             Frames(1);
             world.GetTrace().Clear();
             body.SetEnabled(false);
             body.SetEnabled(true);
         },
         {"room.Exit(crate)", "room.Enter(crate)"}},
        {"moved within the room",
         [&] {
             capsule->GetTransform().SetPosition({0.3f, 0.05f, 0.2f});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        volume = &Box("room", {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, RoomLayer, true);
        volume->GetGameObject().AddComponent<TriggerRecorder>();
        capsule = &Character("boy", {0.f, 0.05f, 0.f});
        capsule->GetGameObject().AddComponent<TriggerRecorder>();
        capsule->GetGameObject().SetLayer(BoyLayer);
        const engine::Ref<engine::Collider> volumeAlive(*volume);
        const engine::Ref<engine::Collider> capsuleAlive(*capsule);
        Frames(1);
        ASSERT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)"}));
        world.GetTrace().Clear();
        c.action();
        Frames(2);
        EXPECT_EQ(Hooks(), c.expected);
        for (engine::Collider* left : {volumeAlive.Get(), capsuleAlive.Get()}) {
            if (left != nullptr) {
                world.Destroy(left->GetGameObject());
            }
        }
        for (const auto& object : world.Objects()) {
            if (object->Name() == "crate") {
                world.Destroy(*object);
            }
        }
        holder.SetActive(true);
        Frames(1);
        world.GetTrace().Clear();
    }
}

// Something that starts counting already inside the room hears its enter at the first phase.
TEST_F(TriggerContactTest, ABodyOrVolumeThatStartsInsideEntersAtTheFirstPhase) {
    struct Case {
        const char* name;
        std::function<void()> action;
        Lines expected;
    };
    const Case cases[] = {
        {"a character created inside",
         [&] {
             Character("kid", {0.5f, 0.05f, 0.f});
         },
         {"room.Enter(kid)"}},
        {"a moving crate created inside",
         [&] {
             engine::GameObject& crate = world.CreateGameObject("crate");
             crate.GetTransform().SetPosition({0.f, 1.f, 0.f});
             crate.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.3f));
             crate.AddComponent<engine::KinematicBody>();
         },
         {"room.Enter(crate)"}},
        {"a character created switched off, then switched on",
         [&] {
             engine::CharacterController& kid = Character("kid", {0.5f, 0.05f, 0.f});
             kid.SetEnabled(false);
             Frames(1);
             kid.SetEnabled(true);
         },
         {"room.Enter(kid)"}},
        {"a volume created around the boy",
         [&] {
             boy.GetTransform().SetPosition({6.f, 0.05f, 0.f});
             Box("closet", {6.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, RoomLayer, true);
         },
         {"boy.Enter(closet)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.GetTrace().Clear();
        c.action();
        Frames(2);
        EXPECT_EQ(Hooks(), c.expected);
        for (const char* name : {"kid", "crate", "closet"}) {
            for (const auto& object : world.Objects()) {
                if (object->Name() == name) {
                    world.Destroy(*object);
                }
            }
        }
        boy.GetTransform().SetPosition({-3.f, 0.05f, 0.f});
        Frames(1);
    }
}

/// Disables the trigger it sits on when something enters: a hook changing physics mid-delivery.
class DisableOnEnter final : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& /*other*/) override {
        GetGameObject().GetComponent<engine::Collider>()->SetEnabled(false);
    }
};

TEST_F(TriggerContactTest, HooksMayChangeCollidersWhileContactsAreDelivered) {
    engine::BoxCollider& trap = Box("trap", {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, RoomLayer, true);
    trap.GetGameObject().AddComponent<DisableOnEnter>();
    trap.GetGameObject().AddComponent<TriggerRecorder>();
    boy.GetTransform().SetPosition({0.f, 0.05f, 0.f});
    Frames(1);
    Frames(1);  // the trap switched itself off: its pair ends with an exit
    EXPECT_EQ(Hooks(), (Lines{"room.Enter(boy)", "boy.Enter(room)", "trap.Enter(boy)", "boy.Enter(trap)",
                              "trap.Exit(boy)", "boy.Exit(trap)"}));
}

/// Switches off whatever leaves its trigger: a hook ending a pair that is about to begin again.
class DisableOnExit final : public engine::Component {
protected:
    void OnTriggerExit(engine::Collider& other) override { other.SetEnabled(false); }
};

TEST_F(TriggerContactTest, AnExitHookSwitchingTheBodyOffAgainCancelsItsNewEnter) {
    room.GetGameObject().AddComponent<DisableOnExit>();
    boy.GetTransform().SetPosition({0.f, 0.05f, 0.f});
    Frames(1);
    world.GetTrace().Clear();
    boy.SetEnabled(false);
    boy.SetEnabled(true);
    Frames(3);
    EXPECT_EQ(Hooks(), (Lines{"room.Exit(boy)", "boy.Exit(room)"}));
    EXPECT_FALSE(boy.IsInWorld());
    EXPECT_EQ(physics.ColliderCount(), 2) << "the room and the floor";
}

}  // namespace
}  // namespace physics_test

/*
 * Tests doors, drawers and the components around them by using them and stepping frames of 1/60 s.
 * A use that is accepted flips the open state, turns a box collider into a trigger and raises
 * OnUse within the call; the motion and the 0.5 s cooldown then run together over 30 frames. A
 * lock or a running cooldown can refuse a use, with different rules for the boy, the key and the
 * bots. The wiring tests at the end check the errors for miswired components, both from a scene
 * load and from objects made in code.
 */
#include "game/Interactable/Door.h"

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/physics/BoxCollider.h"
#include "game/Bots/BotDoorController.h"
#include "game/Bots/DefaultAnimationController.h"
#include "tests/game/Interactable/DoorFixture.h"

namespace {

using doors_test::Frame;

class DoorTest : public doors_test::DoorFixture {};

TEST_F(DoorTest, AUseOpensAndTheNextWithinTheCooldownIsRefused) {
    game::Door& door = DoorNamed("Door");
    int uses = 0;
    door.OnUse.AddListener([&] { ++uses; });
    const std::size_t mark = Mark();
    door.Interact();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(IsTrigger("Door")) << "the collider becomes a trigger in the opening call";
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(CountFrom(mark, "door \"Door\" open"), 1u);
    EXPECT_EQ(CountFrom(mark, "one-shot \"opening\" source \"Door\""), 1u) << "_closeClip sounds as it opens";
    // Ten frames into the cooldown of 30 the next use is refused; 19 more make 29, still
    // recharging, and the one after that ends it.
    Frames(10);
    door.Interact();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(CountFrom(mark, "door \"Door\" cooldown"), 1u);
    EXPECT_EQ(CountFrom(mark, "one-shot"), 1u) << "a refused use makes no sound";
    Frames(19);
    EXPECT_TRUE(door.IsRecharging()) << "0.5 s are 30 frames";
    Frames(1);
    EXPECT_FALSE(door.IsRecharging());
    EXPECT_NEAR(Yaw("Door"), 90.f, game::DoorBase::Eps);
    EXPECT_TRUE(IsTrigger("Door")) << "an open door stays a trigger";

    door.Interact();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(CountFrom(mark, "door \"Door\" close"), 1u);
    EXPECT_EQ(CountFrom(mark, "one-shot \"closing\" source \"Door\""), 1u);
    // The closing use starts a new cooldown of 30 frames, so the collider is checked on both sides
    // of its last frame.
    Frames(29);
    EXPECT_TRUE(IsTrigger("Door")) << "a closing door stays a trigger until its cooldown ends";
    Frames(1);
    EXPECT_FALSE(IsTrigger("Door"));
    EXPECT_NEAR(Yaw("Door"), 0.f, game::DoorBase::Eps);
}

TEST_F(DoorTest, EachMotionStartsFromItsStartAngleAndStandsStillWhilePaused) {
    game::Door& door = DoorNamed("Door");
    // A starting angle the door would not have by itself: the first step must give 90 / 0.5 / 60 =
    // 3 degrees, where continuing from here would give more than 45.
    Object("Door").GetTransform().SetLocalEulerAngles({0.f, 45.f, 0.f});
    door.Interact();
    Frames(1);
    EXPECT_NEAR(Yaw("Door"), 90.f / 0.5f * Frame, 1e-3f) << "one step away from 0, not from 45";
    World().Time().SetTimeScale(0.f);
    Frames(60);
    EXPECT_NEAR(Yaw("Door"), 3.f, 1e-3f);
    EXPECT_TRUE(door.IsRecharging()) << "the cooldown waits in scaled time";
    World().Time().SetTimeScale(1.f);
    // One frame ran before the pause and 29 run now, which makes the full 30; the 60 paused frames
    // count for nothing.
    Frames(29);
    EXPECT_FALSE(door.IsRecharging());
    EXPECT_NEAR(Yaw("Door"), 90.f, game::DoorBase::Eps);
}

TEST_F(DoorTest, ALockedDoorIgnoresTheBoyUntilTheKeyUnlocksItForGood) {
    game::Door& door = DoorNamed("LockedDoor");
    int uses = 0;
    door.OnUse.AddListener([&] { ++uses; });
    const std::size_t mark = Mark();
    door.Interact();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_FALSE(IsTrigger("LockedDoor"));
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(CountFrom(mark, "door \"LockedDoor\" locked"), 1u);
    EXPECT_EQ(CountFrom(mark, "one-shot"), 0u);

    door.InteractKey();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(door.CanUse());
    EXPECT_EQ(uses, 1);
    // Still in the frame of the first use: if the key skipped the cooldown, this call would close
    // the door again.
    door.InteractKey();
    EXPECT_TRUE(door.IsOpen()) << "the key does not pass the cooldown";
    Frames(30);
    // Yaw is measured in -180..180, so the swing reads as -80 and not as 280.
    EXPECT_NEAR(Yaw("LockedDoor"), -80.f, game::DoorBase::Eps) << "a negative angle swings the other way";
    door.Interact();
    EXPECT_FALSE(door.IsOpen()) << "it stays unlocked";
    EXPECT_EQ(uses, 2);
}

TEST_F(DoorTest, BotUsesPassTheLockForTheirOneUseAndOnlyChangeTheState) {
    game::Door& door = DoorNamed("LockedDoor");
    int uses = 0;
    door.OnUse.AddListener([&] { ++uses; });
    door.CloseByBot();
    EXPECT_EQ(uses, 0) << "closing a closed door does nothing";
    door.OpenByBot();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_FALSE(door.CanUse()) << "the lock is put back";
    EXPECT_EQ(uses, 1);
    // The cooldown has to run out first, so that the boy's refusal below can come only from the
    // lock that the bot put back.
    Frames(30);
    door.OpenByBot();
    EXPECT_EQ(uses, 1) << "opening an open door does nothing";
    door.Interact();
    EXPECT_TRUE(door.IsOpen()) << "the boy cannot close it";
    door.CloseByBot();
    EXPECT_FALSE(door.IsOpen());
    // Two uses in all, the bot's opening and its closing; the calls that found nothing to do and
    // the boy's refused one raised no event.
    EXPECT_EQ(uses, 2);
}

// A bot use that the cooldown refuses waits for the cooldown's end, the newest one winning.
TEST_F(DoorTest, ABotUseDuringTheCooldownIsCarriedOutWhenItEnds) {
    struct Case {
        const char* name;
        bool openFirst;       // the boy opens the door, then closes it after the cooldown
        bool botOpens;        // the bot's use during the boy's last cooldown
        bool openAfterwards;  // the door's state once that cooldown has ended
    };
    const Case cases[] = {
        {"the boy closes, a parent opens", true, true, true},
        {"the boy opens, a parent closes", false, false, false},
        {"the boy opens, a parent opens", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case gives a closed door with no cooldown or waiting use left
        // from the case before.
        Load("scenes/doors.json");
        Frames(1);
        game::Door& door = DoorNamed("Door");
        door.Interact();
        if (c.openFirst) {
            Frames(30);
            door.Interact();
        }
        // The bot acts 5 frames into the boy's cooldown. Another 24 make 29, still recharging, and
        // one more reaches 30, when a waiting use is carried out.
        Frames(5);
        const std::size_t mark = Mark();
        c.botOpens ? door.OpenByBot() : door.CloseByBot();
        // A bot use waits only if it would change the state. In the last case the boy has already
        // opened the door, so the bot's opening is dropped without a log line.
        const bool refused = c.openFirst || !c.botOpens;
        EXPECT_EQ(CountFrom(mark, "door \"Door\" cooldown, bot use waits"), refused ? 1u : 0u);
        Frames(24);
        EXPECT_TRUE(door.IsRecharging());
        Frames(1);
        EXPECT_EQ(door.IsOpen(), c.openAfterwards);
        // Outlasts the 30 frames of cooldown that the carried-out use starts itself, so a second,
        // repeated use would show in the state.
        Frames(31);
        EXPECT_FALSE(door.IsRecharging());
        EXPECT_EQ(door.IsOpen(), c.openAfterwards) << "carried out once only";
    }
}

TEST_F(DoorTest, ADoorWithAnotherColliderMovesButNeverSwitchesIt) {
    game::Door& door = DoorNamed("RoundDoor");
    door.Interact();
    EXPECT_TRUE(door.IsOpen());
    // The sphere collider stays solid from the opening call on, while the rotation below goes
    // ahead as usual.
    EXPECT_FALSE(IsTrigger("RoundDoor"));
    Frames(30);
    EXPECT_NEAR(Yaw("RoundDoor"), 90.f, game::DoorBase::Eps);
}

// Each drawer opens along its axis by its offset's size and closes back to where it stood.
TEST_F(DoorTest, DrawersSlideAlongTheirAxisAndBack) {
    struct Case {
        const char* name;
        glm::vec3 travel;  // world space, opening
    };
    const Case cases[] = {
        {"Drawer", {0.f, 0.f, 0.4f}},       // X: against its right vector, turned to -z
        {"BackDrawer", {0.f, 0.f, -0.4f}},  // Z with a negative offset: backwards
        {"LiftPanel", {-0.5f, 0.f, 0.f}},   // Y: its up vector, rolled to -x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& drawer = On<game::TableDoor>(c.name);
        // Taken in world space before the first use, because the drawers are rotated and their
        // local axes do not match the travel listed above.
        const glm::vec3 start = Position(c.name);
        drawer.Interact();
        EXPECT_TRUE(IsTrigger(c.name));
        Frames(1);
        // The slide is linear over 0.5 s: the 0.4 m drawers move 0.4 / 0.5 / 60, about 0.0133 m,
        // in the first frame.
        EXPECT_NEAR(glm::distance(Position(c.name), start), glm::length(c.travel) / 0.5f * Frame, 1e-4f);
        Frames(29);
        const glm::vec3 open = Position(c.name);
        EXPECT_LE(glm::distance(open, start + c.travel), game::DoorBase::Eps) << "the slide ends";
        Frames(30);
        // Compared exactly: once the slide is over, not even a rounding-sized drift is accepted.
        EXPECT_EQ(Position(c.name), open) << "and stays";
        drawer.Interact();
        Frames(60);
        // Twice the tolerance, since both the opening and the closing slide may end up to Eps away
        // from their target.
        EXPECT_LE(glm::distance(Position(c.name), start), 2 * game::DoorBase::Eps);
        EXPECT_FALSE(IsTrigger(c.name));
    }
}

}  // namespace

namespace {

// Does not build on DoorFixture, whose SetUp loads the well-wired scene and expects a trace
// without errors.
class DoorWiringTest : public testing_support::GameSceneFixture {};

// Wiring faults fail the load, each at its field: a collider in the navigation mesh, clips without
// a source, a trigger without its door, a spot without its state, a door with no collider at all.
TEST_F(DoorWiringTest, MiswiredDoorsTriggersAndSpotsFailTheLoadAtTheirFields) {
    std::vector<engine::ContentError> errors;
    // The load returns false but goes on collecting, so one call reports the faults of all four
    // objects.
    EXPECT_FALSE(app.Content().LoadScene("scenes/doors_miswired.json", &errors));
    const std::vector<std::string> expected = {
        "scenes/doors_miswired.json:/objects/0/components/1/fields/_collider: the collider of the door's "
        "object is marked for the navigation mesh",
        "scenes/doors_miswired.json:/objects/0/components/1/fields/_audioSource: not set, but _openClip or "
        "_closeClip is",
        "scenes/doors_miswired.json:/objects/1/components/1/fields/_door: not set",
        "scenes/doors_miswired.json:/objects/2/components/1/fields/_animationName: empty",
        "scenes/doors_miswired.json:/objects/3/components/0/fields/_collider: not set, and the door's object "
        "has no collider",
    };
    // The sizes must match before the loop, which indexes both lists together; the order of the
    // errors is checked as well.
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Only the beginning is compared, so the formatted error may carry more text after it.
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
}

// The same made by code, where no load checks them: named with the object when they wake, and
// the run goes on.
TEST_F(DoorWiringTest, MiswiredDoorsMadeByCodeAreReportedByName) {
    Load("scenes/doors.json");
    engine::GameObject& door = World().CreateGameObject("BlockingDoor");
    // The collider is added before the door, so it is already on the object when the door wakes
    // and looks for one.
    AddWithFields<engine::BoxCollider>(door, R"({"size": [0.9, 2, 0.04], "navigation": "Obstacle"})");
    AddWithFields<game::Door>(door, R"({"_maxAngle": 90, "_openClip": "audio/doors.json#closing"})");
    // Empty fields leave the required _door unset, and _animationName below stays empty in the
    // same way.
    AddWithFields<game::BotDoorController>(World().CreateGameObject("LoneTrigger"), "{}");
    AddWithFields<game::DefaultAnimationController>(World().CreateGameObject("NamelessSpot"), "{}");
    // The components wake in this frame; each message is then expected once, not once per frame.
    Frames(1);
    EXPECT_EQ(TraceCount("Door 'BlockingDoor': its collider is marked for the navigation mesh"), 1u);
    EXPECT_EQ(TraceCount("Door 'BlockingDoor': _openClip or _closeClip is set but _audioSource is not"), 1u);
    EXPECT_EQ(TraceCount("BotDoorController 'LoneTrigger': _door is not set"), 1u);
    EXPECT_EQ(TraceCount("DefaultAnimationController 'NamelessSpot': _animationName is empty"), 1u);
}

}  // namespace

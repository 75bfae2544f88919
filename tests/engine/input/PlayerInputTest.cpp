/*
 * Tests the component that passes a player's input on to its game object as method calls, using
 * the shipped control map. The fixture puts a recording receiver and a PlayerInput on the same
 * object, and the tests compare the recorded values after stepping the world. They also cover the
 * switch between keyboard and gamepad schemes, disabled receivers and a control map that was never
 * added.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputTypes.h"
#include "engine/input/PlayerInput.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

using engine::GamepadStick;
using engine::Key;

// Stands in for the game's input state: takes the three messages the player map sends.
class MessageReceiver final : public engine::Component {
public:
    // Messages find their method through the reflected name, so these strings must match what the
    // player input sends. A method left out here could not be found by name.
    static void Reflect(engine::TypeBuilder<MessageReceiver>& type) {
        type.Method("OnMove", &MessageReceiver::OnMove);
        type.Method("OnLook", &MessageReceiver::OnLook);
        type.Method("OnSitOrStand", &MessageReceiver::OnSitOrStand);
    }
    void OnMove(glm::vec2 value) { moves.push_back(value); }
    void OnLook(glm::vec2 value) { looks.push_back(value); }
    void OnSitOrStand(bool pressed) { sits.push_back(pressed); }

    std::vector<glm::vec2> moves;
    std::vector<glm::vec2> looks;
    std::vector<bool> sits;
};

class PlayerInputTest : public input_testing::InputFixture {
protected:
    // The member initialisers below run before this body, so the object and its components already
    // exist here.
    PlayerInputTest() {
        engine::RegisterInputTypes(types);
        types.Register<MessageReceiver>("MessageReceiver");
        // The text must be added under this name before SetActions asks for it. An unknown name is
        // logged as an error and leaves the component without an instance.
        input.AddControlMap("input/PlayerInputActions.json", input_testing::ShippedControlMap());
        player.SetActions("input/PlayerInputActions.json");
    }

    // The order of these three members matters, since the receiver and the player are added to the
    // object declared first.
    engine::GameObject& object = world.CreateGameObject("Player");
    MessageReceiver& receiver = object.AddComponent<MessageReceiver>();
    engine::PlayerInput& player = object.AddComponent<engine::PlayerInput>();
};

TEST_F(PlayerInputTest, SendsEachActionAsAMessageToItsObject) {
    input.PressKey(Key::W);
    Step();
    input.PressKey(Key::D);
    input.PressKey(Key::C);
    input.MoveMouseBy({20.f, 10.f});
    Step();
    input.ReleaseKey(Key::W);
    input.ReleaseKey(Key::D);
    input.ReleaseKey(Key::C);
    Step();
    // Up alone, then up and right, then rest. The diagonal arrives as (1, 1), so the shipped map
    // does not scale it to unit length. Releasing both keys in one frame gives a single message.
    EXPECT_EQ(receiver.moves, (std::vector<glm::vec2>{{0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}}));
    // The mouse moved by (20, 10), and the message carries (1, -0.5): each axis times 0.05, with y
    // turned over. The following frame has no movement and sends zero.
    EXPECT_EQ(receiver.looks, (std::vector<glm::vec2>{{1.f, -0.5f}, {0.f, 0.f}}));
    EXPECT_EQ(receiver.sits, (std::vector<bool>{true, false}));
}

TEST_F(PlayerInputTest, DisabledReceiversGetNoMessages) {
    receiver.SetEnabled(false);
    input.PressKey(Key::W);
    Step();
    EXPECT_TRUE(receiver.moves.empty());
}

TEST_F(PlayerInputTest, SwitchesSchemesByTheDeviceInUseUnlessTurnedOff) {
    for (const bool neverSwitch : {false, true}) {
        player.SetAutoSwitchSchemes(!neverSwitch);
        // Sets the starting scheme before the listener is attached, so the second round's way back
        // from Gamepad is not counted as a change.
        player.UseScheme("KeyboardMouse");
        int changes = 0;
        const auto listener = player.SchemeChanged().Add([&] { ++changes; });
        receiver.moves.clear();
        input.SetGamepadStick(GamepadStick::Left, {0.f, 1.f});
        Step();
        EXPECT_EQ(player.ActiveScheme(), neverSwitch ? "KeyboardMouse" : "Gamepad");
        EXPECT_EQ(changes, neverSwitch ? 0 : 1);
        // The stick already moves the player in the frame that switched; masked out, it never does.
        EXPECT_EQ(receiver.moves,
                  (neverSwitch ? std::vector<glm::vec2>{} : std::vector<glm::vec2>{{0.f, 1.f}}));
        // Brings the stick back to rest, so the next round's push is a change again. The message
        // this may send is dropped when the next round clears the list.
        input.SetGamepadStick(GamepadStick::Left, {0.f, 0.f});
        Step();
        // The listener holds a reference to this round's counter, so it has to go before the
        // counter leaves scope.
        player.SchemeChanged().Remove(listener);
    }
}

// Auto-switching is not set here, so this also shows that it is on by default. The key press that
// causes the switch already moves the player down in the same frame.
TEST_F(PlayerInputTest, BackToTheKeyboardFromTheGamepad) {
    player.UseScheme("Gamepad");
    input.PressKey(Key::S);
    Step();
    EXPECT_EQ(player.ActiveScheme(), "KeyboardMouse");
    EXPECT_EQ(receiver.moves, (std::vector<glm::vec2>{{0.f, -1.f}}));
}

TEST_F(PlayerInputTest, AnUnknownControlMapIsReportedAndLeavesItSilent) {
    engine::GameObject& other = world.CreateGameObject("Other");
    auto& broken = other.AddComponent<engine::PlayerInput>();
    const std::size_t errorsBefore = world.Log().ErrorCount();
    broken.SetActions("input/Missing.json");
    EXPECT_EQ(world.Log().ErrorCount(), errorsBefore + 1);
    // The newest trace line must be the error, so nothing may be logged between SetActions and
    // this check. It names the missing map as well as the one that was added.
    EXPECT_NE(world.GetTrace().Lines().back().find("no control map 'input/Missing.json'"), std::string::npos);
    EXPECT_NE(world.GetTrace().Lines().back().find("input/PlayerInputActions.json"), std::string::npos);
    EXPECT_EQ(broken.Instance(), nullptr);
    Step();
}

TEST_F(PlayerInputTest, KeyDownQueriesSeeOneFrameOnly) {
    input.PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(input.GetKeyDown(Key::I));
    Step();
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    // The key is still held in the second frame. Only the key-down query has gone back to false.
    EXPECT_TRUE(input.GetKey(Key::Escape));
}

}  // namespace

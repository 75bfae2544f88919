/*
 * Turns the boy through 360 headings and checks that a finger exactly on an edge of the joystick
 * gets the same answer at each of them. SetUp instantiates the player template away from the
 * origin and picks the stick out of the world's objects by name. The boy carries the interface, so
 * a hit test that took his rotation into account would change its answer during the sweep.
 */
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/content/ContentManager.h"
#include "engine/ui/RectArea.h"
#include "support/GameFixture.h"

namespace {

// The player template of the game's own content, its interface carried by the boy.
class JoystickEdgeTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        const engine::Template* player = app.Content().LoadTemplate("templates/player.json");
        ASSERT_NE(player, nullptr);
        boy = app.Content().Instantiate(*player, {3.7f, 0.f, -12.3f}, glm::quat(1.f, 0.f, 0.f, 0.f));
        ASSERT_NE(boy, nullptr);
        for (const auto& object : World().Objects()) {
            if (object->Name() == "Joystick") {
                joystick = object->GetComponent<engine::RectArea>();
            }
        }
        ASSERT_NE(joystick, nullptr);
        // The template's stick: 300 x 300 pixels centred on (200, 200).
        ASSERT_EQ(joystick->Size(), glm::vec2(300.f, 300.f));
        ASSERT_EQ(joystick->GetTransform().LocalPosition(), glm::vec3(200.f, 200.f, 0.f));
    }

    engine::GameObject* boy = nullptr;
    engine::RectArea* joystick = nullptr;
};

TEST_F(JoystickEdgeTest, AFingerOnAnEdgeCountsTheSameWhateverTheBoysHeading) {
    struct Edge {
        glm::vec2 point;
        bool inside;
        const char* name;
    };
    // Left and bottom edges belong to the stick, right and top do not: centre 200 and size 300
    // give 50 <= x < 350, and the same for y.
    const Edge edges[] = {{{50.f, 200.f}, true, "left"},
                          {{200.f, 50.f}, true, "bottom"},
                          {{350.f, 200.f}, false, "right"},
                          {{200.f, 350.f}, false, "top"}};
    // Gathers the mismatches of all 1440 checks (360 headings x 4 edges), so one failure message
    // lists each edge and heading that went wrong.
    std::string wrong;
    for (int heading = 0; heading < 360; ++heading) {
        boy->GetTransform().SetEulerAngles({0.f, static_cast<float>(heading), 0.f});
        for (const Edge& edge : edges) {
            if (joystick->ContainsScreenPoint(edge.point) != edge.inside) {
                wrong += std::string(edge.name) + " edge at " + std::to_string(heading) + " deg; ";
            }
        }
    }
    EXPECT_EQ(wrong, "");
}

}  // namespace

/*
 * Checks a sign that turns towards the main camera, buttons that open lists of links, and the
 * refusal of a scene whose links and timers are miswired. The sign is judged by its forward
 * vector, with a frame stepped after each camera move so that it can turn. Links are judged by the
 * order of their trace lines.
 */
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "support/GameFixture.h"

namespace {

class ScreenWidgetsTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/screen_widgets.json");
        Frames(1);
    }
    engine::Transform& Sign() { return Object("Sign").GetTransform(); }
};

// In a level the main camera comes with the boy, after the scenery has started.
TEST_F(ScreenWidgetsTest, FaceTheCameraFindsALateCameraAndKeepsItsRotationStraightUnderIt) {
    Frames(5);
    EXPECT_EQ(Sign().Forward(), glm::vec3(0.f, 0.f, 1.f)) << "no camera yet: nothing turns";

    // The sign has already run for several frames without a camera, so it has to look again after
    // its start to find this one.
    engine::GameObject& view = World().CreateGameObject("LateCamera");
    view.AddComponent<engine::Camera>().SetMain(true);
    view.GetTransform().SetPosition({5.f, 0.f, 0.f});
    Frames(1);
    // A dot product of 1 between unit vectors means the same direction, here +x, where the camera
    // stands.
    EXPECT_NEAR(glm::dot(Sign().Forward(), glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-5f);

    // From straight above there is no horizontal offset to take a direction from; normalising a
    // zero vector would give NaN, which the finite checks catch. The sign keeps the +x it had.
    view.GetTransform().SetPosition({0.f, 10.f, 0.f});
    Frames(1);
    const glm::vec3 forward = Sign().Forward();
    EXPECT_TRUE(std::isfinite(forward.x) && std::isfinite(forward.y) && std::isfinite(forward.z));
    EXPECT_NEAR(glm::dot(forward, glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-5f) << "the rotation is kept";

    view.GetTransform().SetPosition({0.f, 0.f, -3.f});
    Frames(1);
    EXPECT_NEAR(glm::dot(Sign().Forward(), glm::vec3(0.f, 0.f, -1.f)), 1.f, 1e-5f);
}

TEST_F(ScreenWidgetsTest, EachButtonOpensItsLinksInListOrder) {
    On<engine::Button>("First").OnClick().Invoke();
    On<engine::Button>("Second").OnClick().Invoke();
    const std::size_t first = IndexOf("device open \"https://example.org/first\"");
    const std::size_t again = IndexOf("device open \"https://example.org/again\"");
    const std::size_t second = IndexOf("device open \"http://example.org/second\"");
    EXPECT_LT(first, again);
    EXPECT_LT(again, second);
    EXPECT_LT(second, World().GetTrace().Lines().size());
    EXPECT_EQ(TraceCount("device open"), 3u);
}

TEST_F(ScreenWidgetsTest, MiswiredLinksAndTimersAreRefusedAtTheirFields) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/screen_widgets_miswired.json", &errors));
    const std::string file = "scenes/screen_widgets_miswired.json:/objects/";
    // The three links fail for different reasons: a scheme that is not accepted, no button, and a
    // space in the address. Each is named by its index in the list.
    const std::vector<std::string> expected = {
        file + "0/components/0/fields/_links/0: link \"file:///etc/passwd\" would not open: only http",
        file + "0/components/0/fields/_links/1: button not set",
        file + "0/components/0/fields/_links/2: link \"https://example.org/a b\" would not open",
        file + "2/components/0/fields/_timerText: not set",
        file + "2/components/1/fields/_player: not set",
        file + "2/components/1/fields/_timerText: not set",
        file + "2/components/1/fields/_timerPanel: not set",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
}

}  // namespace

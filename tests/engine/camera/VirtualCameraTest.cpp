/*
 * Checks which VirtualCamera has the view as cameras are switched on and off, both through the
 * static lookup and through the trace lines written at each change. Views start switched off, so a
 * test decides the order in which they come on. When none is on, the lookup returns null and the
 * trace names the main view.
 */
#include "engine/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCameraTest() { engine::RegisterCameraTypes(types); }

    engine::VirtualCamera& MakeView(const std::string& name) {
        engine::GameObject& object = world.CreateGameObject(name);
        // Switched off before the component is added, so creating a view neither takes the view
        // nor writes a line.
        object.SetActive(false);
        return object.AddComponent<engine::VirtualCamera>();
    }
    /// The camera lines written since the last call.
    std::vector<std::string> ViewLines() {
        std::vector<std::string> result;
        const auto& lines = world.GetTrace().Lines();
        // The read position survives between calls, so each call returns only new lines and also
        // skips those without a match for good.
        for (; _read < lines.size(); ++_read) {
            if (const auto at = lines[_read].find("camera "); at != std::string::npos) {
                // Cuts off everything before "camera ", including the time stamp, so expected
                // texts need no times.
                result.push_back(lines[_read].substr(at));
            }
        }
        return result;
    }

    engine::TypeRegistry types;
    engine::World world{types, 1};
    std::size_t _read = 0;
};

TEST_F(VirtualCameraTest, AnActiveViewTakesOverAndGivesTheViewBackWhenItGoesOff) {
    engine::VirtualCamera& catchView = MakeView("CatchCam");
    world.Step(1.f / 60.f);
    EXPECT_EQ(engine::VirtualCamera::Live(world), nullptr) << "inactive: the main camera has the view";
    EXPECT_TRUE(ViewLines().empty());
    catchView.GetGameObject().SetActive(true);
    // The change is visible at once, without another world step.
    EXPECT_EQ(engine::VirtualCamera::Live(world), &catchView);
    EXPECT_EQ(ViewLines(), std::vector<std::string>{"camera view \"CatchCam\""});
    catchView.SetEnabled(false);
    EXPECT_EQ(engine::VirtualCamera::Live(world), nullptr);
    EXPECT_EQ(ViewLines(), std::vector<std::string>{"camera view main"});
}

TEST_F(VirtualCameraTest, WithTwoOnTheFirstCreatedHasTheViewAndTheOtherTakesItOver) {
    engine::VirtualCamera& first = MakeView("MomCam");
    engine::VirtualCamera& second = MakeView("DadCam");
    world.Step(1.f / 60.f);
    // The later created view comes on first and holds the view until the earlier created one is
    // switched on and takes it.
    second.GetGameObject().SetActive(true);
    first.GetGameObject().SetActive(true);
    EXPECT_EQ(engine::VirtualCamera::Live(world), &first);
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(engine::VirtualCamera::Live(world), &second);
    second.GetGameObject().SetActive(false);
    // Four switches give four lines: DadCam alone, MomCam by creation order, DadCam again once
    // MomCam is off, then the main view.
    EXPECT_EQ(ViewLines(), (std::vector<std::string>{"camera view \"DadCam\"", "camera view \"MomCam\"",
                                                     "camera view \"DadCam\"", "camera view main"}));
}

}  // namespace

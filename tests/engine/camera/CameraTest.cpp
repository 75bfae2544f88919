/*
 * Checks how a Camera turns screen pixels into world rays and how the main camera of a world is
 * chosen. The ray tests build expected directions from the camera's transform, field of view and
 * screen shape, and compare them within a small tolerance. The Screen module supplies the size,
 * with a default when the world has none. Bad input is expected to be logged while the earlier
 * settings stay in force, so the tests also read the log and the trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

constexpr float Tolerance = 1e-5f;

// Compares each component separately, so a failure shows which axis is off; the text names the
// case.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN, so it is clamped first.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)));
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() { engine::RegisterCameraTypes(types); }

    // The returned reference belongs to a component owned by the world, so tests may keep it while
    // the world lives.
    engine::Camera& MakeCamera(const std::string& name, bool isMain) {
        auto& camera = world.CreateGameObject(name).AddComponent<engine::Camera>();
        camera.SetMain(isMain);
        return camera;
    }
    // Counts matching trace lines instead of just finding one, so a message meant to appear once
    // can be checked for repeats.
    [[nodiscard]] std::size_t LinesWith(const std::string& text) {
        const auto& lines = world.GetTrace().Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    engine::TypeRegistry types;
    engine::World world{types, 3};
};

// A turned, raised camera, so a ray that ignored the transform would fail.
class ScreenRayTest : public CameraTest {
protected:
    ScreenRayTest() {
        // The camera member below is created before this body runs, so the Screen is added after
        // the camera and has to be found when a ray is requested.
        world.AddModule<engine::Screen>(world.Log()).SetSize(800, 400);
        camera.GetTransform().SetPosition({1.f, 2.f, 3.f});
        camera.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});  // forward +x, right -z
    }

    engine::Camera& camera = MakeCamera("View", true);
};

TEST_F(ScreenRayTest, TheCentreOfTheScreenLooksAlongTheCameraForwardFromTheNearPlane) {
    const engine::Ray ray = camera.ScreenPointToRay({400.f, 200.f});
    const engine::Transform& transform = camera.GetTransform();
    ExpectNear(ray.direction, transform.Forward(), "direction");
    // The ray starts at the near plane, 0.1 in front of the camera by default: here at (1.1, 2,
    // 3), not at the camera position (1, 2, 3).
    ExpectNear(ray.origin, transform.Position() + transform.Forward() * 0.1f, "origin on the near plane");
}

TEST_F(ScreenRayTest, EdgesAndCornersTiltByTheFieldOfView) {
    const engine::Transform& transform = camera.GetTransform();
    // Half of the default 60 degree vertical field of view; the tangent, about 0.577, is half the
    // view's height at distance 1.
    const float halfHeight = std::tan(glm::radians(30.f));
    const float halfWidth = halfHeight * 2.f;  // 800 x 400
    struct Case {
        glm::vec2 pixels;
        glm::vec2 offset;  // expected direction before normalising: right * x + up * y + forward
    };
    // Pixel y grows upwards, with (0, 0) at the bottom left. Pixel (600, 300) lies halfway from
    // the centre to the top right corner, hence half of each offset.
    for (const Case& c : {Case{{400.f, 400.f}, {0.f, halfHeight}},      // top centre: half the vertical view
                          Case{{400.f, 0.f}, {0.f, -halfHeight}},       // bottom centre
                          Case{{800.f, 200.f}, {halfWidth, 0.f}},       // right centre: aspect-widened
                          Case{{0.f, 0.f}, {-halfWidth, -halfHeight}},  // bottom-left corner, the origin
                          Case{{600.f, 300.f}, {halfWidth / 2.f, halfHeight / 2.f}}}) {
        const std::string what =
            "pixel (" + std::to_string(c.pixels.x) + ", " + std::to_string(c.pixels.y) + ")";
        // For the right centre this is forward (1, 0, 0) plus 1.155 times right (0, 0, -1),
        // normalised to about (0.655, 0, -0.756).
        const glm::vec3 expected = glm::normalize(transform.Right() * c.offset.x +
                                                  transform.Up() * c.offset.y + transform.Forward());
        ExpectNear(camera.ScreenPointToRay(c.pixels).direction, expected, what);
    }
    EXPECT_NEAR(DegreesBetween(camera.ScreenPointToRay({400.f, 400.f}).direction, transform.Forward()), 30.f,
                1e-3f);
}

TEST_F(ScreenRayTest, FollowsTheScreenSizeAndTheFieldOfView) {
    camera.SetFieldOfView(90.f);
    // Resized after the camera was set up: a ray still using 800 x 400 would miss both 45 degree
    // angles. On a square screen the horizontal and vertical half angles are equal.
    world.FindModule<engine::Screen>()->SetSize(1000, 1000);
    const engine::Transform& transform = camera.GetTransform();
    EXPECT_NEAR(DegreesBetween(camera.ScreenPointToRay({1000.f, 500.f}).direction, transform.Forward()), 45.f,
                1e-3f);
    EXPECT_NEAR(DegreesBetween(camera.ScreenPointToRay({500.f, 1000.f}).direction, transform.Forward()), 45.f,
                1e-3f);
}

TEST_F(ScreenRayTest, BadValuesAreLoggedAndKeepAWorkingCamera) {
    const engine::Transform& transform = camera.GetTransform();
    ExpectNear(camera.ScreenPointToRay({NAN, 10.f}).direction, transform.Forward(), "non-finite point");
    // This overload takes the screen size from the caller; a zero width would otherwise lead to a
    // division by zero, and the forward ray is the fallback.
    ExpectNear(camera.ScreenPointToRay({10.f, 10.f}, {0.f, 400.f}).direction, transform.Forward(),
               "empty screen");
    camera.SetFieldOfView(180.f);
    camera.SetClipPlanes(5.f, 1.f);
    world.FindModule<engine::Screen>()->SetSize(0, 300);
    // One error for each of the five bad calls: the point, the empty size, the field of view, the
    // clip planes and the Screen size.
    EXPECT_EQ(world.Log().ErrorCount(), 5u);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60.f);
    // The near plane of the refused pair is not applied, although 5 would be valid on its own.
    EXPECT_FLOAT_EQ(camera.NearClip(), 0.1f);
    EXPECT_EQ(world.FindModule<engine::Screen>()->Width(), 800);
}

TEST_F(CameraTest, WithoutAScreenRaysUseTheDefaultSizeAndSaySoOnce) {
    engine::Camera& camera = MakeCamera("View", true);
    const glm::vec2 centre(engine::Screen::DefaultWidth / 2.f, engine::Screen::DefaultHeight / 2.f);
    ExpectNear(camera.ScreenPointToRay(centre).direction, {0.f, 0.f, 1.f}, "default screen centre");
    (void)camera.ScreenPointToRay(centre);
    // Two rays were requested, but the missing Screen is reported only for the first.
    EXPECT_EQ(LinesWith("the world has no Screen"), 1u);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledMarkedCamera) {
    EXPECT_EQ(engine::Camera::Main(world), nullptr) << "no camera at all";
    MakeCamera("Unmarked", false);
    MakeCamera("Disabled", true).SetEnabled(false);
    // Created before "First" and kept inactive, so that activating it later can tell creation
    // order from activation order.
    engine::Camera& inactive = MakeCamera("Inactive", true);
    inactive.GetGameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(world), nullptr) << "only unmarked, disabled or inactive cameras";

    engine::Camera& first = MakeCamera("First", true);
    MakeCamera("Second", true);
    EXPECT_EQ(engine::Camera::Main(world), &first);

    inactive.GetGameObject().SetActive(true);
    EXPECT_EQ(engine::Camera::Main(world), &inactive) << "creation order decides, not activation order";
}

TEST_F(CameraTest, RegistersItsContentFields) {
    const engine::TypeInfo* type = types.Find("Camera");
    ASSERT_NE(type, nullptr);
    for (const char* field : {"isMain", "fieldOfView", "nearClip", "farClip"}) {
        EXPECT_NE(type->FindField(field), nullptr) << field;
    }
    // Built without a world or game object, so these are the values a camera has before content
    // sets its fields; it must be marked main explicitly.
    const engine::Camera defaults;
    EXPECT_FALSE(defaults.IsMain());
    EXPECT_FLOAT_EQ(defaults.FieldOfView(), 60.f);
    EXPECT_FLOAT_EQ(defaults.NearClip(), 0.1f);
    EXPECT_FLOAT_EQ(defaults.FarClip(), 1000.f);
}

}  // namespace

/*
 * Drives an ad controller against the engine's ad service in a loaded scene and checks what the
 * player would see. Tests usually call Build, which constructs the controller and runs the frames
 * in which the first ads load, then request ads and end them through the service. Results are read
 * from trace lines, status labels and the reward callbacks that ran. Service settings that affect
 * loading have to be made before Build. The last test loads a scene with no controller, to see a
 * banner view cope alone.
 */
#include "game/Ads/AdController.h"

#include <memory>

#include "engine/ads/AdService.h"
#include "engine/ui/TextLabel.h"
#include "support/GameFixture.h"

namespace {

class AdControllerTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/ads.json");
        controller = Find<game::AdController>();
        service = World().FindModule<engine::AdService>();
        // A failed assertion here keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_TRUE(controller && service);
        Frames(1);
    }
    // Construct starts the ads loading; after the two frames the status labels already hold the
    // result, "Ready" or the failure message.
    void Build() {
        controller->Construct();
        Frames(2);
    }
    std::string Label(std::string_view name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                return object->GetComponent<engine::TextLabel>()->Text();
            }
        }
        // A missing label comes back as text with its name, so the failed comparison tells which
        // one was not found.
        return "<no label " + std::string(name) + ">";
    }
    engine::GameObject& Object(std::string_view name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error("no object");
    }

    game::AdController* controller = nullptr;
    engine::AdService* service = nullptr;
};

TEST_F(AdControllerTest, WarmUpCountsUnpausedTimeOnly) {
    Build();
    Frames(238, 0.5f);  // 119.05 s with the set-up frames
    World().Time().SetTimeScale(0.f);
    // These 40 frames would add 20 s and end the warm-up if paused time counted. The request is
    // still dropped at 119.05 s, and two more half-second frames bring the count to 120.05 s,
    // where it is accepted.
    Frames(40, 0.5f);  // paused: does not count
    World().Time().SetTimeScale(1.f);
    controller->ShowInterstitial();
    EXPECT_EQ(TraceCount("interstitial dropped during warm-up"), 1u);
    EXPECT_EQ(TraceCount("interstitial shown"), 0u);
    Frames(2, 0.5f);
    controller->ShowInterstitial();
    EXPECT_EQ(TraceCount("interstitial shown"), 1u);
    Frames(4);
    controller->ShowInterstitial();
    // Two and not three: the request refused during the warm-up is traced as dropped, not as
    // asked.
    EXPECT_EQ(TraceCount("interstitial asked"), 2u) << "no pacing after the warm-up";
}

TEST_F(AdControllerTest, LoadResultsAndRewardOutcomesShowInTheStatusLabels) {
    Build();
    EXPECT_EQ(Label("Version"), std::string(engine::AdService::Version));
    EXPECT_EQ(Label("InterstitialStatus"), "Ready");
    EXPECT_EQ(Label("RewardedStatus"), "Ready");

    int rewards = 0;
    engine::Ref<engine::Object> owner(Object("Root"));
    // With 0 the test ends the shown ad itself, by completing or closing it, so it decides when
    // the outcome arrives.
    service->SetShowFrames(0);
    controller->ShowRewarded(owner, [&] { ++rewards; });
    service->CompleteShownAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Label("RewardedStatus"), "User reward earned") << "the close that follows leaves it";

    Frames(3);
    controller->ShowRewarded(owner, [&] { ++rewards; });
    // Closed without being completed, so the callback does not run and the count stays at 1 from
    // the first ad.
    service->CloseShownAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Label("RewardedStatus"), "User are not rewarded");
}

TEST_F(AdControllerTest, TwoRewardedRequestsRunTheSecondCallback) {
    Build();
    service->SetShowFrames(0);
    std::string ran;
    engine::Ref<engine::Object> owner(Object("Root"));
    controller->ShowRewarded(owner, [&] { ran += "first "; });
    // Replaces the callback kept from the first request, so the single completion below runs this
    // one alone.
    controller->ShowRewarded(owner, [&] { ran += "second "; });
    service->CompleteShownAd();
    EXPECT_EQ(ran, "second ");
}

TEST_F(AdControllerTest, RewardWhoseOwnerIsGoneIsDropped) {
    Build();
    service->SetShowFrames(0);
    int rewards = 0;
    engine::GameObject& hint = World().CreateGameObject("Hint button");
    controller->ShowRewarded(engine::Ref<engine::Object>(hint), [&] { ++rewards; });
    // The owner goes while the ad is still up. The reward is dropped, yet the label reports it as
    // earned, because the status follows the ad and not the callback.
    World().Destroy(hint);
    Frames(1);
    service->CompleteShownAd();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Label("RewardedStatus"), "User reward earned");
}

TEST_F(AdControllerTest, ARewardWithoutAnOwnerRunsOnCompletion) {
    Build();
    service->SetShowFrames(0);
    int rewards = 0;
    // A null owner differs from an owner that has been destroyed: here the callback runs, there it
    // is dropped.
    controller->ShowRewarded(nullptr, [&] { ++rewards; });
    service->CompleteShownAd();
    EXPECT_EQ(rewards, 1) << "no owner: nothing bounds the callback";
    EXPECT_EQ(TraceCount("dropped"), 0u);
}

TEST_F(AdControllerTest, ARewardCallbackThatAsksForAnotherAdRunsToItsEnd) {
    Build();
    service->SetShowFrames(0);
    // Tells whether the running callback's own captures were freed by the request it made.
    struct Witness {
        explicit Witness(bool& alive) : _alive(&alive) {}
        // Runs when the last shared pointer to the witness goes, which is when the last copy of
        // the callback holding it is destroyed.
        ~Witness() { *_alive = false; }
        bool* _alive;
    };
    bool capturesAlive = true;
    bool aliveAfterRequest = false;
    int second = 0;
    auto witness = std::make_shared<Witness>(capturesAlive);
    engine::Ref<engine::Object> owner(Object("Root"));
    controller->ShowRewarded(owner, [witness, owner, this, &capturesAlive, &aliveAfterRequest, &second] {
        // Copied to the stack first: after the request only these are read.
        game::AdController* self = controller;
        bool* alive = &capturesAlive;
        bool* result = &aliveAfterRequest;
        int* count = &second;
        // Stores a new callback while the old one is still running. Had the controller run the old
        // one in place, this would destroy its captures, turn the flag false and leave later reads
        // of them dangling.
        self->ShowRewarded(owner, [count] { ++*count; });
        *result = *alive;
    });
    // Without this the test's own pointer would keep the witness alive, and the check below would
    // pass whatever the controller did.
    witness.reset();  // the stored callback holds the only reference now
    service->CompleteShownAd();
    EXPECT_TRUE(aliveAfterRequest) << "the running callback was destroyed by the request it made";
    // The second ad was asked for but not completed, so its callback has not run.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(TraceCount("rewarded asked"), 2u);
}

TEST_F(AdControllerTest, FailedLoadShowsTheServiceMessage) {
    // Set before Build, because the loads begin with Construct.
    service->SetFill(false);
    service->SetFailureMessage("Network unreachable");
    Build();
    EXPECT_EQ(Label("InterstitialStatus"), "Network unreachable");
    EXPECT_EQ(Label("RewardedStatus"), "Network unreachable");
}

TEST_F(AdControllerTest, ReturnToAppButtonShowsTheNewState) {
    Build();
    controller->ChangeAppReturnState();
    EXPECT_EQ(Label("AppReturn"), "ENABLED");
    EXPECT_EQ(TraceCount("return-to-app on"), 1u);
    controller->ChangeAppReturnState();
    EXPECT_EQ(Label("AppReturn"), "DISABLED");
}

TEST_F(AdControllerTest, LastBannerViewToChangeDecides) {
    Build();
    Object("BannerA").SetActive(true);
    Object("BannerB").SetActive(true);
    // BannerA is still active here, yet the banner ends hidden: the latest change wins, not the
    // number of active views.
    Object("BannerB").SetActive(false);
    EXPECT_GE(TraceCount("banner hidden"), 1u);
    const auto& lines = World().GetTrace().Lines();
    EXPECT_NE(lines.back().find("banner hidden"), std::string::npos);
}

TEST_F(AdControllerTest, ADestroyedControllerHearsNoMoreEvents) {
    Build();
    service->SetShowFrames(0);
    controller->ShowRewarded(nullptr, [] {});
    World().Destroy(controller->GetGameObject());
    Frames(1);
    EXPECT_FALSE(service->CompleteShownAd()) << "the manager went with the controller";
    EXPECT_EQ(Label("RewardedStatus"), "Ready");
}

TEST_F(AdControllerTest, RequestsBeforeConstructDoNothing) {
    // 150 s is longer than the warm-up, so the requests are refused for the missing Construct and
    // not for being early.
    Frames(300, 0.5f);
    controller->ShowInterstitial();
    controller->ShowRewarded(nullptr, [] {});
    EXPECT_EQ(TraceCount("interstitial shown"), 0u);
    EXPECT_EQ(TraceCount("before Construct"), 2u);
}

class BannerViewTest : public testing_support::GameSceneFixture {};

TEST_F(BannerViewTest, ARootWithoutAnAdControllerGetsTheWarning) {
    Load("scenes/banner_no_controller.json");
    Frames(1);
    engine::GameObject* banner = nullptr;
    for (const auto& object : World().Objects()) {
        if (object->Name() == "Banner") {
            banner = object.get();
        }
    }
    ASSERT_NE(banner, nullptr);
    banner->SetActive(true);
    banner->SetActive(false);
    // One warning in total, although the banner was both shown and hidden.
    EXPECT_EQ(TraceCount("warning BannerView"), 1u);
    EXPECT_EQ(TraceCount("no ad controller to show the banner"), 1u);
    EXPECT_EQ(TraceCount("empty reference"), 0u);
}

}  // namespace

/*
 * Checks a banner's state and trace lines through the manager that hands it out. Each test gets a
 * fresh world, manager and standard banner, acts on them, then compares the ads or error channel
 * in order. Calls that change nothing on screen must leave no ads line.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"

using ads_testing::AdFixture;
using ads_testing::Strings;
using engine::AdBanner;
using engine::AdBannerSize;

namespace {

class AdBannerTest : public ::testing::Test, protected AdFixture {
protected:
    // The AdFixture base is built before this member, so the world and the service exist when
    // Build runs.
    AdBanner& banner = Build().GetBanner(AdBannerSize::Standard);
};

TEST_F(AdBannerTest, ShowHideAndMoveAreTracedOnlyWhenTheScreenChanges) {
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_EQ(banner.Position(), AdBanner::TopCenter);
    banner.SetPosition(AdBanner::TopCenter);
    banner.Show();
    banner.Show();
    EXPECT_TRUE(banner.IsVisible());
    banner.SetPosition(AdBanner::BottomCenter);
    banner.Hide();
    banner.Hide();
    banner.SetPosition(AdBanner::TopCenter);  // hidden: nothing on screen changes
    banner.Show();
    EXPECT_EQ(AdLines(), (Strings{"manager built", "banner shown position 0", "banner moved position 1",
                                  "banner hidden", "banner shown position 0"}));
}

TEST_F(AdBannerTest, OneBannerPerSizeAndUnknownCodesAreReported) {
    EXPECT_EQ(&manager->GetBanner(AdBannerSize::Standard), &banner);
    // The unknown code must fall back to the standard size, hence the same address as the first
    // banner.
    EXPECT_EQ(&manager->GetBanner(static_cast<AdBannerSize>(9)), &banner);
    banner.SetPosition(-1);
    EXPECT_EQ(banner.Position(), AdBanner::TopCenter);
    EXPECT_EQ(world.Log().ErrorCount(), 2u);
    const Strings errors = ads_testing::ChannelLines(world, "error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "ads: banner size code 9 is unknown; using the standard size (0).");
    EXPECT_EQ(errors[1],
              "ads: banner position code -1 is unknown; use 0 (top centre) or 1 (bottom centre). The banner "
              "stays at 0.");
}

TEST_F(AdBannerTest, AVisibleBannerLeavesTheScreenWithItsManager) {
    banner.Show();
    // Only the trace is read from here on; it belongs to the world, which outlives the manager.
    manager.reset();
    EXPECT_EQ(AdLines().back(), "banner hidden");
}

}  // namespace

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdManager.h"
#include "engine/ads/AdManagerBuilder.h"
#include "engine/ads/AdService.h"
#include "support/HookRecorder.h"

namespace ads_testing {

using Strings = std::vector<std::string>;

/// The messages of one trace channel, without time stamps, in order.
inline Strings ChannelLines(engine::World& world, std::string_view channel) {
    const std::string marker = std::string(" ").append(channel).append(" ");
    Strings result;
    for (const std::string& line : world.GetTrace().Lines()) {
        const auto at = line.find(marker);
        if (at != std::string::npos) {
            result.push_back(line.substr(at + marker.size()));
        }
    }
    return result;
}

/// A world with the ad service and a manager whose every event is written to `events` as
/// "<frame> <event>", so tests read both the order and the frame of each event.
struct AdFixture : testing_support::WorldFixture {
    engine::AdService& service = world.AddModule<engine::AdService>(world);
    std::unique_ptr<engine::AdManager> manager;
    Strings events;

    engine::AdManager& Build() {
        manager = engine::AdManagerBuilder::Default().Build(service);
        Listen(*manager);
        return *manager;
    }
    void Listen(engine::AdManager& target) {
        target.OnInterstitialLoaded.Add([this] { Note("interstitial loaded"); });
        target.OnInterstitialFailedToLoad.Add(
            [this](const engine::AdError& error) { Note("interstitial failed " + error.message); });
        target.OnRewardedLoaded.Add([this] { Note("rewarded loaded"); });
        target.OnRewardedFailedToLoad.Add(
            [this](const engine::AdError& error) { Note("rewarded failed " + error.message); });
        target.OnRewardedCompleted.Add([this] { Note("rewarded completed"); });
        target.OnRewardedClosed.Add([this] { Note("rewarded closed"); });
    }
    void Note(const std::string& what) {
        events.push_back(std::to_string(world.Time().FrameCount()) + " " + what);
    }
    Strings AdLines() { return ChannelLines(world, "ads"); }
    /// Forgets the events and trace lines so far.
    void Forget() {
        events.clear();
        world.GetTrace().Clear();
    }
};

}  // namespace ads_testing

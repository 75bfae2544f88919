#pragma once

#include <string_view>

namespace engine {

/// The full-screen ad formats the mediation manager loads and shows by itself.
enum class AdFormat {
    Interstitial,
    Rewarded,
};

/// "interstitial" or "rewarded", as the trace writes them.
[[nodiscard]] constexpr std::string_view AdFormatName(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace engine

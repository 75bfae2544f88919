/*
 * Declares the navigation build settings to the reflection layer under their content names and
 * checks their values before a mesh is built. The check runs in two stages: each value alone
 * first, then the ratios between agent and voxel sizes, which mean something only once the single
 * values hold.
 */
#include "engine/navigation/NavMeshSettings.h"

#include <cmath>

#include "engine/reflect/RecordBuilder.h"

namespace engine {
namespace {

// The finite test comes first because a NaN compares false with everything and would slip past
// `value <= 0` alone.
void RequirePositive(float value, const char* field, std::vector<NavMeshSettings::Problem>& problems) {
    if (!std::isfinite(value) || value <= 0.f) {
        problems.push_back({field, "must be a number above 0"});
    }
}

}  // namespace

// These names are the same strings that Problems reports, so a message points at the key its
// reader wrote; rename them together.
void NavMeshSettings::Reflect(RecordBuilder<NavMeshSettings>& record) {
    record.Field("agentRadius", &NavMeshSettings::agentRadius);
    record.Field("agentHeight", &NavMeshSettings::agentHeight);
    record.Field("agentClimb", &NavMeshSettings::agentClimb);
    record.Field("agentSlope", &NavMeshSettings::agentSlope);
    record.Field("cellSize", &NavMeshSettings::cellSize);
    record.Field("cellHeight", &NavMeshSettings::cellHeight);
}

std::vector<NavMeshSettings::Problem> NavMeshSettings::Problems() const {
    std::vector<Problem> problems;
    RequirePositive(agentRadius, "agentRadius", problems);
    RequirePositive(agentHeight, "agentHeight", problems);
    if (!std::isfinite(agentClimb) || agentClimb < 0.f) {
        problems.push_back({"agentClimb", "must be a number of metres, 0 or more"});
    }
    if (!std::isfinite(agentSlope) || agentSlope < 0.f || agentSlope >= 90.f) {
        problems.push_back({"agentSlope", "must be an angle in degrees from 0 to below 90"});
    }
    RequirePositive(cellSize, "cellSize", problems);
    RequirePositive(cellHeight, "cellHeight", problems);
    // Past this point both divisors are known to be finite and above 0. With the defaults the
    // agent is 1.8 / 0.05 = 36 cells high and 0.3 / 0.1 = 3 cells in radius, so both checks pass.
    if (problems.empty()) {
        // The voxel grid must resolve the agent: Recast needs a few cells of height and fewer
        // than 255 cells of radius.
        if (agentHeight / cellHeight < 3.f) {
            problems.push_back({"cellHeight", "must be at most a third of agentHeight"});
        }
        if (agentRadius / cellSize > 250.f) {
            problems.push_back({"cellSize", "is too small for agentRadius: keep the radius under 250 cells"});
        }
    }
    return problems;
}

}  // namespace engine

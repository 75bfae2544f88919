#pragma once

namespace game {

class ParentDestinations;

/// A component that sends a parent somewhere or is a place where a parent stands: it lists those
/// places, so that the level can tell at its start which of them its navigation mesh misses.
class ParentDestinationSource {
public:
    virtual ~ParentDestinationSource() = default;

    /// Adds each place this component sends a parent to, with where it is now.
    virtual void ListParentDestinations(ParentDestinations& destinations) const = 0;

protected:
    ParentDestinationSource() = default;
    ParentDestinationSource(const ParentDestinationSource&) = default;
    ParentDestinationSource& operator=(const ParentDestinationSource&) = default;
};

}  // namespace game

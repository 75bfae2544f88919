#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace engine::detail {

/// The trigger pairs that are inside each other, and the enters and exits between one physics
/// phase and the next. Every pair is announced once on entering and once on leaving. A collider
/// switched off ends its pairs even if it is back and overlapping by the next phase: they send
/// their exit, then a new enter. Hooks that run during delivery may enable, disable or destroy
/// colliders: each event is looked up again before it is sent, so a pair that ended meanwhile
/// sends nothing more.
class TriggerContacts {
public:
    /// Starts collecting the overlaps of this phase.
    void BeginPhase() { _found.clear(); }
    /// `body` overlaps `trigger` now; any order, duplicates allowed.
    void AddOverlap(Collider& trigger, Collider& body);
    /// Compares the overlaps found with the known pairs, then sends all exits, then all enters,
    /// each ordered by trigger and body InstanceId.
    void Deliver(World& world);
    /// `collider` is being destroyed: its pairs end now; with `announce`, those that had their
    /// enter send their exit to the other side's object only (its own is going away).
    void Forget(World& world, const Collider& collider, bool announce);
    /// `collider` was switched off: its pairs end at the next Deliver, whether or not it is back
    /// and overlapping by then. A pair whose enter is still to be sent sends nothing. Its pairs as
    /// a body are looked for only with `asBody` (a moving body, of which there are few).
    void Interrupt(const Collider& collider, bool asBody);

    [[nodiscard]] std::size_t PairCount() const { return _pairs.size(); }

private:
    // Reentering: switched off and on again, still overlapping; its exit goes first, then an enter.
    enum class State { Entering, Inside, Leaving, Reentering };
    struct Key {
        std::uint64_t trigger;
        std::uint64_t body;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key;
        Collider* trigger;
        Collider* body;
        State state;
        bool interrupted = false;  // a side was switched off since the pair was last compared
    };

    Pair* Find(Key key);
    void Send(World& world, Collider& trigger, Collider& body, bool enter);

    std::vector<Pair> _pairs;  // sorted by key
    std::vector<Pair> _found;
    std::vector<Pair> _merged;
    std::vector<Key> _exits;
    std::vector<Key> _enters;
};

}  // namespace engine::detail

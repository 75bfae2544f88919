#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"

namespace engine {
class Collider;
}

namespace game {

class Bot;

/// An idle spot: a trigger volume where a calm parent that walks in is placed exactly on the
/// spot, facing its forward axis, plays the state `_animationName` and has its agent's base
/// offset raised by `_offset`. The parent stays until its mover sends it elsewhere; when it walks
/// off it plays "Moving" again and gets its base offset back.
///
/// Only parents count: each entering or leaving collider is traced to its parent (its own object
/// or the nearest ancestor with a Bot), so the boy or another parent walking through changes
/// nothing, and an exit restores only what this spot changed, on the parent it changed.
///
/// Trace (channel "bot"): `"Mom" idles "STATE" at "SPOT"`, `"Mom" leaves "SPOT"`.
class DefaultAnimationController : public engine::Component, public ParentDestinationSource {
public:
    /// Content fields "_animationName", "_offset" (metres).
    static void Reflect(engine::TypeBuilder<DefaultAnimationController>& type);

    /// The spot needs the state it plays.
    void CheckFields(engine::FieldCheck& check) const override;
    /// The spot itself: a parent that idles here is placed on it.
    void ListParentDestinations(ParentDestinations& destinations) const override;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    [[nodiscard]] static Bot* ParentOf(const engine::Collider& collider);
    void SetPositionAndRotation(Bot& bot) const;
    void Trace(const Bot& bot, const std::string& what) const;

    std::string _animationName;
    float _offset = 0.f;
    engine::Ref<Bot> _bot;  // the parent idling here; absent while the spot is free
    float _defaultOffset = 0.f;
};

}  // namespace game

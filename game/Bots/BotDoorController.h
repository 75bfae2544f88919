#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Collider;
}

namespace game {

class Door;

/// A trigger volume at a door that opens it for whatever enters (a parent, or the boy when the
/// volume's layer lets him in), locked or not, and closes it `_closeTime` seconds after that
/// entry, whoever stands in the doorway then. Entries while the close is pending do nothing. The
/// door's cooldown still holds; the door carries out a bot use it refused once the cooldown ends.
///
/// Trace (channel "bot"): `"Mom" opens "Door"` at the entry that arms it (the parent's object,
/// else the entering collider's object), `"Mom" closes "Door"` at the close.
class BotDoorController : public engine::Component {
public:
    /// Content fields "_door", "_closeTime" (seconds, at least 0); method "Close".
    static void Reflect(engine::TypeBuilder<BotDoorController>& type);

    /// The trigger needs its door.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Close();
    void Trace(const std::string& what) const;

    engine::Ref<Door> _door;
    float _closeTime = 3.f;
    bool _canOpen = true;
    std::string _opener;  // who the trace names at the close
};

}  // namespace game

#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "game/Interactable/DoorBase.h"

namespace game {

/// A door that swings about its local vertical axis: closed at 0 degrees, open at `_maxAngle`.
/// Each motion starts from its start angle (0 opening, `_maxAngle` closing), whatever the door's
/// rotation, and steps at frame ends by the scaled frame time.
///
/// The parents' door trigger opens and closes it past the lock (OpenByBot, CloseByBot) but not
/// past the cooldown: a bot use that the cooldown refuses is kept (the newest one) and carried
/// out when the cooldown ends, so a parent's door is never left shut, or open, by the boy's
/// timing. Trace (channel "door"): `"NAME" cooldown, bot use waits` for such a use.
class Door final : public DoorBase {
public:
    /// Content field "_maxAngle"; methods "OpenByBot", "CloseByBot".
    static void Reflect(engine::TypeBuilder<Door>& type);

    /// Opens the door if it is closed, lifting the lock for this one use.
    void OpenByBot();
    /// Closes the door if it is open, lifting the lock for this one use.
    void CloseByBot();

protected:
    engine::Routine InteractCoroutine() override;
    void Recharged() override;

private:
    enum class BotUse { None, Open, Close };

    void UseByBot(BotUse use);

    float _maxAngle = 0.f;
    BotUse _waitingBotUse = BotUse::None;
};

}  // namespace game

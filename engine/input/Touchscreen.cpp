/*
 * Tracks up to MaxTouches fingers and mirrors them into the state slots behind the device's
 * controls. At the start of an update BeginUpdate retires lifted touches and clears what lasts one
 * update; Apply then handles host events one by one, and WouldConflict tells beforehand whether an
 * event would flip a button again in the same pass. _touches holds the fingers, while _blocks and
 * _primaryBlock locate slot blocks of one common layout. The primary finger is written to two
 * blocks, its own and the primary one.
 */
#include "engine/input/Touchscreen.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/input/InputTuning.h"
#include "engine/trace/DebugLog.h"

namespace engine {

Touchscreen::Touchscreen(int index) : InputDevice("Touchscreen", index) {
    _primaryBlock = AddTouchBlock("primaryTouch");
    for (int i = 0; i < MaxTouches; ++i) {
        _blocks[i] = AddTouchBlock("touch" + std::to_string(i));
    }
    // The count before adding is the index of the control added next, which SetContactSlot needs.
    // The device's own controls reuse the slots of primaryTouch, so they need no writes of their
    // own.
    const std::size_t position = ControlCount();
    AddVector2At("position", _primaryBlock + Position, false, false);
    SetContactSlot(position, _primaryBlock + Contact);
    AddVector2At("delta", _primaryBlock + Delta, true, false);
    AddControl("press", ControlKind::Button, ControlSource::Scalar, _primaryBlock + Press);
}

// Reserves BlockSize consecutive slots and returns the first. A block starting at 9 has its
// position in 9 and 10, delta in 11 and 12, start in 13 and 14, press in 15, tap in 16 and contact
// in 17.
std::uint16_t Touchscreen::AddTouchBlock(const std::string& prefix) {
    const std::uint16_t block = AddSlots(BlockSize);
    const std::size_t position = ControlCount();
    AddVector2At(prefix + "/position", block + Position, false, false);
    SetContactSlot(position, block + Contact);
    AddVector2At(prefix + "/delta", block + Delta, true, false);
    AddVector2At(prefix + "/startPosition", block + Start, false, false);
    AddControl(prefix + "/press", ControlKind::Button, ControlSource::Scalar, block + Press);
    AddControl(prefix + "/tap", ControlKind::Button, ControlSource::Scalar, block + Tap);
    return block;
}

// Ended touches do not match, so an id may begin again in the update in which it lifted.
int Touchscreen::FindInProgress(int id) const {
    for (int i = 0; i < MaxTouches; ++i) {
        if (_touches[i].IsInProgress() && _touches[i].id == id) {
            return i;
        }
    }
    return -1;
}

// An ended touch still holds its slot until the next BeginUpdate. If touch0 has just lifted, a
// finger landing in the same update takes touch1.
int Touchscreen::FindFreeSlot() const {
    for (int i = 0; i < MaxTouches; ++i) {
        if (_touches[i].phase == TouchPhase::None) {
            return i;
        }
    }
    return -1;
}

bool Touchscreen::AnyInProgress() const {
    for (const Touch& touch : _touches) {
        if (touch.IsInProgress()) {
            return true;
        }
    }
    return false;
}

// Both limits are inclusive. Distance is measured from start to last position, so a finger that
// wanders off and comes back can still tap.
bool Touchscreen::IsTap(const Touch& touch, const InputPass& pass) const {
    return pass.realTime - touch.startTime <= pass.tuning->TapMaxSeconds &&
           glm::distance(touch.position, touch.startPosition) <= pass.tuning->TapMaxPixels;
}

void Touchscreen::WriteBlock(std::uint16_t block, const Touch& touch, TouchChange change, bool tap,
                             const InputPass& pass) {
    // Lifting changes only the buttons; position and delta keep their last values.
    if (change != TouchChange::Ended) {
        WriteSlot(block + Position, touch.position.x, pass);
        WriteSlot(block + Position + 1, touch.position.y, pass);
        WriteSlot(block + Delta, touch.delta.x, pass);
        WriteSlot(block + Delta + 1, touch.delta.y, pass);
    }
    if (change == TouchChange::Began) {
        WriteSlot(block + Start, touch.startPosition.x, pass);
        WriteSlot(block + Start + 1, touch.startPosition.y, pass);
        // Contact is raised here but lowered in BeginUpdate, not on Ended, so the position still
        // counts as in contact during the update in which the finger lifts.
        ResetSlot(block + Contact, 1.f);
    }
    if (change != TouchChange::Moved) {
        WriteButton(block + Press, change == TouchChange::Began ? 1.f : 0.f, pass);
        WriteButton(block + Tap, tap ? 1.f : 0.f, pass);
    }
}

// Expects _touches and _primary to be up to date already, since both decide what is written and
// where.
void Touchscreen::WriteTouch(int slot, TouchChange change, bool tap, const InputPass& pass) {
    WriteBlock(_blocks[slot], _touches[slot], change, tap, pass);
    if (slot == _primary) {
        WriteBlock(_primaryBlock, _touches[slot], change, tap, pass);
    }
}

void Touchscreen::BeginUpdate(const InputPass& pass) {
    for (int i = 0; i < MaxTouches; ++i) {
        Touch& touch = _touches[i];
        // Ended lasts until this point so that readers can see the lift; only now does the slot
        // become free.
        if (touch.phase == TouchPhase::Ended) {
            touch.phase = TouchPhase::None;
            ResetSlot(_blocks[i] + Contact, 0.f);
            if (i == _primary) {
                // No other finger is promoted. If a second one is still down, there is no primary
                // until a finger lands on an empty screen.
                _primary = -1;
                ResetSlot(_primaryBlock + Contact, 0.f);
            }
        } else if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
            // Began and Moved are reset here, so a finger that is held still reads as Stationary.
            touch.phase = TouchPhase::Stationary;
        }
        touch.delta = glm::vec2(0.f);
    }
    // Index -1 stands for the primary block, so one loop covers it and the finger blocks.
    for (int block = -1; block < MaxTouches; ++block) {
        const std::uint16_t first = block < 0 ? _primaryBlock : _blocks[block];
        ResetSlot(first + Delta, 0.f);
        ResetSlot(first + Delta + 1, 0.f);
        // Ends a tap from the previous update; the test avoids button writes in blocks that had
        // none.
        if (Slot(first + Tap) != 0.f) {
            WriteButton(first + Tap, 0.f, pass);
        }
    }
}

// Repeats the slot lookups and primary test of Apply without changing state, so the two must be
// kept in step. Moves write no buttons and cannot conflict.
bool Touchscreen::WouldConflict(const HostInputEvent& event, const InputPass& pass) const {
    if (event.kind == HostInputEventKind::TouchBegin) {
        const int slot = FindFreeSlot();
        if (slot < 0 || FindInProgress(event.code) >= 0) {
            return false;  // ignored when applied
        }
        return ButtonWouldFlipAgain(_blocks[slot] + Press, 1.f, pass) ||
               (!AnyInProgress() && ButtonWouldFlipAgain(_primaryBlock + Press, 1.f, pass));
    }
    if (event.kind == HostInputEventKind::TouchEnd) {
        const int slot = FindInProgress(event.code);
        if (slot < 0) {
            return false;
        }
        const float tap = IsTap(_touches[slot], pass) ? 1.f : 0.f;
        const auto flipsAgain = [&](std::uint16_t block) {
            return ButtonWouldFlipAgain(block + Press, 0.f, pass) ||
                   ButtonWouldFlipAgain(block + Tap, tap, pass);
        };
        return flipsAgain(_blocks[slot]) || (slot == _primary && flipsAgain(_primaryBlock));
    }
    return false;
}

// Returns true for an accepted begin and for a move that changed the position; ends and ignored
// events return false.
bool Touchscreen::Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& log) {
    const int id = event.code;
    switch (event.kind) {
        case HostInputEventKind::TouchBegin: {
            if (FindInProgress(id) >= 0) {
                log.Warning("input: touch " + std::to_string(id) +
                            " began while it is already down; ignored (end it before beginning it again)");
                return false;
            }
            const int slot = FindFreeSlot();
            if (slot < 0) {
                log.Warning("input: touch " + std::to_string(id) + " ignored: " + std::to_string(MaxTouches) +
                            " touches are already down");
                return false;
            }
            // Must be asked before the new touch is stored, or the touch would count itself and
            // never become primary.
            const bool becomesPrimary = !AnyInProgress();
            _touches[slot] =
                Touch{id, TouchPhase::Began, event.vector, glm::vec2(0.f), event.vector, pass.realTime};
            // Set before WriteTouch, which otherwise would leave the primary block without this
            // start.
            if (becomesPrimary) {
                _primary = slot;
            }
            WriteTouch(slot, TouchChange::Began, false, pass);
            return true;
        }
        case HostInputEventKind::TouchMove: {
            const int slot = FindInProgress(id);
            if (slot < 0) {
                log.Warning("input: touch " + std::to_string(id) +
                            " moved but is not down; ignored (begin it first)");
                return false;
            }
            Touch& touch = _touches[slot];
            const glm::vec2 movement = FiniteSum(event.vector, -touch.position);
            // Several moves in one update add up: x going from 10 to 14 and then to 11 gives 4 - 3
            // = 1.
            touch.delta = FiniteSum(touch.delta, movement);
            touch.position = event.vector;
            touch.phase = TouchPhase::Moved;
            WriteTouch(slot, TouchChange::Moved, false, pass);
            return movement != glm::vec2(0.f);
        }
        case HostInputEventKind::TouchEnd: {
            const int slot = FindInProgress(id);
            if (slot < 0) {
                log.Warning("input: touch " + std::to_string(id) + " ended but is not down; ignored");
                return false;
            }
            // The end event's own vector is not read, so the tap is judged by the last position
            // stored.
            const bool tap = IsTap(_touches[slot], pass);
            _touches[slot].phase = TouchPhase::Ended;
            WriteTouch(slot, TouchChange::Ended, tap, pass);
            return false;
        }
        default:
            return false;
    }
}

}  // namespace engine

#pragma once

namespace engine {

/// How an action turns control values into notifications.
enum class ActionType : unsigned char {
    Value,        // follows the most actuated control: started and performed when it leaves rest,
                  // performed on each change, canceled when it returns to rest
    Button,       // started and performed on a press, canceled on the release
    PassThrough,  // performed on every change of every bound control; canceled only by disabling
};

/// Where an action stands. Canceled is only ever seen in a notification: afterwards the action
/// is idle again.
enum class ActionPhase : unsigned char { Disabled, Idle, Started, Performed, Canceled };

/// What ReadValue returns for an action: one float, a two-dimensional vector, or a type that no
/// device here produces (then every read throws).
enum class ActionValueKind : unsigned char { Scalar, Vector2, Unsupported };

/// "Value", "Button" or "PassThrough"; likewise for phases. Static text.
[[nodiscard]] const char* ActionTypeName(ActionType type);
[[nodiscard]] const char* ActionPhaseName(ActionPhase phase);

}  // namespace engine

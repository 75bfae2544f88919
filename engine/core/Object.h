#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class World;

/// Liveness shared by an object and every handle to it. The object clears `alive` when it is
/// destroyed; handles keep the token (not the object) alive, so they can tell.
struct LifeToken {
    bool alive = true;
    std::string description;  // "Door 'Door_01'": kept for error messages after destruction
};

/// Base of everything the world owns and handles can point at: game objects, transforms,
/// components and data assets. Not copyable; identity is the address while alive.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// False from the moment the world has destroyed this object (end of the frame of Destroy).
    [[nodiscard]] bool IsAlive() const { return _life->alive; }
    [[nodiscard]] const std::shared_ptr<LifeToken>& Life() const { return _life; }

    /// Creation number, unique within a world and stable between runs: the tie-breaker for
    /// deterministic ordering.
    [[nodiscard]] std::uint64_t InstanceId() const { return _instanceId; }

    /// The type's registered name, or a readable C++ type name when it is not registered.
    [[nodiscard]] virtual std::string TypeName() const;

    /// "TypeName 'Name'" for messages.
    [[nodiscard]] virtual std::string Describe() const;

protected:
    Object();

private:
    friend class World;
    void MarkDestroyed();

    std::shared_ptr<LifeToken> _life;
    std::string _name;
    std::uint64_t _instanceId = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/UI/ShareLink.h"

namespace game {

/// Makes each button of `_links` open its address when clicked, through the device's link opener
/// (which opens only http and https addresses and traces each). A button named twice opens both of
/// its addresses, in list order. The content check refuses an entry without a button or with an
/// address that would not open.
class SocialLinks : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SocialLinks>& type);

    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<ShareLink> _links;
    std::vector<std::uint64_t> _listenerIds;  // one per entry of _links that got a listener, else 0
};

}  // namespace game

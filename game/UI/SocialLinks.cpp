/*
 * Gives each link's button a click handler and takes it off again. Start stores the listener id at
 * the link's own index in _listenerIds, and OnDestroy uses that pairing to remove what was added.
 * The handler holds the world and a copy of the address, not the component.
 */
#include "game/UI/SocialLinks.h"

#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/device/LinkOpener.h"

namespace game {

void SocialLinks::Reflect(engine::TypeBuilder<SocialLinks>& type) {
    type.Field("_links", &SocialLinks::_links);
}

void SocialLinks::CheckFields(engine::FieldCheck& check) const {
    for (std::size_t i = 0; i < _links.size(); ++i) {
        if (!check.IsSet(_links[i].button)) {
            check.Error("_links", i, "button not set; the link could never be opened");
        }
        if (const std::string problem = engine::LinkOpener::Problem(_links[i].link); !problem.empty()) {
            check.Error("_links", i, "link \"" + _links[i].link + "\" would not open: " + problem);
        }
    }
}

void SocialLinks::Start() {
    engine::World& world = GetWorld();
    _listenerIds.assign(_links.size(), 0);
    for (std::size_t i = 0; i < _links.size(); ++i) {
        const ShareLink& entry = _links[i];
        if (!entry.button) {
            world.Log().Error(Describe() + ": _links/" + std::to_string(i) + " has no button; \"" +
                              entry.link + "\" cannot be opened");
            continue;
        }
        _listenerIds[i] = entry.button->OnClick().AddListener([&world, link = entry.link] {
            // Looked up at the click, so the opener may be added to the world after Start.
            if (auto* opener = world.FindModule<engine::LinkOpener>()) {
                opener->Open(link);
            } else {
                world.Log().Error("no link opener in this world; \"" + link + "\" is not opened");
            }
        });
    }
}

void SocialLinks::OnDestroy() {
    // Before Start has run the id list is empty and nothing is removed; the second bound keeps the
    // index inside _links.
    for (std::size_t i = 0; i < _listenerIds.size() && i < _links.size(); ++i) {
        if (_listenerIds[i] != 0 && _links[i].button) {
            _links[i].button->OnClick().RemoveListener(_listenerIds[i]);
        }
    }
}

}  // namespace game

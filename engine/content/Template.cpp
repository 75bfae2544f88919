/*
 * Defines the members that need the complete Blueprint, which the header only declares for its
 * unique_ptr.
 */
#include "engine/content/Template.h"

#include "engine/content/Blueprint.h"

namespace engine {

Template::Template(std::unique_ptr<Blueprint> blueprint) : _blueprint(std::move(blueprint)) {}

Template::~Template() = default;

const std::string& Template::Path() const {
    return _blueprint->Path();
}

}  // namespace engine

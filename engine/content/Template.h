#pragma once

#include <memory>
#include <string>

namespace engine {

class Blueprint;

/// An object template, loaded and checked: every copy made from it builds without content
/// errors. Made by ContentManager::LoadTemplate(Async); valid as long as the content manager.
class Template {
public:
    explicit Template(std::unique_ptr<Blueprint> blueprint);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// The template's content path ("templates/door.json").
    [[nodiscard]] const std::string& Path() const;
    [[nodiscard]] const Blueprint& GetBlueprint() const { return *_blueprint; }

private:
    std::unique_ptr<Blueprint> _blueprint;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class FieldReadContext;

/// Base of read-only shared data loaded from content asset files ("data/home.json#key_item").
/// The content library owns every loaded asset for its own lifetime (the run); code holds
/// Ref<T>. A loaded asset is named after its key ("key_item").
class DataAsset : public Object {
public:
    DataAsset() = default;

    /// "data/home.json#key_item" for a loaded asset; empty for one made in code.
    [[nodiscard]] const std::string& ContentPath() const { return _contentPath; }

    /// Checks the asset as a whole once its fields have been read without an error (names that
    /// refer to each other, values that must agree), reporting through `context`, which points
    /// at the asset's entry ("/assets/key"). A problem fails the asset's load like a bad field.
    virtual void CheckFields(FieldReadContext& /*context*/) const {}

private:
    friend class ContentLibrary;
    std::string _contentPath;
};

}  // namespace engine

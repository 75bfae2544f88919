#pragma once
// Placeholder until the field codecs land: declares the customisation point only.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class FieldReadContext;
template <class F>
struct FieldCodec;
}  // namespace engine

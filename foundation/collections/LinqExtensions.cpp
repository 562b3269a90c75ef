/*
 * Copies one ordered JSON object's members into another, kept out of the header, which sees only
 * forward declarations.
 */
#include "foundation/collections/LinqExtensions.h"

#include <nlohmann/json.hpp>

namespace Utility {

void LinqExtensions::Merge(nlohmann::ordered_json& target, const nlohmann::ordered_json* addHash) {
  if (addHash == nullptr || addHash == &target || !addHash->is_object()) return;
  for (const auto& [key, value] : addHash->items()) target[key] = value;
}

}  // namespace Utility

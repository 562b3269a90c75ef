/*
 * Builds each ring and the whole list in a local value and assigns it only once complete, so a
 * throw leaves the caller's object as it was.
 */
#include "ui/OutlineBurstEffectParams.h"

#include "engine/JsonNumbers.h"

namespace BaseSystem::UI {

void from_json(const nlohmann::json& j, OutlineBurstEffectParam& p) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "outline ring must be an object", &j);
  // Starts from a default ring, not from p, so a reused target keeps no old values: {"count": 3}
  // gives degree 0 even if p held 45.
  OutlineBurstEffectParam read;
  if (j.contains("count")) read.count = engine::JsonInteger<int>(j.at("count"));
  if (j.contains("degree")) read.degree = j.at("degree").get<float>();
  if (j.contains("offset")) read.offset = j.at("offset").get<engine::Vector2>();
  if (j.contains("color")) read.color = j.at("color").get<engine::Color>();
  if (j.contains("distance")) read.distance = j.at("distance").get<float>();
  p = read;
}

void from_json(const nlohmann::json& j, OutlineBurstEffectParams& p) {
  if (!j.is_object() || !j.contains("_list") || !j.at("_list").is_array())
    throw nlohmann::json::type_error::create(302, "outline sets must hold a _list array", &j);
  OutlineBurstEffectParams read;
  for (const nlohmann::json& pair : j.at("_list")) {
    if (!pair.is_object()) throw nlohmann::json::type_error::create(302, "outline set must be an object", &pair);
    OutlineBurstEffectParamPair item{};
    // at() throws when Key or Value is absent, so one bad pair rejects the whole list.
    item.Key = pair.at("Key").get<std::string>();
    item.Value = pair.at("Value").get<std::vector<OutlineBurstEffectParam>>();
    read.list().push_back(std::move(item));
  }
  // Comes after the loop because the pairs went straight into the list.
  read.UpdateDictionary();
  p = std::move(read);
}

}  // namespace BaseSystem::UI

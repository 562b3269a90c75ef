#pragma once
// The named outline looks of the shared asset: set name to its rings, read like a dictionary.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"
#include "foundation/collections/DictionarylyPairList.h"

namespace BaseSystem::UI {

// One ring of shifted, tinted copies.
struct OutlineBurstEffectParam {
  int count = 0;  // 0 or less adds none
  float degree = 0;
  engine::Vector2 offset;
  engine::Color color;
  float distance = 0;

  OutlineBurstEffectParam Clone() const { return *this; }
};

struct OutlineBurstEffectParamPair : foundation::DictionarylyPair<std::string, std::vector<OutlineBurstEffectParam>> {};

class OutlineBurstEffectParams
    : public foundation::DictionarylyPairList<std::string, std::vector<OutlineBurstEffectParam>,
                                              OutlineBurstEffectParamPair> {};

// {"count", "degree", "offset": [x, y], "color": [r, g, b, a], "distance"}; missing members keep
// their defaults.
void from_json(const nlohmann::json& j, OutlineBurstEffectParam& p);
// {"_list": [{"Key": name, "Value": [rings]}]}
void from_json(const nlohmann::json& j, OutlineBurstEffectParams& p);

}  // namespace BaseSystem::UI

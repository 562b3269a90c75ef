/*
 * Holds plain body measures that are read from JSON as one nested record, with defaults for a body
 * that sets none.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "engine/RecordList.h"

namespace Battle {

// Body measures used for placement and targeting distances.
struct ModelBodyData {
  float rangeRadius = 2.0f;
  float height = 2.0f;
  float depth = 0.0f;
  float flyOffset = 0.0f;
  float allPladationDistance = 2.0f;

  // The templated self lets one field list serve both const and mutable records.
  static void VisitFields(auto& self, auto&& field) {
    field("rangeRadius", self.rangeRadius);
    field("height", self.height);
    field("depth", self.depth);
    field("flyOffset", self.flyOffset);
    field("allPladationDistance", self.allPladationDistance);
  }
  bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
    return engine::record_detail::ReadRecord(*this, value, resolve);
  }
  void CopyField(const ModelBodyData& src) { *this = src; }
  // Nothing to remap: the record holds only numbers, no object references.
  void RemapField(const engine::ReferenceRemap&) {}
};

}  // namespace Battle

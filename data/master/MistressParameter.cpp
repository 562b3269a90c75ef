/*
 * Turns JSON entries into growth material counts and the per-rarity tables that hold them, and
 * answers index look-ups on one step's counts. The JSON library finds the from_json overloads by
 * argument type, so reading a table's list converts each element through the GrowthMaterials
 * overload.
 */
#include "data/master/MistressParameter.h"

#include "engine/JsonNumbers.h"
#include "engine/SceneObject.h"

namespace Ostrel::Param {
namespace {

void RequireObject(const nlohmann::json& j) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "entry is not an object", &j);
}

void ReadCount(const nlohmann::json& j, const char* key, int16_t& out) {
  if (j.contains(key)) out = engine::JsonInteger<int16_t>(j.at(key));
}

template <class Table>
void ReadTable(const nlohmann::json& j, Table& table) {
  RequireObject(j);
  // Back to four zero steps, so a reused object keeps nothing of its old list; a present list then
  // replaces all four, whatever its length.
  table = {};
  if (j.contains("materialsTable")) table.materialsTable = j.at("materialsTable").get<std::vector<GrowthMaterials>>();
}

}  // namespace

int16_t GrowthMaterials::operator[](int32_t index) const {
  switch (index) {
    case 0: return unique;
    case 1: return ng;
    case 2: return hg;
    case 3: return pg;
    default: return 0;
  }
}

void from_json(const nlohmann::json& j, GrowthMaterials& materials) {
  RequireObject(j);
  materials = {};
  ReadCount(j, "unique", materials.unique);
  ReadCount(j, "ng", materials.ng);
  ReadCount(j, "hg", materials.hg);
  ReadCount(j, "pg", materials.pg);
}

void from_json(const nlohmann::json& j, AwakeningMaterialsTable& table) { ReadTable(j, table); }
void from_json(const nlohmann::json& j, ModificationMaterialsTable& table) { ReadTable(j, table); }

ENGINE_REGISTER_TYPE(MistressParameter);

}  // namespace Ostrel::Param

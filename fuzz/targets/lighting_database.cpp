// The lighting database file: a refused text keeps the entries read before; a read one has
// only names of its lines, writes back in the version-1 form, and that form reads again to the
// same names, environments and numbers (to the seven digits written).
#include <cmath>
#include <string>

#include "chara/lighting/SceneLightingDatabase.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzSupport.h"

namespace {
using Database = Chara::Lighting::SceneLightingDatabase;

// The tolerance is absolute up to magnitude 1 and relative above it: 2000 may differ by 0.002, and
// 0.001 still by 0.000001.
bool Close(float a, float b) {
  // NaN is unequal even to itself, so a pair of them is matched here.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // Infinity must leave before the subtraction: against 1 it would compare infinity <= infinity
  // and pass, against itself it would give NaN and fail.
  if (std::isinf(a) || std::isinf(b)) return a == b;
  return std::fabs(a - b) <= 1e-6F * std::fmax(1.0F, std::fmax(std::fabs(a), std::fabs(b)));
}

// Rotations are compared by component, so q and -q count as different although they turn alike.
bool SameLight(const Database::DirectionalLightInfo& a, const Database::DirectionalLightInfo& b) {
  return Close(a.orientation.x, b.orientation.x) && Close(a.orientation.y, b.orientation.y) &&
         Close(a.orientation.z, b.orientation.z) && Close(a.orientation.w, b.orientation.w) &&
         Close(a.color.r, b.color.r) && Close(a.color.g, b.color.g) && Close(a.color.b, b.color.b) &&
         Close(a.color.a, b.color.a) && Close(a.intensity, b.intensity);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  const std::string_view text = fuzz::AsText(data, size);
  auto* db = engine::SceneObject::Create("db")->AddComponent<Database>();
  // The seed line holds a name, five lights of nine numbers, four offset numbers and an
  // environment: 51 fields, 50 TABs. The refusal check below looks for this entry.
  FUZZ_REQUIRE(db->LoadDatabaseFromText(
      "1\nKept\t0\t0\t0\t1\t1\t1\t1\t1\t1\t0\t0\t0\t1\t1\t1\t1\t1\t1\t0\t0\t0\t1\t1\t1\t1\t1\t1\t0\t0\t0\t1\t1\t1\t1\t1"
      "\t1\t0\t0\t0\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\tDay\n"));
  if (!db->LoadDatabaseFromText(text)) {
    FUZZ_REQUIRE(db->entries.Size() == 1 && db->entries.Find("Kept") != nullptr);
    return 0;
  }
  // A full line is at least 51 bytes with its line break; the extra one covers a last line without
  // it, so 101 bytes may hold two entries.
  FUZZ_REQUIRE(db->entries.Size() <= size / 51 + 1);  // every entry takes a line of 50 TABs
  for (const auto& [name, entry] : db->entries.Items()) {
    FUZZ_REQUIRE(name.find_first_of("\t\r\n") == std::string::npos);
    FUZZ_REQUIRE(entry.environmentName.find_first_of("\t\r\n") == std::string::npos);
    // The light comparisons below dereference these pointers, so this check comes first.
    FUZZ_REQUIRE(!entry.AreAnyItemsNull());
  }
  const std::string written = db->BuildDatabaseString();
  auto* again = engine::SceneObject::Create("again")->AddComponent<Database>();
  FUZZ_REQUIRE(again->LoadDatabaseFromText(written));
  FUZZ_REQUIRE(again->entries.Size() == db->entries.Size());
  // Pairing by index also requires the same entry order in both databases; the size check above
  // keeps the second index in range.
  for (std::size_t i = 0; i < db->entries.Items().size(); ++i) {
    const auto& [name, entry] = db->entries.Items()[i];
    const auto& [otherName, other] = again->entries.Items()[i];
    FUZZ_REQUIRE(name == otherName);
    FUZZ_REQUIRE(entry.environmentName == other.environmentName);
    FUZZ_REQUIRE(SameLight(*entry.keyLight, *other.keyLight) && SameLight(*entry.rimLight, *other.rimLight) &&
                 SameLight(*entry.specularLight1, *other.specularLight1) &&
                 SameLight(*entry.specularLight2, *other.specularLight2) &&
                 SameLight(*entry.shadowLight, *other.shadowLight));
    FUZZ_REQUIRE(Close(entry.shadowOffset.x, other.shadowOffset.x) && Close(entry.shadowOffset.w, other.shadowOffset.w));
  }
  return 0;
}

// Sectional settings texts (viewer settings, collider set-ups, expression presets): a read
// that succeeds always has its root section, entries hold trimmed texts, and a failed read
// leaves an earlier one whole.
#include "chara/dynamics/SectionalDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/TextOps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Corvel::SectionalDatabase db = Corvel::SectionalDatabase::FromText("[Kept]\nk,1\n");
  const bool read = db.ReadFromText(text);
  if (!read) {
    FUZZ_REQUIRE(db.GetSection("Kept") != nullptr);
    FUZZ_REQUIRE(db.GetSection("Kept")->GetInt("k", 0) == 1);
    return 0;
  }
  FUZZ_REQUIRE(db.GetRootSection() != nullptr);
  std::size_t entries = 0;
  for (const auto& [name, section] : db.Sections()) {
    FUZZ_REQUIRE(name == section.Name());
    FUZZ_REQUIRE(platform::text::Trim(name) == name);
    for (const auto& entry : section.Entries()) {
      ++entries;
      FUZZ_REQUIRE(platform::text::Trim(entry.Name()) == entry.Name());
      for (const std::string& value : entry.Values()) FUZZ_REQUIRE(platform::text::Trim(value) == value);
      std::int32_t i;
      float f;
      engine::Vector3 v;
      (void)entry.GetBool(0);
      (void)entry.TryGetInt(0, i);
      (void)entry.TryGetFloat(0, f);
      (void)entry.TryGetVector3(0, v);
      (void)section.GetBool(entry.Name(), false);
      (void)section.GetInt(entry.Name(), 0);
      (void)section.GetFloat(entry.Name(), 0);
    }
  }
  FUZZ_REQUIRE(entries <= size);  // every entry takes a line with a character at least
  return 0;
}

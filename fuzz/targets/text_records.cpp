// Line records of the rig set-up files and viewer tables: one record per line not commented
// out, items trimmed, and the typed getters never fail loudly on any item.
#include <algorithm>

#include "chara/dynamics/TextRecordParsing.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/TextOps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Corvel::TextRecordParsing;
  const std::string_view text = fuzz::AsText(data, size);
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                              std::count(text.begin(), text.end(), '\r') + 1);
  const auto records = TextRecordParsing::ParseTextRecordsFromText(text, ",\t", "//");
  FUZZ_REQUIRE(records.size() <= lines);
  for (const auto& record : records) {
    FUZZ_REQUIRE(record.Count() >= 1);
    for (int i = 0; i < record.Count(); ++i) {
      const std::string item = record.GetString(i);
      FUZZ_REQUIRE(platform::text::Trim(item) == item);
      std::int32_t n = 7;
      float f = 7;
      engine::Vector3 v;
      if (!record.TryGetInt(i, n)) FUZZ_REQUIRE(n == 7);
      if (!record.TryGetFloat(i, f)) FUZZ_REQUIRE(f == 7);
      if (record.TryGetFloat(i, f)) FUZZ_REQUIRE(f == f);  // never NaN
      (void)record.GetBool(i);
      (void)record.TryGetVector3(i, v);
    }
  }
  return 0;
}

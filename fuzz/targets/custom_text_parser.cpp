// Brace-structured texts of the legacy morph animations: the block, list and header readers
// fail or succeed without leaving the text, the position only moves forward, and a count
// beyond the text ends the read.
#include "chara/dynamics/CustomTextParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Corvel::CustomTextParser parser(std::string(fuzz::AsText(data, size)));
  std::int32_t frames = 0;
  float rate = 0;
  if (parser.ReadAnimHeader("anim", frames, rate)) {
    FUZZ_REQUIRE(rate >= 0.001f);
  } else {
    FUZZ_REQUIRE(frames == 0 && rate == 30.0f);
  }
  std::int32_t last = parser.TextIndex();
  std::optional<std::vector<engine::Vector3>> verts;
  for (int step = 0; step < 64; ++step) {
    bool ok = false;
    switch (step % 4) {
      case 0: ok = parser.ReadVectorList("points", verts); break;
      case 1: {
        std::int32_t count = 0;
        ok = parser.ReadBlockCount("objs", count);
        break;
      }
      case 2: ok = parser.GetNextQuotedWord().size() > 0; break;
      case 3: ok = parser.GetNextFloat().has_value(); break;
    }
    FUZZ_REQUIRE(ok || !verts.has_value() || step % 4 != 0);
    if (verts) FUZZ_REQUIRE(verts->size() * 3 <= size);
    const std::int32_t now = parser.TextIndex();
    FUZZ_REQUIRE(now >= last);
    FUZZ_REQUIRE(static_cast<std::size_t>(now) <= size);
    last = now;
  }
  return 0;
}

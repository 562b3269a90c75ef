// Text files of the kit read by their first bytes (marks, XML declarations, UTF-16 without a
// mark): the text always comes out as UTF-8 without the mark, and its lines hold no line end.
#include "chara/dynamics/FileUtil.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = (fuzz::Scratch() / "kit_text.txt").string();
  fuzz::WriteFile(path, fuzz::AsText(data, size));
  const std::string text = Corvel::FileUtil::ReadAllText(path);
  FUZZ_REQUIRE(platform::text::IsValidUtf8(text));
  for (const std::string& line : Corvel::FileUtil::ReadAllLines(path)) {
    FUZZ_REQUIRE(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
    FUZZ_REQUIRE(platform::text::IsValidUtf8(line));
  }
  return 0;
}

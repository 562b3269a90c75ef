#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/text/Emoji.h"
#include "tests/app/TextTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using app::Emoji;

const std::string kGrinning = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair
const std::string kCombiningAcute = "\xCC\x81";    // U+0301
const std::string kEAcute = "é";

class EmojiTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    master = std::make_shared<texttest::FakeMaster>();
    master->whitelist = {{0x20, 0x7E}, {0xC3A9, 0xC3A9}, {0xE38181, 0xE38296}, {0xE29880, 0xE29880}};
    master->blacklist = {0x7E};  // "~"
    app::TextServices::SetMaster(master);
  }
  std::shared_ptr<texttest::FakeMaster> master;
};

TEST_F(EmojiTest, PacksUtf8BytesFirstByteMostSignificant) {
  EXPECT_EQ(Emoji::Pack("A"), 0x41u);
  EXPECT_EQ(Emoji::Pack(kEAcute), 0xC3A9u);
  EXPECT_EQ(Emoji::Pack("あ"), 0xE38182u);
  EXPECT_EQ(Emoji::GetCodePoint(0xD83D, 0xDE00), 0x1F600u);
  EXPECT_TRUE(Emoji::IsEmoji(0x2600));
  EXPECT_FALSE(Emoji::IsEmoji(0x2601));
}

TEST_F(EmojiTest, RemovesWhatTheMasterListsDoNotAllow) {
  struct Case {
    std::string input;
    std::string kept;
    bool dropsSome = true;
  };
  const Case cases[] = {
      {"a" + kGrinning + "b", "ab"},       // beyond the basic plane: two units
      {"e" + kCombiningAcute, kEAcute, false},    // composes to one whitelisted character
      {"q" + kCombiningAcute + "r", "r"},  // no precomposed form: dropped
      {"あいう", "あいう", false},                // whitelisted range
      {"漢字", ""},                        // outside every range
      {"a~b", "ab"},                       // blacklisted inside a whitelisted range
      {"x\xFFy", "xy"},                    // a stray byte is no character
      {"\xE2\x98\x80\xEF\xB8\x8F", ""},    // U+2600 with a variation selector: two units
      {"\xE2\x98\x80", "\xE2\x98\x80", false},    // U+2600 alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Emoji::Remove(c.input), c.kept) << c.input;
    EXPECT_EQ(Emoji::IsIncluded(c.input), c.dropsSome) << c.input;
  }
}

TEST_F(EmojiTest, AbsentAndEmptyTextsComeBackAsTheyAre) {
  EXPECT_FALSE(Emoji::IsIncluded(""));
  EXPECT_FALSE(Emoji::IsIncluded(std::nullopt));
  EXPECT_EQ(Emoji::Remove(std::nullopt), std::nullopt);
  EXPECT_EQ(Emoji::Remove(""), "");
}

TEST_F(EmojiTest, WithoutMasterDataNothingIsAllowed) {
  app::TextServices::SetMaster(nullptr);
  EXPECT_EQ(Emoji::Remove("abc"), "");
  EXPECT_TRUE(Emoji::IsIncluded("abc"));
}

}  // namespace

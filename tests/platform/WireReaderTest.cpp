#include "platform/WireReader.h"

#include <gtest/gtest.h>

#include <msgpack.hpp>
#include <string>
#include <vector>

namespace {

using platform::DateTime;
using platform::Field;

std::vector<std::string>* hookLog = nullptr;

struct Leaf {
  std::string name;
  int32_t level = 0;
  static constexpr auto Fields() { return std::make_tuple(Field("name", &Leaf::name), Field("level", &Leaf::level)); }
  void OnAfterRead() {
    if (hookLog) hookLog->push_back("leaf:" + name);
  }
};

enum class Kind : int16_t { A = 1, B = 2 };

struct Record {
  int32_t count = 7;  // not zero, so "absent keeps the default" shows
  int64_t big = 0;
  uint8_t small = 0;
  bool flag = false;
  float rate = 0;
  double exact = 0;
  std::string text = "unchanged";
  Kind kind = Kind::A;
  std::optional<int32_t> maybe;
  std::optional<DateTime> at;
  std::vector<int32_t> numbers;
  std::optional<std::vector<std::string>> words;
  std::shared_ptr<Leaf> first;
  std::vector<std::shared_ptr<Leaf>> leaves;
  Leaf inlineLeaf;
  nlohmann::ordered_json extra;

  static constexpr auto Fields() {
    return std::make_tuple(Field("count", &Record::count), Field("big", &Record::big), Field("small", &Record::small),
                           Field("flag", &Record::flag), Field("rate", &Record::rate), Field("exact", &Record::exact),
                           Field("text", &Record::text), Field("kind", &Record::kind), Field("maybe", &Record::maybe),
                           Field("at", &Record::at), Field("numbers", &Record::numbers), Field("words", &Record::words),
                           Field("first", &Record::first), Field("leaves", &Record::leaves),
                           Field("inline_leaf", &Record::inlineLeaf), Field("extra", &Record::extra));
  }
  void OnAfterRead() {
    if (hookLog) hookLog->push_back("record");
  }
};

enum class Format { Json, MsgPack };

// The same reply in either format; keys keep the order written.
platform::WireReadResult Read(Format format, const std::string& json, Record& into) {
  if (format == Format::Json) return platform::ReadJson(json, into);
  auto bytes = nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json));
  return platform::ReadMsgPack(bytes, into);
}

class WireReaderTest : public ::testing::TestWithParam<Format> {
 protected:
  void SetUp() override { hookLog = &log; }
  void TearDown() override { hookLog = nullptr; }
  std::vector<std::string> log;
};

TEST_P(WireReaderTest, ReadsEveryKindOfField) {
  Record r;
  auto result = Read(GetParam(), R"({
    "count": 3, "big": -9000000000, "small": 255, "flag": true, "rate": 1.5, "exact": 2,
    "text": "héllo", "kind": 2, "maybe": 0, "at": "2017-03-02T09:05:03Z",
    "numbers": [1, 2, 3], "words": ["a", "b"], "first": {"name": "f", "level": 1},
    "leaves": [{"name": "x"}, {"name": "y", "level": 9}], "inline_leaf": {"name": "in"},
    "extra": {"z": 1, "a": [true, null, {"k": "v"}]}
  })",
                     r);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.big, -9000000000LL);
  EXPECT_EQ(r.small, 255);
  EXPECT_TRUE(r.flag);
  EXPECT_FLOAT_EQ(r.rate, 1.5f);
  EXPECT_DOUBLE_EQ(r.exact, 2.0);
  EXPECT_EQ(r.text, "héllo");
  EXPECT_EQ(r.kind, Kind::B);
  EXPECT_EQ(r.maybe, 0) << "zero is a value, not an absence";
  ASSERT_TRUE(r.at);
  EXPECT_EQ(r.at->ToIso8601(), "2017-03-02T09:05:03Z");
  EXPECT_EQ(r.numbers, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(r.words, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(r.first);
  EXPECT_EQ(r.first->level, 1);
  ASSERT_EQ(r.leaves.size(), 2u);
  EXPECT_EQ(r.leaves[1]->level, 9);
  EXPECT_EQ(r.inlineLeaf.name, "in");
  EXPECT_EQ(r.extra.dump(), R"({"z":1,"a":[true,null,{"k":"v"}]})") << "untyped values keep the reply's order";
}

TEST_P(WireReaderTest, KeysMatchExactlyThenWithoutCaseAndUnknownOnesAreSkipped) {
  Record r;
  auto result = Read(GetParam(), R"({"COUNT": 4, "unknown": {"deep": [1, {"count": 99}]}, "Text": "x", "also": [1, 2]})", r);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(r.count, 4) << "a key differing only in case fills the field; the nested unknown 'count' does not";
  EXPECT_EQ(r.text, "x");
}

TEST_P(WireReaderTest, AbsentKeysKeepDefaults) {
  Record r;
  ASSERT_TRUE(Read(GetParam(), R"({"flag": true})", r).ok);
  EXPECT_EQ(r.count, 7);
  EXPECT_EQ(r.text, "unchanged");
  EXPECT_FALSE(r.maybe);
  EXPECT_FALSE(r.words) << "an absent list stays none, apart from an empty one";
  EXPECT_FALSE(r.first);
}

TEST_P(WireReaderTest, NullEmptiesWhatCanBeEmptyAndFailsForPlainValues) {
  Record r;
  r.maybe = 5;
  r.words = std::vector<std::string>{"old"};
  auto result = Read(GetParam(), R"({"maybe": null, "words": null, "text": null, "first": null, "at": null, "numbers": null})", r);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(r.maybe);
  EXPECT_FALSE(r.words);
  EXPECT_EQ(r.text, "");
  EXPECT_FALSE(r.at);

  struct Case {
    const char* reply;
    const char* errorFragment;
  };
  const Case failures[] = {
      {R"({"count": null})", "null as int32 at 'count'"},
      {R"({"flag": null})", "null as bool at 'flag'"},
      {R"({"rate": null})", "null as float32 at 'rate'"},
      {R"({"leaves": [{"level": null}]})", "null as int32 at 'leaves[0].level'"},
      {R"({"count": "3"})", "text as int32"},
      {R"({"count": 2147483648})", "out of range"},
      {R"({"small": 256})", "out of range"},
      {R"({"small": -1})", "out of range"},
      {R"({"count": 3.5})", "a float as int32"},
      {R"({"count": 2147483648.0})", "a float out of range"},
      {R"({"big": 9223372036854775808.0})", "a float out of range"},
      {R"({"flag": 1})", "an integer as bool"},
      {R"({"text": true})", "a bool as text"},
      {R"({"at": "tomorrow"})", "no date-time"},
      {R"({"numbers": {"a": 1}})", "an object as list"},
      {R"({"first": [1]})", "an array as record"},
  };
  for (const auto& c : failures) {
    Record fresh;
    auto failed = Read(GetParam(), c.reply, fresh);
    EXPECT_FALSE(failed.ok) << c.reply;
    EXPECT_NE(failed.error.find(c.errorFragment), std::string::npos) << c.reply << " -> " << failed.error;
  }
}

TEST_P(WireReaderTest, LenientWhereTheValueIsPlain) {
  Record r;
  auto result = Read(GetParam(), R"({"count": 3.0, "rate": 2, "text": 12, "at": ""})", r);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(r.count, 3);
  EXPECT_FLOAT_EQ(r.rate, 2.0f);
  EXPECT_EQ(r.text, "12");
  EXPECT_FALSE(r.at) << "empty text is no date-time";
}

TEST_P(WireReaderTest, HooksRunChildrenFirstInReplyOrder) {
  Record r;
  // "leaves" stands before "first" in the reply, unlike in the declaration.
  ASSERT_TRUE(Read(GetParam(), R"({"leaves": [{"name": "b"}, {"name": "c"}], "first": {"name": "a"}, "inline_leaf": {"name": "d"}})", r).ok);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:b", "leaf:c", "leaf:a", "leaf:d", "record"}));
}

TEST_P(WireReaderTest, AFailureStopsTheReadAndTheHooksAfterIt) {
  Record r;
  auto result = Read(GetParam(), R"({"leaves": [{"name": "ok"}, {"name": "bad", "level": null}, {"name": "never"}], "count": 1})", r);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:ok"})) << "no hook of the unread remainder runs";
  EXPECT_EQ(r.count, 7);
}

TEST_P(WireReaderTest, SharedRootIsMadeOnlyForAnObject) {
  std::shared_ptr<Leaf> root;
  if (GetParam() == Format::Json) {
    ASSERT_TRUE(platform::ReadJson("null", root).ok);
  } else {
    auto bytes = nlohmann::json::to_msgpack(nullptr);
    ASSERT_TRUE(platform::ReadMsgPack(bytes, root).ok);
  }
  EXPECT_FALSE(root);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, WireReaderTest, ::testing::Values(Format::Json, Format::MsgPack),
                         [](const auto& info) { return info.param == Format::Json ? "Json" : "MsgPack"; });

// --- format-specific ------------------------------------------------------------------------

TEST(WireReaderJsonTest, MalformedOrTrailingTextFails) {
  for (const char* text : {R"({"count": 1)", R"({"count": 1} {})", "", R"({"text": "\xff"})"}) {
    Record r;
    EXPECT_FALSE(platform::ReadJson(text, r).ok) << text;
  }
  Record r;
  EXPECT_TRUE(platform::ReadJson("\xEF\xBB\xBF{\"count\": 1}", r).ok) << "a byte-order mark is allowed";
}

TEST(WireReaderMsgPackTest, MalformedTrailingOrUnsupportedDataFails) {
  Record r;
  std::vector<uint8_t> truncated = nlohmann::json::to_msgpack({{"count", 1}});
  truncated.pop_back();
  EXPECT_FALSE(platform::ReadMsgPack(truncated, r).ok);

  std::vector<uint8_t> trailing = nlohmann::json::to_msgpack({{"count", 1}});
  trailing.push_back(0xc0);
  EXPECT_FALSE(platform::ReadMsgPack(trailing, r).ok);

  msgpack::sbuffer withBinary;
  msgpack::packer<msgpack::sbuffer> packer(withBinary);
  packer.pack_map(1);
  packer.pack(std::string("text"));
  packer.pack_bin(2);
  packer.pack_bin_body("ab", 2);
  EXPECT_FALSE(platform::ReadMsgPack({reinterpret_cast<const uint8_t*>(withBinary.data()), withBinary.size()}, r).ok);

  // Nesting deeper than the reader allows is refused rather than recursed into.
  std::vector<uint8_t> deep(600, 0x91);  // arrays of one element each
  deep.push_back(0xc0);
  EXPECT_FALSE(platform::ReadMsgPack(deep, r).ok);
}

TEST(WireReaderMsgPackTest, IntegerKeysAndTimestampsRead) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_map(2);
  packer.pack(std::string("at"));
  // Timestamp 32: 2017-03-02T09:05:03Z is 1488445503 seconds.
  packer.pack_ext(4, -1);
  const char seconds[] = {static_cast<char>(0x58), static_cast<char>(0xB7), static_cast<char>(0xE0), static_cast<char>(0x3F)};
  packer.pack_ext_body(seconds, 4);
  packer.pack(7);  // an integer key: no field is named "7"
  packer.pack(1);
  Record r;
  auto result = platform::ReadMsgPack({reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size()}, r);
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_TRUE(r.at);
  EXPECT_EQ(r.at->ToIso8601(), "2017-03-02T09:05:03Z");
}

TEST(WireReaderPositionTest, PlacesFillFieldsInDeclarationOrderAndExtraPlacesAreSkipped) {
  Leaf leaf;
  leaf.level = 3;
  auto reader = platform::WireReader::Into(leaf);
  std::string text = "a";
  std::string extra = "x";
  ASSERT_TRUE(reader.start_object(3));
  ASSERT_TRUE(reader.position(0));
  ASSERT_TRUE(reader.string(text));
  ASSERT_TRUE(reader.position(5));
  ASSERT_TRUE(reader.string(extra));
  ASSERT_TRUE(reader.end_object());
  EXPECT_TRUE(reader.Complete());
  EXPECT_EQ(leaf.name, "a");
  EXPECT_EQ(leaf.level, 3);
  std::vector<int32_t> list;
  auto outside = platform::WireReader::Into(list);
  ASSERT_TRUE(outside.start_array(1));
  EXPECT_FALSE(outside.position(0));
}

}  // namespace

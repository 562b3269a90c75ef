/*
 * Feeds JSON text and MessagePack bytes through platform::ReadJson and platform::ReadMsgPack into
 * records whose Fields() tuples map wire keys to members, then checks the values, the error text
 * and the order of the OnAfterRead calls. The TEST_P cases run once per format: Read takes a JSON
 * literal and, for MessagePack, re-encodes it first. The later tests build bytes by hand, compare
 * verdicts with msgpack-cxx, or drive the events of platform::WireReader directly. The record
 * hooks report through the file-wide pointer hookLog, which the fixture aims at its own log for
 * the length of one test.
 */
#include "platform/WireReader.h"

#include <gtest/gtest.h>

#include <msgpack.hpp>
#include <string>
#include <vector>

#include "tests/support/AllocationProbe.h"

namespace {

using platform::DateTime;
using platform::Field;

// OnAfterRead takes no argument that could carry a log, so the hooks reach it through this
// pointer. It is null outside WireReaderTest, and the hooks then record nothing.
std::vector<std::string>* hookLog = nullptr;

// Record holds this type in three ways: behind a shared_ptr, as a list element and inline.
struct Leaf {
  std::string name;
  int32_t level = 0;
  // The tuple order is also the order of places for position(): place 0 is name and place 1 is
  // level, so reordering breaks the position test.
  static constexpr auto Fields() { return std::make_tuple(Field("name", &Leaf::name), Field("level", &Leaf::level)); }
  void OnAfterRead() {
    // The name is part of the entry, so the log also shows that the members were filled before the
    // hook ran.
    if (hookLog) hookLog->push_back("leaf:" + name);
  }
};

enum class Kind : int16_t { A = 1, B = 2 };

// Has one member for each kind of place a value can land in. The initial values matter, since the
// tests tell an untouched member from a written one by them.
struct Record {
  int32_t count = 7;  // not zero, so "absent keeps the default" shows
  int64_t big = 0;
  uint8_t small = 0;
  bool flag = false;
  float rate = 0;
  double exact = 0;
  // Tells an absent key, which leaves this text, from a null, which makes it empty.
  std::string text = "unchanged";
  Kind kind = Kind::A;
  std::optional<int32_t> maybe;
  std::optional<DateTime> at;
  std::vector<int32_t> numbers;
  // The optional around the list keeps "no list" apart from "a list of nothing"; the plain numbers
  // above cannot express that difference.
  std::optional<std::vector<std::string>> words;
  std::shared_ptr<Leaf> first;
  std::vector<std::shared_ptr<Leaf>> leaves;
  Leaf inlineLeaf;
  // ordered_json keeps keys in insertion order. Plain nlohmann::json would sort them, and the dump
  // compared in ReadsEveryKindOfField would start with "a" instead of "z".
  nlohmann::ordered_json extra;

  static constexpr auto Fields() {
    // The strings are the keys of the reply and need not equal the member names: inlineLeaf is
    // read from "inline_leaf".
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
  // The literal must be valid JSON for this format too, as it is parsed before it is encoded.
  // Parsing into ordered_json keeps the written key order; sorted keys would put "first" ahead of
  // "leaves" and break the hook order test.
  auto bytes = nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json));
  return platform::ReadMsgPack(bytes, into);
}

// GoogleTest builds a new fixture object for each test and format, so log starts out empty each
// time.
class WireReaderTest : public ::testing::TestWithParam<Format> {
 protected:
  void SetUp() override { hookLog = &log; }
  // Cleared before the fixture and its log are destroyed, so that a hook run by a later plain TEST
  // does not write into a dead vector.
  void TearDown() override { hookLog = nullptr; }
  std::vector<std::string> log;
};

TEST_P(WireReaderTest, ReadsEveryKindOfField) {
  Record r;
  // Several values sit where a narrower read would show: -9000000000 does not fit in 32 bits, 255
  // is the largest uint8_t, and "exact" gets an integer although its member is a double.
  auto result = Read(GetParam(), R"({
    "count": 3, "big": -9000000000, "small": 255, "flag": true, "rate": 1.5, "exact": 2,
    "text": "héllo", "kind": 2, "maybe": 0, "at": "2017-03-02T09:05:03Z",
    "numbers": [1, 2, 3], "words": ["a", "b"], "first": {"name": "f", "level": 1},
    "leaves": [{"name": "x"}, {"name": "y", "level": 9}], "inline_leaf": {"name": "in"},
    "extra": {"z": 1, "a": [true, null, {"k": "v"}]}
  })",
                     r);
  // ASSERT ends the test here, so a failed read reports its own error instead of a row of wrong
  // values.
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
  // Skipping "unknown" has to consume its whole subtree. If the reader lost track of the depth,
  // the inner "count" would set the member to 99 instead of 4.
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
  // Both optionals are filled beforehand, so the checks show that null clears a value and does not
  // merely leave the member alone.
  r.maybe = 5;
  r.words = std::vector<std::string>{"old"};
  auto result = Read(GetParam(), R"({"maybe": null, "words": null, "text": null, "first": null, "at": null, "numbers": null})", r);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(r.maybe);
  EXPECT_FALSE(r.words);
  // A plain string has no empty state of its own, so null turns it into an empty text rather than
  // keeping "unchanged".
  EXPECT_EQ(r.text, "");
  EXPECT_FALSE(r.at);

  // The fragment may stand anywhere in the error, so the rest of the message is free to change.
  struct Case {
    const char* reply;
    const char* errorFragment;
  };
  // The numbers lie just past the limits: 2147483648 is 2^31, one above the int32 maximum, and 256
  // is one above the uint8 maximum. 9223372036854775808.0 is 2^63, which is also what INT64_MAX
  // rounds to as a double, so a check of the form "greater than the maximum" would let it through.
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
    // A new record for each reply keeps one failed read from affecting the next.
    Record fresh;
    auto failed = Read(GetParam(), c.reply, fresh);
    EXPECT_FALSE(failed.ok) << c.reply;
    EXPECT_NE(failed.error.find(c.errorFragment), std::string::npos) << c.reply << " -> " << failed.error;
  }
}

TEST_P(WireReaderTest, LenientWhereTheValueIsPlain) {
  Record r;
  // 3.0 has no fraction and so passes as an int32, while the 3.5 in the failure table above does
  // not. An integer also fills a float, and a number given for text becomes its digits.
  auto result = Read(GetParam(), R"({"count": 3.0, "rate": 2, "text": 12, "at": ""})", r);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(r.count, 3);
  EXPECT_FLOAT_EQ(r.rate, 2.0f);
  EXPECT_EQ(r.text, "12");
  EXPECT_FALSE(r.at) << "empty text is no date-time";
}

// Texts go straight from the reply's bytes into each kind of place that takes them.
TEST_P(WireReaderTest, TextsFillUntypedValuesAndABadDateTimeLeavesNone) {
  Record r;
  auto result = Read(GetParam(), R"({"extra": "a text longer than any short-string buffer", "words": ["", "b"]})", r);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(r.extra, "a text longer than any short-string buffer");
  EXPECT_EQ(r.words, (std::vector<std::string>{"", "b"}));
  Record bad;
  // A date without a time of day does not count as a date-time, so the read fails.
  EXPECT_FALSE(Read(GetParam(), R"({"at": "2017-03-02"})", bad).ok);
  EXPECT_FALSE(bad.at) << "a failed date-time is no value";
}

TEST_P(WireReaderTest, HooksRunChildrenFirstInReplyOrder) {
  Record r;
  // "leaves" stands before "first" in the reply, unlike in the declaration.
  ASSERT_TRUE(Read(GetParam(), R"({"leaves": [{"name": "b"}, {"name": "c"}], "first": {"name": "a"}, "inline_leaf": {"name": "d"}})", r).ok);
  // A hook runs when its object closes. The two list elements close first, then "first", then the
  // inline leaf, and the enclosing record closes last.
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:b", "leaf:c", "leaf:a", "leaf:d", "record"}));
}

TEST_P(WireReaderTest, AFailureStopsTheReadAndTheHooksAfterIt) {
  Record r;
  // The first leaf closes and logs "leaf:ok". The second fails on its null level before it closes,
  // so it logs nothing, and the record never closes either. "count" stands after the failure,
  // which is why it still holds its default of 7.
  auto result = Read(GetParam(), R"({"leaves": [{"name": "ok"}, {"name": "bad", "level": null}, {"name": "never"}], "count": 1})", r);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:ok"})) << "no hook of the unread remainder runs";
  EXPECT_EQ(r.count, 7);
}

TEST_P(WireReaderTest, SharedRootIsMadeOnlyForAnObject) {
  std::shared_ptr<Leaf> root;
  // Read takes a Record, so this test picks the format itself. A null root is a successful read
  // that leaves the pointer empty.
  if (GetParam() == Format::Json) {
    ASSERT_TRUE(platform::ReadJson("null", root).ok);
  } else {
    auto bytes = nlohmann::json::to_msgpack(nullptr);
    ASSERT_TRUE(platform::ReadMsgPack(bytes, root).ok);
  }
  EXPECT_FALSE(root);
}

TEST_P(WireReaderTest, AnExactKeyWinsOverOneDifferingInCaseInEitherOrder) {
  // The two replies hold the same pairs in opposite order: in the first the exact key must not be
  // overwritten, in the second it must replace what is already there. For the list that means [1],
  // not [2, 3, 1], so a replaced list may not be appended to.
  const char* replies[] = {
      R"({"count": 1, "COUNT": 2, "text": "exact", "Text": "other", "numbers": [1], "Numbers": [2, 3],
          "first": {"name": "exact"}, "FIRST": {"name": "other"}})",
      R"({"COUNT": 2, "count": 1, "Text": "other", "text": "exact", "Numbers": [2, 3], "numbers": [1],
          "FIRST": {"name": "other"}, "first": {"name": "exact"}})",
  };
  for (const char* reply : replies) {
    Record r;
    auto result = Read(GetParam(), reply, r);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(r.count, 1) << reply;
    EXPECT_EQ(r.text, "exact") << reply;
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{1})) << reply;
    ASSERT_TRUE(r.first);
    EXPECT_EQ(r.first->name, "exact") << reply;
  }
  Record r;
  // Neither spelling is the exact "count", so both match without case and rank equally.
  ASSERT_TRUE(Read(GetParam(), R"({"COUNT": 2, "Count": 3})", r).ok);
  EXPECT_EQ(r.count, 3) << "without the exact key the later one counts";
}

// The lambda supplies the last part of each test's name, as in
// BothFormats/WireReaderTest.AbsentKeysKeepDefaults/Json. GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(BothFormats, WireReaderTest, ::testing::Values(Format::Json, Format::MsgPack),
                         [](const auto& info) { return info.param == Format::Json ? "Json" : "MsgPack"; });

// --- format-specific ------------------------------------------------------------------------

TEST(WireReaderJsonTest, MalformedOrTrailingTextFails) {
  // In the raw literal \xff stays four characters, a backslash sequence JSON does not know, and
  // not the byte 0xFF. The second text holds two values, each well formed by itself.
  for (const char* text : {R"({"count": 1)", R"({"count": 1} {})", "", R"({"text": "\xff"})"}) {
    Record r;
    EXPECT_FALSE(platform::ReadJson(text, r).ok) << text;
  }
  Record r;
  // An ordinary literal this time, so the escapes become the three bytes of the UTF-8 byte-order
  // mark.
  EXPECT_TRUE(platform::ReadJson("\xEF\xBB\xBF{\"count\": 1}", r).ok) << "a byte-order mark is allowed";
}

TEST(WireReaderMsgPackTest, MalformedTrailingOrUnsupportedDataFails) {
  Record r;
  std::vector<uint8_t> truncated = nlohmann::json::to_msgpack({{"count", 1}});
  // Takes away the single byte 01 that encodes the value, leaving the key "count" with nothing
  // after it.
  truncated.pop_back();
  EXPECT_FALSE(platform::ReadMsgPack(truncated, r).ok);

  std::vector<uint8_t> trailing = nlohmann::json::to_msgpack({{"count", 1}});
  // 0xc0 is nil, a complete value by itself, so the failure comes from data after the first value
  // and not from a broken byte.
  trailing.push_back(0xc0);
  EXPECT_FALSE(platform::ReadMsgPack(trailing, r).ok);

  // JSON has no binary type, so this reply is packed with msgpack-cxx instead of being converted
  // from a literal. It is well-formed MessagePack, but a text field does not take binary.
  msgpack::sbuffer withBinary;
  msgpack::packer<msgpack::sbuffer> packer(withBinary);
  packer.pack_map(1);
  packer.pack(std::string("text"));
  packer.pack_bin(2);
  packer.pack_bin_body("ab", 2);
  EXPECT_FALSE(platform::ReadMsgPack({reinterpret_cast<const uint8_t*>(withBinary.data()), withBinary.size()}, r).ok);

  // Nesting deeper than the reader allows is refused rather than recursed into.
  std::vector<uint8_t> deep(600, 0x91);  // arrays of one element each
  // The nil fills the innermost array and makes the 601 bytes a complete value, so cut data is not
  // the reason for the refusal.
  deep.push_back(0xc0);
  EXPECT_FALSE(platform::ReadMsgPack(deep, r).ok);
}

// Every encoding MessagePack has, the longer forms of text, arrays and maps written by hand.
std::vector<uint8_t> EveryEncoding() {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  // The packer chooses the shortest header for a length, so the 32-bit forms with tiny counts have
  // to be written byte by byte.
  auto raw = [&](std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) buffer.write(reinterpret_cast<const char*>(&b), 1);
  };
  // Must equal the number of key and value pairs packed below, or the result is no longer one
  // whole value. Being above 15, it also makes the outer header a map 16.
  packer.pack_map(27);
  packer.pack(std::string("fixint")), packer.pack(5);
  // The packer writes integers in their shortest form, so each value lies outside the next smaller
  // one: 200 is above the fixint limit of 127, 60000 above 255 and 4000000000 above 65535. The
  // signed values below follow the same rule.
  packer.pack(std::string("uint8")), packer.pack_uint8(200);
  packer.pack(std::string("uint16")), packer.pack_uint16(60000);
  packer.pack(std::string("uint32")), packer.pack_uint32(4000000000u);
  packer.pack(std::string("uint64")), packer.pack_uint64(UINT64_MAX);
  packer.pack(std::string("int8")), packer.pack_int8(-100);
  packer.pack(std::string("int16")), packer.pack_int16(-30000);
  packer.pack(std::string("int32")), packer.pack_int32(-2000000000);
  packer.pack(std::string("int64")), packer.pack_int64(INT64_MIN);
  packer.pack(std::string("negative")), packer.pack(-5);
  packer.pack(std::string("float")), packer.pack_float(1.5f);
  packer.pack(std::string("double")), packer.pack_double(-0.25);
  packer.pack(std::string("nil")), packer.pack_nil();
  packer.pack(std::string("bools")), packer.pack_array(2), packer.pack_true(), packer.pack_false();
  // 31 bytes is the longest text a fixstr holds. The 40 and 300 bytes that follow need str 8 and
  // str 16.
  packer.pack(std::string("")), packer.pack(std::string(31, 'f'));
  packer.pack(std::string("str8")), packer.pack(std::string(40, 's'));
  packer.pack(std::string("str16")), packer.pack(std::string(300, 't'));
  // Lead byte 0xdb, then the length 2 as four big-endian bytes, then the text itself.
  packer.pack(std::string("str32")), raw({0xdb, 0, 0, 0, 2, 'h', 'i'});
  packer.pack(std::string("array16")), packer.pack_array(20);
  for (int i = 0; i < 20; ++i) packer.pack(i);
  packer.pack(std::string("array32")), raw({0xdd, 0, 0, 0, 1, 0x01});
  packer.pack(std::string("map16")), packer.pack_map(16);
  for (int i = 0; i < 16; ++i) packer.pack(std::string(1, static_cast<char>('a' + i))), packer.pack(i);
  packer.pack(std::string("map32")), raw({0xdf, 0, 0, 0, 1, 0xa1, 'k', 0x02});
  packer.pack(std::string("at")), raw({0xd6, 0xff, 0x58, 0xb7, 0xe0, 0x3f});  // timestamp 32
  // Ext 8 with 12 bytes of type -1, a timestamp 96: four bytes of nanoseconds, here 1, then eight
  // bytes of seconds, both big-endian.
  packer.pack(std::string("at96")), raw({0xc7, 12, 0xff, 0, 0, 0, 1, 0, 0, 0, 0, 0x58, 0xb7, 0xe0, 0x3f});
  packer.pack(std::string("keys")), packer.pack_map(3), packer.pack(7), packer.pack(1), packer.pack(-3), packer.pack(2),
      packer.pack_uint16(300), packer.pack(3);
  packer.pack(std::string("binary")), packer.pack_bin(2), packer.pack_bin_body("ab", 2);
  // A one-byte extension of type 1, which is not the timestamp type -1.
  packer.pack(std::string("ext")), raw({0xd4, 0x01, 0x00});
  const auto* data = reinterpret_cast<const uint8_t*>(buffer.data());
  // Copies the bytes out, since buffer frees its memory on return.
  return {data, data + buffer.size()};
}

// Whether msgpack-cxx finds one whole value and nothing after it (walked without building it).
bool MsgpackCxxTakes(const std::vector<uint8_t>& bytes) {
  msgpack::null_visitor visitor;
  std::size_t offset = 0;
  try {
    // parse succeeds as soon as one value is whole and moves offset to its end, so comparing
    // offset with the size is what rejects trailing bytes.
    return msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, visitor) && offset == bytes.size();
  } catch (const std::exception&) {
    // msgpack-cxx reports cut or invalid data by throwing, which counts here as "not taken".
    return false;
  }
}

bool ReadsAsMalformed(const std::vector<uint8_t>& bytes) {
  nlohmann::ordered_json value;
  const auto result = platform::ReadMsgPack(bytes, value);
  // A reply can be well formed and still be refused for what it holds. Only these two errors speak
  // about the form of the bytes, so other failures are not counted.
  return !result.ok && (result.error.starts_with("malformed MessagePack") || result.error == "MessagePack data goes on after its value");
}

// The reader walks MessagePack itself: what it takes as well-formed is what the library takes,
// for every encoding, every cut and every byte changed to a lead byte of each kind.
TEST(WireReaderMsgPackTest, TakesAsWellFormedExactlyWhatMsgpackCxxTakes) {
  const std::vector<uint8_t> whole = EveryEncoding();
  ASSERT_TRUE(MsgpackCxxTakes(whole));
  ASSERT_FALSE(ReadsAsMalformed(whole));
  // Runs over each proper prefix, from no bytes up to all but the last.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    ASSERT_TRUE(ReadsAsMalformed(cut)) << size;
  }
  // Both ends of each range that packs a value or a length into the lead byte: fixint, fixmap,
  // fixarray, fixstr and negative fixint. The loop below adds the 32 leads from 0xc0 to 0xdf,
  // giving 42 in all.
  std::vector<uint8_t> leads = {0x00, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xe0, 0xff};
  for (int b = 0xc0; b <= 0xdf; ++b) leads.push_back(static_cast<uint8_t>(b));
  for (std::size_t at = 0; at < whole.size(); ++at) {
    for (uint8_t lead : leads) {
      std::vector<uint8_t> changed = whole;
      changed[at] = lead;
      // A changed byte may fall inside a text or number and leave the data well formed, so the
      // expected verdict is asked of msgpack-cxx for each change.
      ASSERT_EQ(ReadsAsMalformed(changed), !MsgpackCxxTakes(changed)) << "byte " << at << " as " << int{lead};
    }
  }
}

// A reply that is not all there fills nothing: the check comes before any record is made.
TEST(WireReaderMsgPackTest, ACutReplyFillsNoRecord) {
  const auto whole = nlohmann::ordered_json::to_msgpack(
      nlohmann::ordered_json::parse(R"({"count": 3, "first": {"name": "a", "level": 2}, "leaves": [{"name": "b"}], "text": "t"})"));
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    // With an empty shared_ptr as the root, even the creation of a record would show. The longest
    // cut lacks just the last byte, after count, first and leaves have arrived whole.
    std::shared_ptr<Record> r;
    EXPECT_FALSE(platform::ReadMsgPack(cut, r).ok) << size;
    EXPECT_EQ(r, nullptr) << size;
  }
}

TEST(WireReaderMsgPackTest, IntegerKeysAndTimestampsRead) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_map(2);
  packer.pack(std::string("at"));
  // Timestamp 32: 2017-03-02T09:05:03Z is 1488445503 seconds.
  packer.pack_ext(4, -1);
  // The casts are needed because 0xB7 and 0xE0 exceed a signed char, and braces do not allow that
  // narrowing.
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

// --- hostile MessagePack ------------------------------------------------------------------

// A header's count is a claim: a few bytes must not make the reader reserve room for billions
// of elements, nor a chain of open arrays for more than the data holds.
TEST(WireReaderMsgPackTest, CountsBeyondTheDataFailWithoutReservingRoomForThem) {
  std::vector<uint8_t> chain;
  // Each count looks plausible when checked alone: even the innermost 4096 is matched by 4096
  // bytes behind it. Only the sum gives the chain away, 200 times 4096 or 819200 elements
  // announced in 5096 bytes.
  for (int i = 0; i < 200; ++i) chain.insert(chain.end(), {0xdd, 0x00, 0x00, 0x10, 0x00});  // 4096 announced
  // These nils fill the innermost array, while the 199 around it still lack 4095 elements each.
  chain.resize(chain.size() + 4096, 0xc0);
  // The third reply announces 0x00100000, or 1048576, numbers and brings one. Reserving them as
  // int32_t would take 4 MiB, well past the 1 MiB limit checked below.
  const std::vector<std::vector<uint8_t>> replies = {
      {0xdd, 0xff, 0xff, 0xff, 0xff},  // an array of 2^32 - 1 elements
      {0xdf, 0xff, 0xff, 0xff, 0xff},  // a map of as many entries
      {0x81, 0xa7, 'n', 'u', 'm', 'b', 'e', 'r', 's', 0xdd, 0x00, 0x10, 0x00, 0x00, 0x01},
      chain,
  };
  for (const auto& reply : replies) {
    Record r;
    engine::testing::AllocationProbe probe;
    const auto result = platform::ReadMsgPack(reply, r);
    // Taken before the checks, so that strings built for their messages are not counted as the
    // reader's.
    const std::size_t allocated = probe.Allocated();
    EXPECT_FALSE(result.ok) << reply.size();
    EXPECT_NE(result.error.find("malformed MessagePack"), std::string::npos) << result.error;
    if (engine::testing::AllocationProbe::Available()) EXPECT_LT(allocated, std::size_t{1} << 20) << reply.size();
  }

  // A long list that is all there still reads.
  std::vector<uint8_t> many = {0x81, 0xa7, 'n', 'u', 'm', 'b', 'e', 'r', 's', 0xdd, 0x00, 0x01, 0x86, 0xa0};
  many.resize(many.size() + 100000, 0x07);
  Record r;
  ASSERT_TRUE(platform::ReadMsgPack(many, r).ok);
  EXPECT_EQ(r.numbers.size(), 100000u);
  EXPECT_EQ(r.numbers.back(), 7);
}

std::vector<uint8_t> Timestamp96(int64_t seconds, uint32_t nanos) {
  std::vector<uint8_t> bytes = {0xc7, 0x0c, 0xff};
  for (int i = 3; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(nanos >> (8 * i)));
  // The cast makes the shifts work on the bit pattern, so negative seconds come out in two's
  // complement as the format wants.
  for (int i = 7; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(seconds) >> (8 * i)));
  return bytes;
}

// {key: timestamp}
std::vector<uint8_t> UnderKey(const std::string& key, const std::vector<uint8_t>& value) {
  // A fixstr keeps its length in the low five bits of the lead, so key may have at most 31 bytes;
  // "at" gives 0xa2.
  std::vector<uint8_t> bytes = {0x81, static_cast<uint8_t>(0xa0 | key.size())};
  bytes.insert(bytes.end(), key.begin(), key.end());
  bytes.insert(bytes.end(), value.begin(), value.end());
  return bytes;
}

TEST(WireReaderMsgPackTest, TimestampsAreRangeCheckedWhereAFieldTakesThemAndOnlyThere) {
  struct Case {
    const char* key;
    int64_t seconds;
    uint32_t nanos;
    const char* expected;  // the ISO text read, or a fragment of the error
    bool ok;
  };
  // The accepted seconds run from -62135596800, the start of year 1, to 253402300799, the last
  // second of year 9999; one step beyond either fails. Nanoseconds end at 999999999. The ISO text
  // shows seven decimals, so those nanoseconds read as .9999999 and 500 of them as .0000005.
  const Case cases[] = {
      {"unknown", INT64_MIN, 0, "", true},  // 2^63 seconds under a key nothing reads
      {"unknown", INT64_MAX, 999'999'999, "", true},
      {"at", INT64_MIN, 0, "a timestamp outside the date-time range as date-time at 'at'", false},
      {"at", INT64_MAX, 0, "outside the date-time range", false},
      {"at", 253'402'300'800, 0, "outside the date-time range", false},
      {"at", -62'135'596'801, 0, "outside the date-time range", false},
      {"extra", INT64_MIN, 0, "outside the date-time range", false},  // an untyped member takes it
      {"at", 0, 1'000'000'000, "a malformed timestamp", false},
      {"at", 253'402'300'799, 999'999'999, "9999-12-31T23:59:59.9999999Z", true},
      {"at", -62'135'596'800, 0, "0001-01-01T00:00:00Z", true},
      {"text", 1'488'445'503, 500, "2017-03-02T09:05:03.0000005Z", true},
  };
  for (const Case& c : cases) {
    Record r;
    const auto result = platform::ReadMsgPack(UnderKey(c.key, Timestamp96(c.seconds, c.nanos)), r);
    ASSERT_EQ(result.ok, c.ok) << c.key << " " << c.seconds << " " << result.error;
    if (!c.ok) {
      EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    } else if (std::string(c.key) == "at") {
      ASSERT_TRUE(r.at);
      EXPECT_EQ(r.at->ToIso8601(), c.expected);
    } else if (std::string(c.key) == "text") {
      EXPECT_EQ(r.text, c.expected);
    }
  }
  // The same bytes as Timestamp96(INT64_MIN, 0), but as the whole reply, where a record is wanted.
  const std::vector<uint8_t> alone = {0xc7, 0x0c, 0xff, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0};
  Record r;
  EXPECT_FALSE(platform::ReadMsgPack(alone, r).ok);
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
  // Leaf has two fields, so place 5 names none and the text after it is consumed and dropped.
  // Place 1 is never given, so level keeps its 3.
  ASSERT_TRUE(reader.position(5));
  ASSERT_TRUE(reader.string(extra));
  ASSERT_TRUE(reader.end_object());
  EXPECT_TRUE(reader.Complete());
  EXPECT_EQ(leaf.name, "a");
  EXPECT_EQ(leaf.level, 3);
  std::vector<int32_t> list;
  auto outside = platform::WireReader::Into(list);
  ASSERT_TRUE(outside.start_array(1));
  // A place has a meaning only inside an object, so the call is refused in a list.
  EXPECT_FALSE(outside.position(0));
}

}  // namespace

namespace {

// A caller of the events (the master groups) may announce a count its bytes do not hold.
TEST(WireReaderEventsTest, AnAnnouncedCountMakesBoundedRoomAndTheListHoldsWhatCame) {
  // Covers counts that are too small, exact and far too large. The last is the largest size_t,
  // which nlohmann's SAX interface passes when a size is unknown.
  const std::vector<std::size_t> announced = {0, 2, 1024, 4096, std::size_t{1} << 40, static_cast<std::size_t>(-1)};
  for (const std::size_t count : announced) {
    std::vector<Record> rows;
    engine::testing::AllocationProbe probe;
    auto reader = platform::WireReader::Into(rows);
    ASSERT_TRUE(reader.start_array(count));
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(reader.start_object(1));
      ASSERT_TRUE(reader.key(std::string_view("count")));
      ASSERT_TRUE(reader.number_integer(i + 1));
      ASSERT_TRUE(reader.end_object());
    }
    ASSERT_TRUE(reader.end_array());
    const std::size_t allocated = probe.Allocated();
    EXPECT_TRUE(reader.Complete()) << count;
    ASSERT_EQ(rows.size(), 2u) << count;
    EXPECT_EQ(rows[1].count, 2) << count;
    // Allows room for 1024 records plus 64 KiB for the rest, so reserving the announced 4096 would
    // already fail.
    if (engine::testing::AllocationProbe::Available()) EXPECT_LT(allocated, 1024 * sizeof(Record) + (std::size_t{1} << 16)) << count;
  }
}

// One parser buffer carries every text in turn: each member keeps its own.
TEST(WireReaderEventsTest, TextsAndDateTimesFromOneBufferStayApart) {
  Record r;
  auto reader = platform::WireReader::Into(r);
  // Reassigned while the reader is still open. A member that kept a view into it instead of its
  // own text would end up showing a later one.
  std::string buffer;
  ASSERT_TRUE(reader.start_object(3));
  ASSERT_TRUE(reader.key(std::string_view("text")));
  buffer = "a text longer than any short-string buffer";
  ASSERT_TRUE(reader.string(buffer));
  ASSERT_TRUE(reader.key(std::string_view("at")));
  buffer = "2017-03-02T09:05:03Z";
  ASSERT_TRUE(reader.string(buffer));
  ASSERT_TRUE(reader.key(std::string_view("words")));
  ASSERT_TRUE(reader.start_array(2));
  buffer = "first word, long enough to be on the heap";
  ASSERT_TRUE(reader.string(buffer));
  buffer = "second";
  ASSERT_TRUE(reader.string(buffer));
  ASSERT_TRUE(reader.end_array());
  ASSERT_TRUE(reader.end_object());
  ASSERT_TRUE(reader.Complete()) << reader.Error();
  EXPECT_EQ(r.text, "a text longer than any short-string buffer");
  ASSERT_TRUE(r.at);
  EXPECT_EQ(r.at->ToIso8601(), "2017-03-02T09:05:03Z");
  EXPECT_EQ(r.words, (std::vector<std::string>{"first word, long enough to be on the heap", "second"}));
}

}  // namespace

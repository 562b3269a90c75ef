/*
 * Checks how MessagePack documents of master tables are read into typed rows, and what the builder
 * of such documents refuses. Encode turns JSON into bytes, ReadGroup fills a group from them, and
 * an empty returned string means success. ReadByEvents fills a group along a second path;
 * ExpectSameAsEvents runs both over cut and altered copies of a document, so the two must agree on
 * error texts as well as on rows.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include "data/master/MasterGroupReader.h"
#include "data/master/MasterGroups.h"
#include "tools/master/MasterDataBuilder.h"

namespace {

using nlohmann::ordered_json;
using tools::MasterDataBuilder;

// Throws when the builder refuses the JSON, so a mistake in a fixture fails its test with the
// builder's reason instead of handing empty bytes to the reader.
std::vector<uint8_t> Encode(const std::string& group, const char* json) {
  std::string error;
  auto bytes = MasterDataBuilder::EncodeGroup(group, ordered_json::parse(json), &error);
  if (!bytes) throw std::runtime_error(error);
  return *bytes;
}

TEST(MasterGroupReader, PositionalAndKeyedRowsReadIntoTheirFieldsInRowOrder) {
  // A row given as a list fills columns by position: 42 is the sixth value and lands in image_id,
  // 9 is the tenth and lands in division_id. Object rows are matched by column name.
  auto bytes = Encode("Person", R"({
    "mst_persons": [[7, "2020-01-01 00:00:00", "", "", 1, 42, 1.25, -3, 4, 9]],
    "mst_buddies": [{"id": 5, "mst_person_id": 7, "rarity": 3}, {"id": 2}]
  })");
  Master::Person group;
  ASSERT_EQ(Master::ReadGroup(bytes, group), "");
  ASSERT_EQ(group.mst_persons.size(), 1u);
  const auto& p = *group.mst_persons[0];
  EXPECT_EQ(p.id, 7);
  EXPECT_EQ(p.database_open_at, "2020-01-01 00:00:00");
  EXPECT_EQ(p.image_id, 42);
  EXPECT_FLOAT_EQ(p.scale, 1.25f);
  EXPECT_EQ(p.offset_x, -3);
  EXPECT_EQ(p.division_id, 9);
  ASSERT_EQ(group.mst_buddies.size(), 2u);
  EXPECT_EQ(group.mst_buddies[0]->id, 5);
  EXPECT_EQ(group.mst_buddies[0]->rarity, 3);
  EXPECT_EQ(group.mst_buddies[1]->id, 2);
  EXPECT_EQ(group.mst_buddies[1]->rarity, 0);  // a missing column keeps its default
  EXPECT_TRUE(group.mst_characters.empty());
}

TEST(MasterGroupReader, ExtraColumnsAndUnknownTablesAreSkippedNullTextIsEmpty) {
  // The extra list and object must be stepped over as whole values; stopping inside one would put
  // the second row's 66 out of place.
  auto bytes = Encode("UnicodeList", R"({"mst_unicode_blacklist": [[65, "extra", [1, 2], {"x": 1}], [66]]})");
  // An unknown table, written by hand, since the builder refuses it.
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> pk(buffer);
  // MessagePack headers announce counts and have no end marker, so the values packed after each
  // header must match its number.
  pk.pack_map(2);
  pk.pack(std::string("mst_future_table"));
  pk.pack_array(1);
  pk.pack_array(2);
  pk.pack(1);
  pk.pack(std::string("x"));
  pk.pack(std::string("mst_scenario_chara"));
  pk.pack_array(1);
  pk.pack_array(4);
  pk.pack(3);
  pk.pack_nil();
  pk.pack(2);
  pk.pack(std::string("face.png"));
  Master::UnicodeList list;
  ASSERT_EQ(Master::ReadGroup(bytes, list), "");
  ASSERT_EQ(list.mst_unicode_blacklist.size(), 2u);
  EXPECT_EQ(list.mst_unicode_blacklist[0]->code, 65u);
  EXPECT_EQ(list.mst_unicode_blacklist[1]->code, 66u);
  Master::Scenario scenario;
  std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size());
  ASSERT_EQ(Master::ReadGroup(raw, scenario), "");
  ASSERT_EQ(scenario.mst_scenario_chara.size(), 1u);
  EXPECT_EQ(scenario.mst_scenario_chara[0]->id, 3);
  EXPECT_EQ(scenario.mst_scenario_chara[0]->chara_name, "");
  EXPECT_EQ(scenario.mst_scenario_chara[0]->file_path, "face.png");
}

TEST(MasterGroupReader, BrokenDocumentsFailWithAReason) {
  auto good = Encode("Weapon", R"({"mst_weapons": [[1, 2, 3]]})");
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* expected;
  };
  std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
  std::vector<uint8_t> trailing = good;
  // 0xc0 is nil, a complete value by itself, so the failure comes from its place after the
  // document, not from a malformed byte.
  trailing.push_back(0xc0);
  // Encode throws on a refusal, so the last two cases also show that the builder passes such
  // values on and the reader has to check them. 4294967296 is 2^32, too large for 32 bits.
  const Case cases[] = {
      {"empty", {}, "no data"},
      {"truncated", truncated, "ends early"},
      {"trailing", trailing, "bytes after"},
      {"wrong type", Encode("Weapon", R"({"mst_weapons": [["one"]]})"), "mst_weapons"},
      {"out of range", Encode("Weapon", R"({"mst_weapons": [[4294967296]]})"), "out of range"},
  };
  for (const auto& c : cases) {
    Master::Weapon group;
    const std::string error = Master::ReadGroup(c.bytes, group);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
  // The document is no map of tables; a table is no list.
  Master::Weapon group;
  const std::vector<uint8_t> array{0x91, 0x01};  // [1]
  EXPECT_FALSE(Master::ReadGroup(array, group).empty());
  // A map of one pair: 0xab opens a text of 11 bytes, the table's name, and 0x80 is an empty map
  // where the rows' list belongs.
  const std::vector<uint8_t> tableMap{0x81, 0xab, 'm', 's', 't', '_', 'w', 'e', 'a', 'p', 'o', 'n', 's', 0x80};
  EXPECT_FALSE(Master::ReadGroup(tableMap, group).empty());
}

// Every table's rows of a group, column by column (texts as their bytes, valid or not).
template <class G>
std::vector<uint8_t> GroupText(const G& group) {
  ordered_json out = ordered_json::object();
  platform::ForEachField<G>([&](const auto& table) {
    auto& rows = out[std::string(table.name)] = ordered_json::array();
    for (const auto& row : table.Get(group)) {
      if (!row) {
        rows.push_back(nullptr);
        continue;
      }
      ordered_json columns = ordered_json::array();
      using Row = std::decay_t<decltype(*row)>;
      platform::ForEachField<Row>([&](const auto& field) {
        const auto& value = field.Get(*row);
        if constexpr (std::is_enum_v<std::decay_t<decltype(value)>>) columns.push_back(static_cast<int64_t>(value));
        else columns.push_back(value);
      });
      rows.push_back(std::move(columns));
    }
  });
  // MessagePack output copies text bytes as they are, while a JSON text dump throws on invalid
  // UTF-8 by default. Comparing bytes also lets a NaN equal the same NaN.
  return ordered_json::to_msgpack(out);
}

// The group's reader as the events alone give it.
template <class G>
std::string ReadByEvents(std::span<const uint8_t> bytes, G& group) {
  auto reader = platform::WireReader::Into(group);
  return Master::ReadGroupInto(bytes, reader);
}

// Built documents are read straight into the rows; whatever a byte changed to, the outcome and
// what the group holds are what the events alone make of the bytes.
template <class G>
void ExpectSameAsEvents(const std::vector<uint8_t>& whole) {
  // Lead bytes of numbers, maps, lists and texts whose size sits in the byte itself; the loop adds
  // 0xc0 to 0xdf, where the separate type codes lie. That makes 46 values.
  std::vector<uint8_t> leads = {0x00, 0x05, 0x7f, 0x80, 0x81, 0x90, 0x91, 0x93, 0x9f, 0xa0, 0xa3, 0xbf, 0xe0, 0xff};
  for (int b = 0xc0; b <= 0xdf; ++b) leads.push_back(static_cast<uint8_t>(b));
  {
    G direct, events;
    // Both paths must first succeed on the untouched document; otherwise two equal errors would
    // let the sweep below pass without a row being read.
    ASSERT_EQ(Master::ReadGroup(whole, direct), "");
    ASSERT_EQ(ReadByEvents(whole, events), "");
    ASSERT_EQ(GroupText(direct), GroupText(events));
  }
  auto same = [](const std::vector<uint8_t>& bytes, const std::string& what) {
    G direct, events;
    const std::string a = Master::ReadGroup(bytes, direct);
    const std::string b = ReadByEvents(bytes, events);
    EXPECT_EQ(a, b) << what;
    EXPECT_EQ(GroupText(direct), GroupText(events)) << what;
    return a == b;
  };
  // The end position is included: there the cut is the whole document and the lead byte is
  // appended. Ten bytes thus give 11 x 47 = 517 comparisons.
  for (std::size_t at = 0; at <= whole.size(); ++at) {
    ASSERT_TRUE(same({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(at)}, "cut at " + std::to_string(at)));
    for (uint8_t lead : leads) {
      std::vector<uint8_t> changed = whole;
      if (at == whole.size()) changed.push_back(lead);
      else changed[at] = lead;
      ASSERT_TRUE(same(changed, "byte " + std::to_string(at) + " as " + std::to_string(lead)));
    }
  }
}

TEST(MasterGroupReader, ReadsStraightIntoRowsAsTheEventsDoWhateverAByteBecomes) {
  // The second row stops after eight of ten columns, has null for a text, and holds 300 and 70000,
  // which do not fit one and two bytes.
  ExpectSameAsEvents<Master::Person>(Encode("Person", R"({
    "mst_persons": [[7, "2020-01-01 00:00:00", "", "a longer text than a short string holds", 1, 42, 1.25, -3, 4, 9],
                    [8, null, "x", "", 300, 70000, -0.5, 2]],
    "mst_buddies": [{"id": 5, "mst_person_id": 7, "rarity": 3}, {"id": 2}]
  })"));
  ExpectSameAsEvents<Master::DataBaseVoice>(
      Encode("DataBaseVoice", R"({"mst_database_character_voice": [[1, 2, ["v1", "v2"]], [3, 4, []], [5, 6, null]]})"));
}

TEST(MasterDataBuilder, RefusesUnknownGroupsTablesAndColumns) {
  std::string error;
  EXPECT_FALSE(MasterDataBuilder::EncodeGroup("Nothing", ordered_json::object(), &error));
  EXPECT_NE(error.find("unknown group"), std::string::npos);
  EXPECT_FALSE(MasterDataBuilder::EncodeGroup("Weapon", ordered_json::parse(R"({"mst_x": []})"), &error));
  EXPECT_NE(error.find("unknown table"), std::string::npos);
  EXPECT_FALSE(MasterDataBuilder::EncodeGroup("Weapon", ordered_json::parse(R"({"mst_weapons": [{"idd": 1}]})"), &error));
  EXPECT_NE(error.find("unknown column idd"), std::string::npos);
  // A row must be a list or an object; a bare number is refused.
  EXPECT_FALSE(MasterDataBuilder::EncodeGroup("Weapon", ordered_json::parse(R"({"mst_weapons": [3]})"), &error));
}

}  // namespace

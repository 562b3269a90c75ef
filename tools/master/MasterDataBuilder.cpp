/*
 * Encodes JSON tables as MessagePack and wraps the result in a bundle. BuildGroupBundleFile parses
 * the input and calls BuildGroupBundle, which runs EncodeGroup and then PackGroupBytes. Column
 * names, order and defaults come from the reflected row types, so object rows follow those types
 * without a separate schema. A failing step ends the chain and passes its reason up through
 * `error`.
 */
#include "tools/master/MasterDataBuilder.h"

#include <cstdlib>
#include <fstream>
#include <unordered_map>

#include "data/master/MasterGroupReader.h"
#include "data/master/MasterGroups.h"
#include "tools/bundles/BundlePacker.h"

namespace tools {
namespace {

// Each table's columns with the values a new row holds, in stored order.
using Defaults = std::unordered_map<std::string_view, std::vector<std::pair<std::string_view, nlohmann::ordered_json>>>;

template <class G>
const Defaults& DefaultsOfGroup() {
  // Built at the first request for a group and kept until the program ends, so pointers to it stay
  // valid. Table and column names are held as views, not copies, and must live as long.
  static const Defaults defaults = [] {
    Defaults made;
    platform::ForEachField<G>([&](const auto& table) {
      using Row = typename std::decay_t<decltype(table)>::MemberType::value_type::element_type;
      // A value-initialized row supplies the default of each column.
      const Row row{};
      auto& columns = made[table.name];
      platform::ForEachField<Row>([&](const auto& field) { columns.emplace_back(field.name, field.Get(row)); });
    });
    return made;
  }();
  return defaults;
}

// Names are compared exactly, including case. A group not listed here is unknown to EncodeGroup
// even if its type exists.
const Defaults* ColumnsOf(const std::string& group) {
// One argument serves as both the accepted text and the type under Master, so the two cannot drift
// apart.
#define MASTER_GROUP(G) \
  if (group == #G) return &DefaultsOfGroup<Master::G>();
  MASTER_GROUP(Person)
  MASTER_GROUP(Weapon)
  MASTER_GROUP(Skill)
  MASTER_GROUP(Mission)
  MASTER_GROUP(LoginBonus)
  MASTER_GROUP(Achievement)
  MASTER_GROUP(Item)
  MASTER_GROUP(Scenario)
  MASTER_GROUP(BasecampEventList)
  MASTER_GROUP(BasecampTalkList)
  MASTER_GROUP(InterruptDescription)
  MASTER_GROUP(Gasha)
  MASTER_GROUP(UnicodeList)
  MASTER_GROUP(BaseBackground)
  MASTER_GROUP(DataBaseVoice)
  MASTER_GROUP(Monster)
#undef MASTER_GROUP
  return nullptr;
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// An object row in stored column order; columns it leaves out at the end stay out (the reader
// keeps their defaults), gaps before a given column take the row type's default.
bool ToPositional(const nlohmann::ordered_json& row,
                  const std::vector<std::pair<std::string_view, nlohmann::ordered_json>>& columns,
                  nlohmann::ordered_json& out, std::string* error) {
  out = nlohmann::ordered_json::array();
  // One past the highest stored position the row names, whatever the order of its keys. With
  // columns a, b, c, d, the row {c: 5, a: 1} gives 3 and becomes [1, default of b, 5]; an empty
  // object becomes an empty list.
  std::size_t last = 0;
  for (const auto& [key, value] : row.items()) {
    auto it = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == key; });
    if (it == columns.end()) return Fail(error, "unknown column " + key);
    last = std::max(last, static_cast<std::size_t>(it - columns.begin()) + 1);
  }
  for (std::size_t i = 0; i < last; ++i) {
    auto found = row.find(std::string(columns[i].first));
    out.push_back(found == row.end() ? columns[i].second : *found);
  }
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> MasterDataBuilder::EncodeGroup(const std::string& groupName,
                                                                   const nlohmann::ordered_json& tables,
                                                                   std::string* error) {
  const Defaults* columns = ColumnsOf(groupName);
  // The comma runs Fail for its message, discards the false and returns an empty optional.
  if (!columns) return Fail(error, "unknown group " + groupName), std::nullopt;
  if (!tables.is_object()) return Fail(error, groupName + ": not an object of tables"), std::nullopt;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [table, rows] : tables.items()) {
    auto cols = columns->find(table);
    if (cols == columns->end()) return Fail(error, groupName + ": unknown table " + table), std::nullopt;
    if (!rows.is_array()) return Fail(error, table + ": not a list of rows"), std::nullopt;
    // The reference points into `doc` and is filled in place; the next key is added only after
    // this table is finished. A table without rows still appears, as an empty list.
    auto& list = doc[table] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      if (row.is_array()) {
        // Copied as it stands: with no column names to look up, its values must already be in
        // stored order.
        list.push_back(row);
      } else if (row.is_object()) {
        nlohmann::ordered_json positional;
        // Collected separately so the message can be prefixed with the table and the zero-based
        // row index; the third row shows as [2].
        std::string why;
        if (!ToPositional(row, cols->second, positional, &why))
          return Fail(error, table + "[" + std::to_string(i) + "]: " + why), std::nullopt;
        list.push_back(std::move(positional));
      } else {
        return Fail(error, table + "[" + std::to_string(i) + "]: a row is a list or an object"), std::nullopt;
      }
    }
  }
  return nlohmann::ordered_json::to_msgpack(doc);
}

std::optional<std::vector<uint8_t>> MasterDataBuilder::PackGroupBytes(const std::string& groupName,
                                                                      const std::vector<uint8_t>& bytes,
                                                                      std::string* error) {
  // mkdtemp overwrites the X characters in this buffer, so the string must be writable, and the
  // folder path is taken from it only after the call. Each call gets its own folder, which keeps
  // parallel builds apart.
  std::string pattern = (std::filesystem::temp_directory_path() / "master-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return Fail(error, "no temporary folder"), std::nullopt;
  const std::filesystem::path folder = pattern;
  // No file ending: the packer keeps it as a raw asset named like the group.
  BundlePacker::WriteFile(folder / groupName, bytes);
  // The packer lower-cases both the file name and the wanted main name, so "LoginBonus" is stored
  // as "loginbonus" and still becomes the main asset.
  auto packed = BundlePacker::PackFolder(folder, {}, groupName, error);
  std::error_code ec;
  // Reached whether packing worked or not, since `packed` already holds its own bytes. A cleanup
  // error is swallowed and does not change the result.
  std::filesystem::remove_all(folder, ec);
  return packed;
}

std::optional<std::vector<uint8_t>> MasterDataBuilder::BuildGroupBundle(const std::string& groupName,
                                                                        const nlohmann::ordered_json& tables,
                                                                        std::string* error) {
  auto bytes = EncodeGroup(groupName, tables, error);
  if (!bytes) return std::nullopt;
  return PackGroupBytes(groupName, *bytes, error);
}

bool MasterDataBuilder::BuildGroupBundleFile(const std::string& groupName, const std::filesystem::path& json,
                                             const std::filesystem::path& out, std::string* error) {
  std::ifstream in(json, std::ios::binary);
  if (!in) return Fail(error, "cannot read " + json.string());
  // With exceptions turned off, bad input yields a discarded value, which is tested next.
  auto tables = nlohmann::ordered_json::parse(in, nullptr, false);
  if (tables.is_discarded()) return Fail(error, json.string() + ": not JSON");
  auto bundle = BuildGroupBundle(groupName, tables, error);
  if (!bundle) return false;
  // The output is opened only once the whole bundle exists, so bad input leaves an earlier output
  // file untouched.
  if (!BundlePacker::WriteFile(out, *bundle)) return Fail(error, "cannot write " + out.string());
  return true;
}

}  // namespace tools

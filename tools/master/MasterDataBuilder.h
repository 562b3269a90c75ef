#pragma once
// Builds master-data group bundles (data/master/FORMAT.md) from JSON rows.
//
// Input, one JSON object per group: table name -> list of rows, each row either a list of
// values in stored column order or an object keyed by column name (columns it leaves out take
// the row type's defaults).
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tools {

class MasterDataBuilder {
 public:
  // The group document as MessagePack; none (with the reason) for an unknown group or table,
  // an unknown column or a row that is neither a list nor an object.
  static std::optional<std::vector<uint8_t>> EncodeGroup(const std::string& groupName, const nlohmann::ordered_json& tables,
                                                         std::string* error = nullptr);
  // The packed bundle of a group: one asset named like the group holding its document.
  static std::optional<std::vector<uint8_t>> BuildGroupBundle(const std::string& groupName,
                                                              const nlohmann::ordered_json& tables,
                                                              std::string* error = nullptr);
  // Same, from a JSON file, written to `out`.
  static bool BuildGroupBundleFile(const std::string& groupName, const std::filesystem::path& json,
                                   const std::filesystem::path& out, std::string* error = nullptr);
  // Packs an already encoded document.
  static std::optional<std::vector<uint8_t>> PackGroupBytes(const std::string& groupName, const std::vector<uint8_t>& bytes,
                                                            std::string* error = nullptr);
};

}  // namespace tools

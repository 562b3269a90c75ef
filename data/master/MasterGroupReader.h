#pragma once
// Reads a group asset (data/master/FORMAT.md) straight from its MessagePack bytes into the
// group's row lists: each row array is fed to the field reader as a record whose keys are the
// row type's field names in stored order.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Fields.h"
#include "platform/WireReader.h"

namespace Master {

// The stored column names of every table of a group, by table name.
using TableColumns = std::unordered_map<std::string_view, std::vector<std::string_view>>;

template <platform::Described Row>
std::vector<std::string_view> ColumnsOf() {
  std::vector<std::string_view> names;
  platform::ForEachField<Row>([&](const auto& field) { names.push_back(field.name); });
  return names;
}

template <platform::Described Group>
const TableColumns& ColumnsOfGroup() {
  static const TableColumns columns = [] {
    TableColumns made;
    platform::ForEachField<Group>([&](const auto& field) {
      using List = typename std::decay_t<decltype(field)>::MemberType;  // RowList<Row>
      using Row = typename List::value_type::element_type;
      made.emplace(field.name, ColumnsOf<Row>());
    });
    return made;
  }();
  return columns;
}

// The untyped reader: feeds `reader` the events of one group document. Empty on success,
// else why the bytes are no group document.
std::string ReadGroupInto(std::span<const uint8_t> bytes, const TableColumns& columns, platform::WireReader& reader);

// Reads a whole group; on failure `group` is left partly filled and the reason is returned.
template <platform::Described Group>
std::string ReadGroup(std::span<const uint8_t> bytes, Group& group) {
  auto reader = platform::WireReader::Into(group);
  return ReadGroupInto(bytes, ColumnsOfGroup<Group>(), reader);
}

}  // namespace Master

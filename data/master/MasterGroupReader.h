#pragma once
// Reads a group asset (data/master/FORMAT.md) straight from its MessagePack bytes into the
// group's row lists: each row array is fed to the field reader as a record filled by position,
// in the row type's declaration (stored) order.
#include <cstdint>
#include <span>
#include <string>

#include "platform/Fields.h"
#include "platform/WireReader.h"

namespace Master {

// The untyped reader: feeds `reader` the events of one group document. Empty on success,
// else why the bytes are no group document.
std::string ReadGroupInto(std::span<const uint8_t> bytes, platform::WireReader& reader);

// Reads a whole group; on failure `group` is left partly filled and the reason is returned.
template <platform::Described Group>
std::string ReadGroup(std::span<const uint8_t> bytes, Group& group) {
  auto reader = platform::WireReader::Into(group);
  return ReadGroupInto(bytes, reader);
}

}  // namespace Master

// Feeds arbitrary bytes to the master-data group reader, for every group type: the straight
// read into rows and the one through the events agree.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/master/MasterGroupReader.h"
#include "data/master/MasterGroups.h"
#include "fuzz/FuzzSupport.h"

namespace {

// How many rows each table holds, and which are missing.
template <class Group>
std::vector<std::size_t> Shape(const Group& group) {
  std::vector<std::size_t> shape;
  platform::ForEachField<Group>([&](const auto& table) {
    shape.push_back(table.Get(group).size());
    for (const auto& row : table.Get(group)) shape.push_back(row ? 1 : 0);
  });
  return shape;
}

// The straight read gives what the events alone make of the same bytes.
template <class Group>
void ReadAs(std::span<const uint8_t> bytes) {
  Group group;
  const std::string error = Master::ReadGroup(bytes, group);
  Group byEvents;
  auto reader = platform::WireReader::Into(byEvents);
  FUZZ_REQUIRE(error == Master::ReadGroupInto(bytes, reader));
  FUZZ_REQUIRE(Shape(group) == Shape(byEvents));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  ReadAs<Master::Person>(bytes);
  ReadAs<Master::Weapon>(bytes);
  ReadAs<Master::Skill>(bytes);
  ReadAs<Master::Mission>(bytes);
  ReadAs<Master::LoginBonus>(bytes);
  ReadAs<Master::Achievement>(bytes);
  ReadAs<Master::Item>(bytes);
  ReadAs<Master::Scenario>(bytes);
  ReadAs<Master::BasecampEventList>(bytes);
  ReadAs<Master::BasecampTalkList>(bytes);
  ReadAs<Master::InterruptDescription>(bytes);
  ReadAs<Master::Gasha>(bytes);
  ReadAs<Master::UnicodeList>(bytes);
  ReadAs<Master::BaseBackground>(bytes);
  ReadAs<Master::DataBaseVoice>(bytes);
  return 0;
}

// Feeds arbitrary bytes to the master-data group reader, for every group type.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/master/MasterGroupReader.h"
#include "data/master/MasterGroups.h"

namespace {

template <class Group>
void ReadAs(std::span<const uint8_t> bytes) {
  Group group;
  (void)Master::ReadGroup(bytes, group);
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

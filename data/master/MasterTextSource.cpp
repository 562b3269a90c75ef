/*
 * Answers the text services' questions from the master data loaded at that moment: look-ups by id
 * give nullopt when the table, the id or the row is absent, and the whitelist is converted into a
 * cached vector that is refilled only for a new group.
 */
#include "data/master/MasterTextSource.h"

#include <memory>

#include "app/text/TextServices.h"
#include "data/master/MasterData.h"

namespace Master {

void MasterTextSource::Install() { app::TextServices::SetMaster(std::make_shared<MasterTextSource>()); }

std::optional<std::string> MasterTextSource::MissionBattleMap(std::int32_t missionId) const {
  const auto missions = MasterData::Missions();
  if (!missions) return std::nullopt;
  const auto it = missions->find(missionId);
  if (it == missions->end() || !it->second) return std::nullopt;
  return it->second->battle_map;
}

std::optional<std::int32_t> MasterTextSource::WeaponGroupId(std::int32_t weaponId) const {
  const auto weapons = MasterData::Weapons();
  if (!weapons) return std::nullopt;
  const auto it = weapons->find(weaponId);
  if (it == weapons->end() || !it->second) return std::nullopt;
  return it->second->mst_weapon_group_id;
}

std::span<const app::UnicodeRange> MasterTextSource::UnicodeWhitelist() const {
  const auto& group = MasterData::UnicodeList();
  // Compares pointers, not contents. Holding the old group keeps its address from being reused by
  // a new one, which would otherwise pass as unchanged.
  if (group != whitelistOf_) {
    whitelist_.clear();
    if (group)
      for (const auto& row : group->mst_unicode_whitelist)
        if (row) whitelist_.push_back(app::UnicodeRange{row->from, row->to});
    whitelistOf_ = group;
  }
  // The span points into whitelist_, so the next rebuild makes it invalid.
  return whitelist_;
}

bool MasterTextSource::IsUnicodeBlacklisted(std::uint32_t code) const {
  const auto& group = MasterData::UnicodeList();
  if (!group) return false;
  for (const auto& row : group->mst_unicode_blacklist)
    if (row && row->code == code) return true;
  return false;
}

}  // namespace Master

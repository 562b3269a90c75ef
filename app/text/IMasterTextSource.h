#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace app {

// An inclusive range of packed UTF-8 values that typed text may use.
struct UnicodeRange {
  std::uint32_t from;
  std::uint32_t to;
};

// The master rows that names and the typed-text filter read.
class IMasterTextSource {
 public:
  virtual ~IMasterTextSource() = default;
  // `battle_map` of the mission's row; nothing when there is no such row.
  virtual std::optional<std::string> MissionBattleMap(std::int32_t missionId) const = 0;
  // `mst_weapon_group_id` of the weapon's row; nothing when there is no such row.
  virtual std::optional<std::int32_t> WeaponGroupId(std::int32_t weaponId) const = 0;
  // The `mst_unicode_whitelist` rows.
  virtual std::span<const UnicodeRange> UnicodeWhitelist() const = 0;
  // Whether the packed value is among the `mst_unicode_blacklist` codes.
  virtual bool IsUnicodeBlacklisted(std::uint32_t code) const = 0;
};

}  // namespace app

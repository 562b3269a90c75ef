#pragma once
// The master rows that names and typed texts read, over the loaded master data. Reads the
// look-ups afresh on every call: they are replaced at each reload.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/text/IMasterTextSource.h"
#include "data/master/MasterGroups.h"

namespace Master {

class MasterTextSource : public app::IMasterTextSource {
 public:
  // Puts one into the text services.
  static void Install();

  std::optional<std::string> MissionBattleMap(std::int32_t missionId) const override;
  std::optional<std::int32_t> WeaponGroupId(std::int32_t weaponId) const override;
  std::span<const app::UnicodeRange> UnicodeWhitelist() const override;
  bool IsUnicodeBlacklisted(std::uint32_t code) const override;

 private:
  // The whitelist as ranges, kept for the span handed out; rebuilt when the group changes.
  mutable std::vector<app::UnicodeRange> whitelist_;
  mutable std::shared_ptr<::Master::UnicodeList> whitelistOf_;
};

}  // namespace Master

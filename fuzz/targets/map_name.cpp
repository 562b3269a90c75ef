// Map names: the map number is the second "_" piece of a mission's battle map in the master
// data; a text whose piece is no decimal number names no map.
#include <charconv>

#include "app/text/GameTextManager.h"
#include "app/text/NameUtility.h"
#include "app/text/TextServices.h"
#include "fuzz/FuzzSupport.h"

namespace {

class InputMaster : public app::IMasterTextSource {
 public:
  std::string map;
  std::optional<std::string> MissionBattleMap(std::int32_t) const override { return map; }
  std::optional<std::int32_t> WeaponGroupId(std::int32_t) const override { return std::nullopt; }
  std::span<const app::UnicodeRange> UnicodeWhitelist() const override { return {}; }
  bool IsUnicodeBlacklisted(std::uint32_t) const override { return false; }
};

// The second piece as a whole decimal number, a sign allowed.
bool HasMapNumber(std::string_view map) {
  const std::size_t first = map.find('_');
  if (first == std::string_view::npos) return false;
  std::string_view piece = map.substr(first + 1);
  piece = piece.substr(0, piece.find('_'));
  if (piece.starts_with('+')) piece.remove_prefix(1);
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
  return !piece.empty() && error == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
  auto master = std::make_shared<InputMaster>();
  master->map.assign(reinterpret_cast<const char*>(data), size);
  app::TextServices::SetMaster(master);
  const std::string name = Utility::NameUtility::GetMapName(1);
  // No map text is built in, so a name is the map's label itself.
  FUZZ_REQUIRE(name.empty() != HasMapNumber(master->map));
  FUZZ_REQUIRE(name.empty() || name.starts_with("n_map_"));
  return 0;
}

/*
 * Looks up the installed services at the moment of use, so they may be swapped between calls, and
 * hands a document page over together with the host cut from its address.
 */
#include "battle/hud/IHudServices.h"

#include <string_view>

#include "app/sound/SoundUtility.h"

namespace Battle::Hud {

void PlayBattleSE(const std::string& name) {
  if (IHudServices* services = IHudServices::Get()) return services->PlaySE(name);
  Sound::SoundUtility::PlayBattleSE(name, Sound::PlayerID::SE_FIRST, false);
}

void SetTargetLinesVisible(bool visible) {
  if (IHudServices* services = IHudServices::Get()) services->SetTargetLinesVisible(visible);
}

bool OpenDocument(const std::string& title, const std::string& url) {
  static constexpr std::string_view kScheme = "https://";
  if (url.compare(0, kScheme.size(), kScheme) != 0) return false;
  const std::string rest = url.substr(kScheme.size());
  // Without any of these marks find_first_of returns npos, and substr then takes the whole rest as
  // the host.
  const std::string host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty()) return false;
  IHudServices* services = IHudServices::Get();
  if (!services) return false;
  services->OpenDocument(title, url, host);
  return true;
}

}  // namespace Battle::Hud

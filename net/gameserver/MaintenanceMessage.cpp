/*
 * Builds the maintenance text by turning both window ends into local time and passing them with
 * the body to the text manager.
 */
#include "net/gameserver/MaintenanceMessage.h"

#include "app/GameDefine.h"
#include "app/text/GameTextManager.h"
#include "platform/DeviceClock.h"
#include "platform/text/DateTimeFormat.h"

namespace Ostrel::Network {
namespace {

// A missing time and a failed format both give an empty string, so the message still gets built.
std::string LocalText(const std::optional<platform::DateTime>& at) {
  if (!at) return {};
  return platform::text::FormatDateTime(platform::DeviceClock::ToLocal(*at), GameDefine::GAMEDEFINE::DATE_FORMAT)
      .value_or(std::string());
}

}  // namespace

std::string MaintenanceMessage::Format(const Models::EntityMaintenance& maintenance) {
  constexpr std::string_view kLabel = "e_maintenance_message_format";
  const std::string begin = LocalText(maintenance.begin_at);
  const std::string end = LocalText(maintenance.end_at);
  // Checked before Instance() is used; without a text manager the caller gets the bare label.
  if (!foundation::ComponentSingleton<app::GameTextManager>::IsExist()) return std::string(kLabel);
  return app::GameTextManager::Instance()->GetFormattedString(kLabel, begin, end, maintenance.body);
}

}  // namespace Ostrel::Network

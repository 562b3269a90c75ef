/*
 * Answers text look-ups through the GameTextManager singleton and writes dates with two fixed
 * patterns. The date overloads chain: the optional one unwraps its value and calls the one with
 * the end flag, which adjusts the time and calls the plain one.
 */
#include "app/text/ID2Text.h"

#include "app/GameDefine.h"
#include "app/text/GameTextManager.h"
#include "platform/text/DateTimeFormat.h"

namespace QoTextExtentions {
namespace {

std::string Written(const platform::DateTime& value, std::string_view pattern) {
  // Our own fixed patterns always apply.
  return platform::text::FormatDateTime(value, pattern).value_or(std::string());
}

}  // namespace

std::string ID2Text::ToText(std::string_view key) { return app::GameTextManager::Instance()->GetText(key); }

bool ID2Text::IsTextExist(std::string_view key) { return app::GameTextManager::Instance()->IsTextExist(key); }

std::string ID2Text::ToFormattedString(std::string_view key, std::span<const platform::text::FormatArg> values) {
  return app::GameTextManager::Instance()->GetFormattedString(key, values);
}

std::string ID2Text::ToText(const platform::DateTime& dateTime) {
  return Written(dateTime, GameDefine::GAMEDEFINE::DATE_FORMAT);
}

std::string ID2Text::ToText(const platform::DateTime& dateTime, bool isEnded) {
  // With the flag set, an end at 12:00:00 is written from 11:59:59 and shows as 11:59. An end at
  // 12:00:30 still reads 12:00, since only one second is taken off.
  return ToText(isEnded ? dateTime.AddTicks(-platform::DateTime::kTicksPerSecond) : dateTime);
}

std::optional<std::string> ID2Text::ToText(const std::optional<platform::DateTime>& dateTime, bool isEnded) {
  if (!dateTime) return std::nullopt;
  return ToText(*dateTime, isEnded);
}

std::string ID2Text::ToTextWithSecond(const platform::DateTime& dateTime) {
  return Written(dateTime, GameDefine::GAMEDEFINE::DATE_FORMAT_SEC);
}

}  // namespace QoTextExtentions

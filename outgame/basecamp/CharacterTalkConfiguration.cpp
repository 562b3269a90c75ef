/*
 * Decides whether a talk-event row may play for a character by combining a level lock, a date
 * range, an hour table and a weekday. The constructor runs these checks once and keeps the result
 * in on_display, so an object does not follow the clock afterwards; a later answer needs a new
 * object.
 */
#include "outgame/basecamp/CharacterTalkConfiguration.h"

#include "app/TimeManager.h"
#include "data/master/MasterData.h"

namespace OutGame {
namespace {

// Both arrays are indexed by the TIME_TABLE value, so their order must match the enum. Index 0
// spans the whole day.
constexpr const char* kBegin[] = {"00:00:00", "04:00:00", "07:00:00", "10:00:00", "13:00:00",
                                  "16:00:00", "19:00:00", "22:00:00", "01:00:00"};
constexpr const char* kEnd[] = {"23:59:59", "06:59:59", "09:59:59", "12:59:59", "15:59:59",
                                "18:59:59", "21:59:59", "00:59:59", "03:59:59"};
constexpr int kLateNight = 7;

// Keeps the hour alone and needs two leading digits: "06:59:59" gives 6. The end hour is compared
// inclusively, so 06:59 still belongs to that table.
int HourOf(const char* text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

bool Open(const std::string& bound) { return bound.empty() || bound == "null"; }

}  // namespace

CharacterTalkConfiguration::TimeTableList::TimeTableList() {
  for (size_t i = 0; i < bigin_at.size(); ++i) {
    bigin_at[i] = HourOf(kBegin[i]);
    end_at[i] = HourOf(kEnd[i]);
  }
}

const CharacterTalkConfiguration::TimeTableList& CharacterTalkConfiguration::Hours() {
  static const TimeTableList hours;
  return hours;
}

int32_t CharacterTalkConfiguration::LockLevel(const Master::mst_talk_events& row, int32_t charaID) {
  auto characters = Master::MasterData::Characters();
  auto character = characters ? characters->Get(charaID) : nullptr;
  const int32_t rarity = character ? character->rarity : 0;
  if (rarity == 4) return row.rarity_4;
  if (rarity == 3) return row.rarity_3;
  // Any other rarity ends up here, including the 0 used when the character has no master row.
  return row.rarity_5;
}

CharacterTalkConfiguration::CharacterTalkConfiguration(const Master::mst_talk_events& row, int32_t charaID,
                                                       int32_t charaLevel)
    : id(row.id),
      trigger_id(row.trigger_id),
      priority(row.priority),
      min(row.min),
      max(row.max),
      screen_lock(row.screen_lock) {
  on_display = RarityLockCheck(LockLevel(row, charaID), charaLevel) && DateCheck(row.begin_at, row.end_at) &&
               TimetableCheck(row.time_table) && WeekCheck(row.week);
}

bool CharacterTalkConfiguration::DateCheck(const std::string& begin_at, const std::string& end_at) {
  if (Open(begin_at) || Open(end_at)) return true;
  const platform::DateTime b = app::TimeManager::TryParseOrDefault(begin_at);
  const platform::DateTime e = app::TimeManager::TryParseOrDefault(end_at);
  // Zero ticks is taken as the mark of a text that did not parse.
  if (b.Ticks() == 0 || e.Ticks() == 0) return false;
  const platform::DateTime now = app::TimeManager::Now();
  return b <= now && now <= e;
}

bool CharacterTalkConfiguration::TimetableCheck(int32_t tableNum) {
  if (tableNum == 0) return true;
  if (tableNum < 0 || tableNum >= static_cast<int32_t>(TIME_TABLE::MAX)) return false;
  const platform::DateTime now = app::TimeManager::Now();
  const int hour = now.Hour();
  const TimeTableList& hours = Hours();
  const auto index = static_cast<size_t>(tableNum);
  if (tableNum != kLateNight) return hours.bigin_at[index] <= hour && hour <= hours.end_at[index];
  // Late night runs from 22 to 0, so begin <= hour <= end could never hold for it. Hours 22 and 23
  // pass here; below, only hour 0 does. So 23:10 and 00:40 pass, while 01:00 belongs to the next
  // table.
  if (hour >= hours.bigin_at[index] && hour <= 23) return true;
  const platform::DateTime midnight = now.AddTicks(-(now.Ticks() % platform::DateTime::kTicksPerDay));
  return !(now < midnight) && hour <= hours.end_at[index];
}

bool CharacterTalkConfiguration::WeekCheck(int32_t week) {
  // A value above 6 passes on every day; otherwise the day number must match exactly.
  return week > 6 || week == app::TimeManager::Now().DayOfWeek();
}

}  // namespace OutGame

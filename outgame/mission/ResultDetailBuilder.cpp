/*
 * Turns a battle's counters into a result record and that record into one line of JSON.
 * CreateResultDetail gathers the live state (counters, clock, battle speed) and passes it to
 * Build, which works on its arguments alone, and ToJson then writes the record. Optional parts
 * that Build leaves unset come out as null in ToJson, so the set of top-level keys is the same for
 * any battle.
 */
#include "outgame/mission/ResultDetailBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "battle/flow/BattleTime.h"
#include "platform/DeviceClock.h"

namespace OutGame::Mission {

namespace {

using Json = nlohmann::ordered_json;

// Skills with a count of 0 are kept, and an empty list gives an empty array. Callers that want
// null for unused skills must test AnyUsed first.
Json SkillsJson(const std::vector<Battle::ResultDetail::Skill>& skills) {
  Json out = Json::array();
  for (const auto& s : skills) out.push_back(Json{{"skill_id", s.skill_id}, {"count", s.count}});
  return out;
}

bool AnyUsed(const std::vector<Battle::ResultDetail::Skill>& skills) {
  return std::any_of(skills.begin(), skills.end(), [](const auto& s) { return s.count > 0; });
}

}  // namespace

// The input is the running turn count at each wave's end, so a wave's turns are the difference to
// the last finished wave: 3, 0, 8 gives 3, 0, 5. An entry of 0 or less leaves `previous` alone, so
// the next finished wave still counts from 3. A count that falls gives 0 instead of a negative
// number.
std::vector<int32_t> ResultDetailBuilder::WaveTurns(const std::vector<int32_t>& finishedTurns) {
  std::vector<int32_t> turns;
  turns.reserve(finishedTurns.size());
  int64_t previous = 0;
  for (int32_t finished : finishedTurns) {
    if (finished <= 0) {
      turns.push_back(0);
      continue;
    }
    turns.push_back(static_cast<int32_t>(std::max<int64_t>(0, finished - previous)));
    previous = finished;
  }
  return turns;
}

std::string ResultDetailBuilder::FormatStartedAt(const platform::DateTime& local) {
  char text[32];
  // A date with a four-digit year takes 19 characters and the terminator, which fits the buffer;
  // snprintf would cut anything longer.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(), local.Hour(),
                local.Minute(), local.Second());
  return text;
}

Battle::ResultDetail ResultDetailBuilder::Build(const Battle::BattleCounter::CountData& counts,
                                                Ostrel::Network::Models::BattleResultType result, int32_t deckNumber,
                                                const std::string& helperUserId, const platform::DateTime& startedAt,
                                                float speed) {
  Battle::ResultDetail detail;
  detail.result = static_cast<int32_t>(result);
  detail.deck_number = deckNumber;
  detail.dead_member_ids = counts.deadOpponentIDs;
  detail.started_at = FormatStartedAt(startedAt);
  detail.link_aid_count = counts.linkAid;
  detail.continue_count = counts.executedContinue;
  // The clamp comes before the cast because converting a float outside the int32 range is
  // undefined; NaN and infinity become 1. The cast drops the fraction, so 1.5 is reported as 1.
  detail.speed = std::isfinite(speed) ? static_cast<int32_t>(std::clamp(speed, -1e9f, 1e9f)) : 1;
  detail.waves = WaveTurns(counts.wavesFinishedTurn);
  detail.characters = counts.allies;
  // One used skill of one buddy keeps the whole list, unused buddies included. With none used the
  // field stays unset.
  const bool anyBuddyUsed = std::any_of(counts.buddies.begin(), counts.buddies.end(),
                                        [](const auto& b) { return AnyUsed(b.skills); });
  if (anyBuddyUsed) detail.buddies = counts.buddies;
  if (counts.support) {
    detail.support = *counts.support;
    // The user id comes from the caller and replaces whatever the copied counters hold.
    detail.support->user_id = helperUserId;
  }
  return detail;
}

std::string ResultDetailBuilder::CreateResultDetail(Ostrel::Network::Models::BattleResultType result, int32_t deckNumber,
                                                    const std::string& helperUserId) {
  // Stands in when there are no counters, so a report with default counts is still written.
  Battle::BattleCounter::CountData empty;
  const Battle::BattleCounter::CountData* counts = Battle::BattleCounter::GetCountData();
  Battle::ResultDetail detail = Build(counts ? *counts : empty, result, deckNumber, helperUserId,
                                      platform::DeviceClock::Now(), Battle::BattleTime::battleSpeed());
  return ToJson(detail);
}

std::string ResultDetailBuilder::ToJson(const Battle::ResultDetail& detail) {
  // The ordered JSON type keeps insertion order, so the order of these assignments is the order of
  // keys in the text.
  Json j;
  j["result"] = detail.result;
  j["deck_number"] = detail.deck_number;
  j["dead_member_ids"] = detail.dead_member_ids;
  j["started_at"] = detail.started_at;
  j["link_aid_count"] = detail.link_aid_count;
  j["continue_count"] = detail.continue_count;
  j["speed"] = detail.speed;
  j["waves"] = detail.waves;
  Json characters = Json::array();
  for (const auto& c : detail.characters) {
    Json entry;
    entry["character_id"] = c.character_id;
    entry["burst_count"] = c.burst_count;
    entry["burst_skill_count"] = c.burst_skill_count;
    entry["dead_count"] = c.dead_count;
    // A character without a used skill gets null here, while a buddy below gets its full list even
    // when all its counts are 0.
    entry["skills"] = AnyUsed(c.skills) ? SkillsJson(c.skills) : Json(nullptr);
    characters.push_back(std::move(entry));
  }
  j["characters"] = std::move(characters);
  if (detail.buddies) {
    Json buddies = Json::array();
    for (const auto& b : *detail.buddies) {
      Json entry;
      entry["buddy_id"] = b.buddy_id;
      entry["skills"] = SkillsJson(b.skills);
      buddies.push_back(std::move(entry));
    }
    j["buddies"] = std::move(buddies);
  } else {
    j["buddies"] = nullptr;
  }
  if (detail.support) {
    Json support;
    support["user_id"] = detail.support->user_id;
    support["buddy_id"] = detail.support->buddy_id;
    support["skill_count"] = detail.support->skill_count;
    j["support"] = std::move(support);
  } else {
    j["support"] = nullptr;
  }
  // An indent of -1 keeps the text on one line and non-ASCII characters are written as they are.
  // Invalid UTF-8, for instance in a user id, is replaced instead of making dump throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace OutGame::Mission

#pragma once
// The result report of a battle: built from the battle's counters and written as the compact
// JSON the server reads (every key, in order, with nulls).
#include <cstdint>
#include <string>

#include "battle/flow/BattleCounter.h"
#include "battle/flow/ResultDetail.h"
#include "net/models/BattleResultType.h"
#include "platform/DateTime.h"

namespace OutGame::Mission {

class ResultDetailBuilder {
 public:
  ResultDetailBuilder() = delete;

  // `startedAt` is the device's local time; `speed` the battle speed in effect.
  static Battle::ResultDetail Build(const Battle::BattleCounter::CountData& counts,
                                    Ostrel::Network::Models::BattleResultType result, int32_t deckNumber,
                                    const std::string& helperUserId, const platform::DateTime& startedAt, float speed);
  // From the running battle's counters, the device clock and the battle speed.
  static std::string CreateResultDetail(Ostrel::Network::Models::BattleResultType result, int32_t deckNumber,
                                        const std::string& helperUserId);

  static std::string ToJson(const Battle::ResultDetail& detail);
  // "yyyy-MM-dd HH:mm:ss" of the wall clock the value shows.
  static std::string FormatStartedAt(const platform::DateTime& local);
  // Turns per wave from the running turn count at each wave's end; a wave that never ended
  // took 0 turns.
  static std::vector<int32_t> WaveTurns(const std::vector<int32_t>& finishedTurns);
};

}  // namespace OutGame::Mission

/*
 * Keeps one process-wide record of the running battle's tallies, which the counting calls change
 * in place. Initialize builds it from the battle description and has to run first: until then
 * GetCountData gives null and the counting calls do nothing. Allies are found by the low 32 bits
 * of their id, buddies by their position, and dead opponents by their member id.
 */
#include "battle/flow/BattleCounter.h"

#include <algorithm>

#include "engine/World.h"

namespace Battle {
namespace {

std::optional<BattleCounter::CountData>& Data() {
  static std::optional<BattleCounter::CountData> data;
  // Registered once, on the first call; the hook empties the slot, which returns the counter to
  // its state before Initialize.
  static engine::ResetHookRegistration reset([] { data.reset(); });
  return data;
}

// 64-bit ids keep their low 32 bits in the report's fields.
int32_t Low32(int64_t id) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id))); }

// Both sides are cut to 32 bits before comparing, since character_id was stored through Low32:
// 0x100000005 is looked up as 5. Null means no record yet or an id that is not an ally.
ResultDetail::Character* FindAlly(int64_t actorId) {
  auto& data = Data();
  if (!data) return nullptr;
  const int32_t id = Low32(actorId);
  for (auto& ally : data->allies)
    if (ally.character_id == id) return &ally;
  return nullptr;
}

}  // namespace

void BattleCounter::Initialize(const BattleInfo& info) {
  std::vector<const BuddyInfo*> others;
  const BuddyInfo* supportBuddy = nullptr;
  for (const BuddyInfo& buddy : info.buddies) {
    if (!buddy.data.isSupport) others.push_back(&buddy);
    else if (!supportBuddy) supportBuddy = &buddy;
  }

  // Built aside and moved in at the end, so no tally of the previous battle survives.
  CountData data;
  data.wavesFinishedTurn.assign(info.rounds.size(), 0);
  data.allies.reserve(info.characters.size());
  for (const ActorInfo& character : info.characters) {
    ResultDetail::Character ally;
    ally.character_id = Low32(character.data.id);
    // Counters exist for active skills alone; ExecuteSkill ignores an id that has none.
    for (const SkillData& skill : character.data.activeSkills) ally.skills.push_back({skill.id, 0});
    data.allies.push_back(std::move(ally));
  }
  // The description lists the support buddy last, so the i-th buddy is the i-th non-support one.
  for (size_t i = 0; i < others.size(); ++i) {
    const BuddyData& buddy = info.buddies[i].data;
    data.buddies.push_back({Low32(buddy.id), {{buddy.skillID, 0}}});
  }
  if (supportBuddy) {
    ResultDetail::Support support;
    support.buddy_id = Low32(supportBuddy->data.id);
    data.support = support;
  }
  Data() = std::move(data);
}

BattleCounter::CountData* BattleCounter::GetCountData() {
  auto& data = Data();
  return data ? &*data : nullptr;
}

void BattleCounter::ExecuteLinkAid() {
  if (auto* data = GetCountData()) ++data->linkAid;
}

void BattleCounter::ExecuteContinue() {
  if (auto* data = GetCountData()) ++data->executedContinue;
}

void BattleCounter::FinishRound(int32_t nowRound, int32_t finishedTurn) {
  auto* data = GetCountData();
  // Round 1 writes slot 0, and a round outside the description is dropped.
  if (!data || nowRound <= 0 || static_cast<size_t>(nowRound) > data->wavesFinishedTurn.size()) return;
  data->wavesFinishedTurn[static_cast<size_t>(nowRound - 1)] = finishedTurn;
}

void BattleCounter::ExecuteBurst(int64_t actorId) {
  if (auto* ally = FindAlly(actorId)) ++ally->burst_count;
}

void BattleCounter::ExecuteSkill(int64_t actorId, const SkillData& skill) {
  auto* ally = FindAlly(actorId);
  if (!ally) return;
  for (auto& entry : ally->skills) {
    if (entry.skill_id == skill.id) {
      ++entry.count;
      return;
    }
  }
}

void BattleCounter::ExecuteBuddy(int32_t buddyIndex) {
  auto* data = GetCountData();
  if (!data || buddyIndex < 0) return;
  // Indexes past the own buddies count for the support buddy: with two own buddies, 0 and 1 are
  // theirs and 2 is the support's.
  if (static_cast<size_t>(buddyIndex) < data->buddies.size()) {
    auto& skills = data->buddies[static_cast<size_t>(buddyIndex)].skills;
    if (!skills.empty()) ++skills.front().count;
  } else if (data->support) {
    ++data->support->skill_count;
  }
}

void BattleCounter::Dead(int64_t actorId, bool isCharacter, int32_t memberId) {
  auto* data = GetCountData();
  if (!data) return;
  // An opponent is listed once however often it dies, while an ally's count rises with each death.
  if (!isCharacter) {
    auto& ids = data->deadOpponentIDs;
    if (std::find(ids.begin(), ids.end(), memberId) == ids.end()) ids.push_back(memberId);
    return;
  }
  if (auto* ally = FindAlly(actorId)) ++ally->dead_count;
}

}  // namespace Battle

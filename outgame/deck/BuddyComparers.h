#pragma once
#include <memory>

#include "net/models/EntityUserBuddy.h"
#include "outgame/deck/IDComparer.h"
#include "outgame/deck/SortDefine.h"

namespace OutGame {

// The buddy list's comparers; the rarity reads 0 without the master row.
class BuddyComparers {
 public:
  using Record = Ostrel::Network::Models::EntityUserBuddy;
  static int32_t MasterId(const Record& r) { return r.mst_buddy_id; }
  static int64_t Rarity(const Record& r);
  static int64_t Level(const Record& r) { return r.level; }
  static int64_t Vitality(const Record& r) { return r.vitality; }
  static int64_t Attack(const Record& r) { return r.attack; }
  static int64_t Defence(const Record& r) { return r.defense; }
  static int64_t SkillLevel(const Record& r) { return r.skill_level; }

  using IComparer = OutGame::IComparer<Record>;
  using IDComparer = OutGame::IDComparer<Record, &MasterId>;
  using ObtainedComparer = ObtainedKeyComparer<Record, &MasterId>;
  using RarityComparer = KeyComparer<Record, &MasterId, &Rarity>;
  using LevelComparer = KeyComparer<Record, &MasterId, &Level>;
  using VitalityComparer = KeyComparer<Record, &MasterId, &Vitality>;
  using AttackComparer = KeyComparer<Record, &MasterId, &Attack>;
  using DefenceComparer = KeyComparer<Record, &MasterId, &Defence>;
  using SkillLevelComparer = KeyComparer<Record, &MasterId, &SkillLevel>;
  using EnptyComparer = EmptyKeyComparer<Record>;

  static std::unique_ptr<IComparer> SelectBuddyComparer(SortDefine::SortCategory category);
};

}  // namespace OutGame

/*
 * Defines the sort keys of owned characters and the comparer types built from them. Each reader
 * turns a record into one number, either from the record itself or through its master row, and its
 * address becomes a template argument of KeyComparer next to MasterId, the tie-breaker.
 * AssetListBuilder asks SelectCharacterComparer for the comparer of the remembered category and
 * sorts with it.
 */
#pragma once
#include <memory>

#include "net/models/EntityUserCharacter.h"
#include "outgame/deck/IDComparer.h"
#include "outgame/deck/SortDefine.h"

namespace OutGame {

// The character list's comparers; the master-row keys read 0 without the row.
class CharacterComparers {
 public:
  using Record = Ostrel::Network::Models::EntityUserCharacter;
  // Static, like the other readers, because a template argument needs a plain function address.
  static int32_t MasterId(const Record& r) { return r.mst_character_id; }
  // Costs a master table lookup per call, so a sort should read it once per entry as
  // AssetListBuilder::Sort does.
  static int64_t Rarity(const Record& r);
  static int64_t Level(const Record& r) { return r.level; }
  static int64_t GrowLevel(const Record& r) { return r.grow_rank; }
  static int64_t Vitality(const Record& r) { return r.vitality; }
  static int64_t Attack(const Record& r) { return r.attack; }
  static int64_t Defence(const Record& r) { return r.defense; }
  // This and the readers below depend on the master row alone, so a character's level or equipment
  // does not change its place under these keys.
  static int64_t CriticalPower(const Record& r);
  static int64_t CriticalRate(const Record& r);
  static int64_t ResistFire(const Record& r);
  static int64_t ResistIce(const Record& r);
  static int64_t ResistThunder(const Record& r);
  static int64_t ResistGod(const Record& r);

  using IComparer = OutGame::IComparer<Record>;
  using IDComparer = OutGame::IDComparer<Record, &MasterId>;
  using ObtainedComparer = ObtainedKeyComparer<Record, &MasterId>;
  using RarityComparer = KeyComparer<Record, &MasterId, &Rarity>;
  using LevelComparer = KeyComparer<Record, &MasterId, &Level>;
  using GrowLevelComparer = KeyComparer<Record, &MasterId, &GrowLevel>;
  using VitalityComparer = KeyComparer<Record, &MasterId, &Vitality>;
  using AttackComparer = KeyComparer<Record, &MasterId, &Attack>;
  using DefenceComparer = KeyComparer<Record, &MasterId, &Defence>;
  using CritialPowerComparer = KeyComparer<Record, &MasterId, &CriticalPower>;
  using CritialRateComparer = KeyComparer<Record, &MasterId, &CriticalRate>;
  using ResistFireComparer = KeyComparer<Record, &MasterId, &ResistFire>;
  using ResistIceComparer = KeyComparer<Record, &MasterId, &ResistIce>;
  using ResistThunderComparer = KeyComparer<Record, &MasterId, &ResistThunder>;
  using ResistGodComparer = KeyComparer<Record, &MasterId, &ResistGod>;
  using GodComparer = KeyComparer<Record, &MasterId, &ResistGod>;
  using EnptyComparer = EmptyKeyComparer<Record>;

  // The empty comparer for a key the family does not serve.
  static std::unique_ptr<IComparer> SelectCharacterComparer(SortDefine::SortCategory category);
};

}  // namespace OutGame

#pragma once
// Forty owned assets over master rows that cover every rarity, attack type and element: eleven
// characters (the player's own, one without a fixed weapon, one without a master row), thirteen
// buddies and sixteen weapons, with ties on stats and master ids, and one asset without an
// obtained time in each kind.
#include <memory>
#include <string>

#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "net/player/UserPlayerAssets.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"

namespace deck_test {

using namespace coreassets_test;

class DeckTest : public CoreAssetsTest {
 protected:
  void SetUp() override {
    CoreAssetsTest::SetUp();
    // Beside the base rows: 54 rarity 1 without attack type, god; 55 rarity 5 penetration,
    // no element; 56 rarity 3 crush thunder.
    Group(54, 1, 0, 4, 1, 805);
    Group(55, 5, 2, 0, 1, 806);
    Group(56, 3, 3, 3, 1, 807);
    WeaponRow(540, 54, 1);
    WeaponRow(550, 55, 1);
    WeaponRow(560, 56, 1);
    WeaponRow(561, 56, 2);
    Character(14, 2, 2, 540, 914);
    Character(15, 2, 1, 550, 915);
    Character(16, 2, 5, 560, 916);
    Character(17, 2, 4, 0, 917);  // no fixed weapon
    Character(18, 2, 6, 561, 918);
    const int32_t buddyRarities[] = {1, 2, 4, 6, 5};
    for (int32_t i = 0; i < 5; ++i) Buddy(42 + i, buddyRarities[i]);
    Apply();
    // Master-row values the character keys read, with ties on 11/12 and 14/15.
    const int32_t crit[][6] = {{1, 5, 7, 3, 2, 1},   {10, 50, 30, 20, 10, 5}, {11, 40, 30, 25, 15, 6},
                               {12, 40, 20, 25, 15, 7}, {13, 60, 10, 5, 5, 8},   {14, 20, 60, 15, 25, 9},
                               {15, 20, 60, 35, 30, 10}, {16, 80, 5, 10, 20, 11}, {17, 30, 45, 30, 35, 12},
                               {18, 70, 25, 40, 40, 13}};
    for (const auto& c : crit) {
      for (auto& row : person->mst_characters) {
        if (row->id != c[0]) continue;
        row->critical_pow = c[1];
        row->critical_rate = c[2];
        row->resist_fire = c[3];
        row->resist_ice = c[4];
        row->resist_thunder = c[5] * 3 % 17;
        row->resist_god = c[5];
      }
    }
    Apply();

    const int32_t characterIds[] = {1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 99};
    for (int32_t i = 0; i < 11; ++i) {
      auto c = OwnCharacter(characterIds[i], 1 + (i * 7) % 9, 80, i % 4);
      Stats(*c, i, 11);
      if (characterIds[i] == 99) c->created_at.reset();
    }
    const int32_t buddyMasters[] = {40, 41, 42, 43, 44, 45, 46, 40, 41, 42, 43, 44, 98};
    for (int32_t i = 0; i < 13; ++i) {
      auto b = OwnBuddy("b" + Two(i), buddyMasters[i], 1 + (i * 5) % 8, 60);
      b->skill_level = 1 + (i * 3) % 7;
      Stats(*b, i, 13);
      if (i == 12) b->created_at.reset();
    }
    const int32_t weaponMasters[] = {500, 501, 510, 520, 530, 540, 550, 560, 561, 500, 510, 520, 540, 550, 560, 500};
    for (int32_t i = 0; i < 16; ++i) {
      auto w = OwnWeapon("w" + Two(i), weaponMasters[i], 1 + (i * 11) % 13, 70);
      w->grow_level = i % 5;
      Stats(*w, i, 16);
      if (i == 15) w->created_at.reset();
    }
    app::ServiceSlot<QoUI::IPlayerAssets>::Set(std::make_shared<Ostrel::Network::UserPlayerAssets>());
  }

  static std::string Two(int32_t i) { return (i < 10 ? "0" : "") + std::to_string(i); }

  // Stats spread over the bands with repeats: every third asset shares its attack with the
  // one before, and a day apart in obtained time, out of order.
  template <class Record>
  static void Stats(Record& r, int32_t i, int32_t count) {
    const int32_t step = i - (i % 3 == 2 ? 1 : 0);
    r.attack = 500 + (step * 1237) % 4000;
    r.vitality = 3000 + (i * 2311) % 9000;
    r.defense = 200 + (i * 617) % 2500;
    r.created_at = app::TimeManager::TryParseOrDefault("2030-01-01T00:00:00").AddSeconds(86400.0 * ((i * 7) % count));
  }
};

}  // namespace deck_test

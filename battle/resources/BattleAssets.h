#pragma once
// The battle-wide asset set; the resource cache fills it.
namespace Battle {

class BattleAssets {
 public:
  virtual ~BattleAssets() = default;
};

}  // namespace Battle

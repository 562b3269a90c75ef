#pragma once
// An optional service through which other parts pause and resume the battle clock and read
// its speed.
namespace Battle {

class IBattleSettings {
 public:
  virtual ~IBattleSettings() = default;
  virtual bool Pause() = 0;
  virtual bool Resume() = 0;
  virtual float battleSpeed() = 0;
  virtual void SetBattleSpeed(float value) = 0;
};

}  // namespace Battle

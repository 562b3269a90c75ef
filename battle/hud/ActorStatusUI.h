#pragma once
// The actor status panels as the HUD frame drives them: the simple panel of each actor and the
// detailed panel shared by one side. The panels' contents (gauges, icons, portraits) fill in
// through their own set-up.
#include "battle/actors/Actor.h"
#include "battle/hud/BattleUI.h"
#include "engine/ui/EventInterfaces.h"

namespace Battle::Hud {

using ActorUI = BattleUI<Actor*>;

class ActorStatusUI : public ActorUI {
 public:
  // True: the command display (the player chooses); false: the action display.
  virtual void DisplayBattleMode(bool isBattleMode) { battleMode_ = isBattleMode; }
  bool battleMode() const { return battleMode_; }

 private:
  bool battleMode_ = false;
};

class ActorDetailStatusUI : public ActorStatusUI {};
class CharacterDetailStatusUI : public ActorDetailStatusUI {};
class EnemyDetailStatusUI : public ActorDetailStatusUI {};

class ActorSimpleStatusUI : public ActorStatusUI, public engine::IPointerClickHandler {
 public:
  // The side's detailed panel, which a tap on this panel binds.
  engine::Ref<ActorDetailStatusUI> actorDetailStatusUI;

  void OnPointerClick(engine::PointerEventData&) override { OnClickEvent(); }

  static void DescribeFields(auto& f) { f.Field("actorDetailStatusUI", &ActorSimpleStatusUI::actorDetailStatusUI); }

 protected:
  virtual void OnClickEvent() = 0;
  virtual void OnDeadFinish() = 0;
};

class CharacterSimpleStatusUI : public ActorSimpleStatusUI {
 protected:
  // A tap selects the character.
  void OnClickEvent() override;
  void OnDeadFinish() override {}
};

class EnemySimpleStatusUI : public ActorSimpleStatusUI {
 protected:
  // A tap shows the enemy in the detailed panel.
  void OnClickEvent() override;
  void OnDeadFinish() override {}
};

}  // namespace Battle::Hud

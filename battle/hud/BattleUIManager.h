#pragma once
// The battle interface manager: the actors' status panels, the two detailed panels and the turn
// interface. The battle and round states create and drop the panels through it, and it
// switches the whole HUD between the command display and the action display.
#include <cstdint>
#include <functional>

#include "battle/hud/ActorStatusUI.h"
#include "battle/hud/ActorUIGroup.h"
#include "battle/hud/TurnBattleUI.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle::Hud {

class BattleUIManager : public foundation::SingletonBehaviour<BattleUIManager> {
 public:
  engine::Ref<ActorUIGroup> enemyStatusGroup;
  engine::Ref<ActorUIGroup> characterStatusGroup;
  engine::Ref<TurnBattleUI> turnUI;
  engine::Ref<CharacterDetailStatusUI> characterDetailStatusUI;
  engine::Ref<EnemyDetailStatusUI> enemyDetailStatusUI;
  engine::Ref<engine::Transform> mainCanvas;

  void CreateCharacterUI(Actor* character, int32_t index);
  void CreateEnemyUI(Actor* enemy, int32_t index);
  void ClearEnemyUI();
  void CreateTurnUI();
  // Selects the main attacker, then sets up the battle windows and the enemy cursor.
  void InitializeUI();
  void InitializeEnemyDetailUI();
  // The player's commands are final: the panels go and the turn runs.
  void StartTurn();
  void DisplayBattleMode(bool isBattleMode);
  void PanelAnimation(bool isShow);
  void VisibleBattleUI(bool enable);
  CharacterSimpleStatusUI* GetSelectedStatusUI(Actor* actor) const;
  // A help dialog by id; onClose once it has closed.
  void OpenDescriptionWindow(int32_t descriptionId, std::function<void()> onClose);

  const std::function<void()>& onPanelAnimationStart() const;
  void SetOnPanelAnimationStart(std::function<void()> action);
  const std::function<void()>& onPanelAnimationEnd() const;
  void SetOnPanelAnimationEnd(std::function<void()> action);
  // Every panel movement's start and end, for any number of listeners.
  engine::Event<>& panelAnimationStarted() { return panelAnimationStarted_; }
  engine::Event<>& panelAnimationEnded() { return panelAnimationEnded_; }
  static void RaisePanelAnimationOnInstance(bool started);

  // On the instance when there is one. A turn start without an interface still starts the turn.
  static void StartTurnOnInstance();
  static void DisplayBattleModeOnInstance(bool isBattleMode);
  static void VisibleBattleUIOnInstance(bool enable);

  static void DescribeFields(auto& f) {
    f.Field("enemyStatusGroup", &BattleUIManager::enemyStatusGroup);
    f.Field("characterStatusGroup", &BattleUIManager::characterStatusGroup);
    f.Field("turnUI", &BattleUIManager::turnUI);
    f.Field("characterDetailStatusUI", &BattleUIManager::characterDetailStatusUI);
    f.Field("enemyDetailStatusUI", &BattleUIManager::enemyDetailStatusUI);
    f.Field("mainCanvas", &BattleUIManager::mainCanvas);
  }

 protected:
  void Awake() override { Create(false, GetSceneObject()); }

 private:
  static engine::Routine OpenDescriptionWindowRoutine(engine::Ref<BattleUIManager> self, int32_t descriptionId,
                                                      std::function<void()> onClose);
  static void StartCurrentTurn();

  engine::Event<> panelAnimationStarted_;
  engine::Event<> panelAnimationEnded_;
};

}  // namespace Battle::Hud

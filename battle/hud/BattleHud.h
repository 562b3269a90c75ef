#pragma once
// The HUD's side of the battle's seams: the battle scene's presentation object forwards its
// interface and window calls here. Each call does nothing while the scene has no HUD.
#include <cstdint>
#include <functional>
#include <string>

namespace Battle {
class Actor;
}

namespace Battle::Hud {

class BattleHud {
 public:
  // --- panels -----------------------------------------------------------------------------
  // The character's status panel in its slot.
  static void SetUpCharacter(Actor& character, int32_t index);
  // After the last character: the windows, the enemy cursor and the turn interface.
  static void CreateInterface();
  static void CreateEnemyUI(Actor* enemy, int32_t index);
  static void InitializeEnemyDetailUI();
  static void ClearEnemyUI();
  // The last enemy has fallen: the action banner goes.
  static void CloseTurnActionPanel();
  // The turn interface's turn start: the panels go and the turn runs.
  static void StartTurn();
  static bool IsEnemyCursorEnabled();

  // --- windows ----------------------------------------------------------------------------
  static void SetConfirmSkipAll(bool skip);
  static void OpenContinuePrompt(int32_t currentCoins, int32_t coinsAfter, std::function<void()> onDecide,
                                 std::function<void()> onCancel);
  static void OpenRetirePrompt(bool failure, std::function<void()> onDecide, std::function<void()> onCancel);
  // Every open battle window goes without deciding or cancelling.
  static void CloseBattleWindows(bool immediately);
  // The back key: the topmost open battle window takes it as a tap outside; true when one did.
  static bool CloseBackdropWindow();
  // The retire confirmation closes through its cancel action.
  static void CloseRetireConfirmWindow();
  static void CloseOptionWindow();
  // A one-button message box on the lobby canvas.
  static void OpenMessage(const std::string& text);

  // --- back key ---------------------------------------------------------------------------
  // The battle's back key while the battle lives.
  static void SetBackKeyCallback(std::function<void()> callback);
  // Turns the back key off, unless another screen has taken it since.
  static void ReleaseBackKey();
};

}  // namespace Battle::Hud

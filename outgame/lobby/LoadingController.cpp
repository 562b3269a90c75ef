/*
 * Switches on the indicator that matches the requested type and the other off, then opens the
 * window; NONE leaves both off.
 */
#include "outgame/lobby/LoadingController.h"

namespace OutGame {

void LoadingController::SetEffect(LOADING_TYPE type) {
  if (_NowLoading) _NowLoading->SetActive(type == LOADING_TYPE::NOW_LOADING);
  if (_Loading) _Loading->SetActive(type == LOADING_TYPE::LOADING);
  Open();
}

ENGINE_REGISTER_TYPE(LoadingController);

}  // namespace OutGame

/*
 * Keeps a set of reason bits and shows one overlay panel while the set is not empty. Opening
 * merges bits in, closing takes them out, and touch blocking is worked out again whenever the
 * panel is shown or stays up.
 */
#include "outgame/lobby/LoadingObjectPool.h"

#include "app/ICommonCanvas.h"
#include "app/ServiceSlot.h"
#include "outgame/lobby/LobbyServices.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/UICollider.h"

namespace OutGame {

// The back key and the server client find the overlay even before the lobby manager exists.
void LoadingObjectPool::OnInitialize() { LobbyServices::Install(); }

bool LoadingObjectPool::OpenLoading(ShowStatus status) {
  if (!_loadPanel) {
    app::ICommonCanvas* common = app::ServiceSlot<app::ICommonCanvas>::Get();
    engine::SceneObject* canvas = common ? common->commonCanvasObject() : nullptr;
    _loadPanel = OutGameManager::InstantiateTemplate<LoadingController>(TEMPLATE_NAME, canvas);
  }
  // The bits are recorded even when the panel could not be made, so IsShow() still turns true and
  // a later call tries the template again.
  _showStatus = _showStatus | status;
  if (_showStatus == ShowStatus::NOT_SHOW) return false;
  if (!_loadPanel) return true;
  ApplyTouchBlocking();
  _loadPanel->SetEffect(LoadingController::LOADING_TYPE::NOW_LOADING);
  return true;
}

bool LoadingObjectPool::CloseLoading(ShowStatus status) {
  // With network and user set (1 | 4 = 5), closing network leaves 4: the overlay stays up but
  // stops catching touches.
  _showStatus = _showStatus & ~status;
  if (!_loadPanel) return false;
  if (_showStatus != ShowStatus::NOT_SHOW) {
    ApplyTouchBlocking();
    return false;
  }
  _loadPanel->EndLoading();
  return true;
}

void LoadingObjectPool::ApplyTouchBlocking() {
  if (auto* catcher = _loadPanel->GetComponent<BaseSystem::UI::UICollider>())
    catcher->SetEnabled(HasFlags(_showStatus, ShowStatus::SHOW_NETWORK));
}

ENGINE_REGISTER_TYPE(LoadingObjectPool);

}  // namespace OutGame

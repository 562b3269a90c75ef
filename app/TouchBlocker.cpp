/*
 * Counts touch blocks on a singleton component and mirrors the count into its canvas group's
 * raycast flag. The static calls check that the instance exists before they use it.
 */
#include "app/TouchBlocker.h"

#include "engine/SceneObject.h"

namespace app {

void TouchBlocker::Start() {
  selfCanvasGroup_ = GetComponent<engine::CanvasGroup>();
  // Brings the group in line with a count changed before Start, when the reference was still
  // empty.
  Apply();
}

void TouchBlocker::Apply() {
  if (engine::CanvasGroup* group = selfCanvasGroup_.Get()) group->SetBlocksRaycasts(_counter != 0);
}

void TouchBlocker::Change(int delta) {
  if (!IsExist()) return;
  TouchBlocker* blocker = Instance();
  blocker->_counter += delta;
  blocker->Apply();
}

void TouchBlocker::Disable() { Change(+1); }
void TouchBlocker::Enable() { Change(-1); }

bool TouchBlocker::IsEnable() { return !IsExist() || Instance()->_counter == 0; }

int TouchBlocker::Counter() { return IsExist() ? Instance()->_counter : 0; }

void TouchBlocker::CounterReset() {
  if (!IsExist()) return;
  TouchBlocker* blocker = Instance();
  blocker->_counter = 0;
  blocker->Apply();
}

ENGINE_REGISTER_TYPE(TouchBlocker);

}  // namespace app

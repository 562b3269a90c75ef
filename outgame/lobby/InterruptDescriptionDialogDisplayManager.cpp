/*
 * Decides which help descriptions are due and shows them one at a time. Show collects the due ids
 * from the master rows, then for each one waits on ShowForID and records it as read. ShowForID
 * puts up the dialog, keeps it in panel_ and sleeps until its close event, which
 * CloseCurrentDialog and OnFinalize can also bring about. Read marks live in RecordBanker; without
 * one nothing counts as read.
 */
#include "outgame/lobby/InterruptDescriptionDialogDisplayManager.h"

#include <memory>
#include <vector>

#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "data/master/MasterData.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"

namespace OutGame {

using data::record::RecordBanker;

namespace {

// The start is included and the end is not: a row ending at 12:00 is in its period at 11:59 and no
// longer at 12:00.
bool InPeriod(const Master::mst_interrupt_description& row) {
  const platform::DateTime now = app::TimeManager::Now();
  // An empty end is no limit.
  if (!row.begin_at.empty() && now < app::TimeManager::TryParseOrDefault(row.begin_at)) return false;
  if (!row.end_at.empty() && !(now < app::TimeManager::TryParseOrDefault(row.end_at))) return false;
  return true;
}

bool Read(int32_t id) {
  if (!RecordBanker::IsExist()) return false;
  const auto* read = RecordBanker::Instance()->interruptDescriptionReadRecord();
  return read && read->Contains(id);
}

void MarkRead(int32_t id) {
  // An id already recorded is skipped, which also spares the save.
  if (!RecordBanker::IsExist() || Read(id)) return;
  RecordBanker* banker = RecordBanker::Instance();
  if (auto* read = banker->interruptDescriptionReadRecord()) {
    read->AddReadInterruptDescription(id);
    banker->Save(read);
  }
}

}  // namespace

void InterruptDescriptionDialogDisplayManager::OnInitialize() {
  // A manager installed beforehand (a tool's or a test's) keeps the slot.
  if (!app::ServiceSlot<app::IHelpDialogManager>::Get()) app::ServiceSlot<app::IHelpDialogManager>::Set(this, this);
}

void InterruptDescriptionDialogDisplayManager::OnFinalize() {
  // Clears the slot only when it still holds this manager; one installed by others stays.
  if (app::ServiceSlot<app::IHelpDialogManager>::Get() == this) app::ServiceSlot<app::IHelpDialogManager>::Clear();
  // The dialog may sit under the overlay canvas, so it need not go away with this object.
  if (panel_) panel_->Close();
}

void InterruptDescriptionDialogDisplayManager::CloseCurrentDialog() {
  if (InterruptDescriptionDialog* current = panel_.Get()) current->Close();
  panel_.Reset();
}

bool InterruptDescriptionDialogDisplayManager::IsDue(int32_t displayId, int32_t id, int32_t detailId) {
  const auto lists = Master::MasterData::InterruptDescriptions();
  if (!lists) return false;
  for (const auto& row : lists->Get(displayId)) {
    // The first row with the id settles the answer.
    if (!row || row->id != id) continue;
    if (!InPeriod(*row) || Read(row->id)) return false;
    const bool done = Ostrel::Network::User::isTutorialDone();
    if (row->display_type == kAfterTutorial) return done;
    // A detail_id of 0 fits every detailId; a row with detail_id 3 is due only when 3 is asked
    // for. Other kinds, loading tips among them, are never due here.
    if (row->display_type == kDuringTutorial) return !done && (row->detail_id == 0 || row->detail_id == detailId);
    return false;
  }
  return false;
}

engine::Routine InterruptDescriptionDialogDisplayManager::Show(int displayId, int detailId) {
  // The list is taken first: reading one marks it, and the rest stay due.
  std::vector<int32_t> due;
  if (const auto lists = Master::MasterData::InterruptDescriptions())
    for (const auto& row : lists->Get(displayId))
      if (row && IsDue(displayId, row->id, detailId)) due.push_back(row->id);
  engine::Ref<InterruptDescriptionDialogDisplayManager> self(this);
  for (int32_t id : due) {
    if (!self) co_return;
    co_await self->ShowForID(id);
    // Marked however the dialog closed, being replaced by another one included, and also when this
    // manager has gone meanwhile.
    MarkRead(id);
  }
}

engine::Routine InterruptDescriptionDialogDisplayManager::ShowForID(int id) {
  engine::Transform* parent = OutGameManager::overlayCanvas();
  if (!parent) parent = GetSceneObject()->GetTransform();
  // One help dialog at a time: a new one takes the place of the one on screen.
  CloseCurrentDialog();
  InterruptDescriptionDialog* dialog = InterruptDescriptionDialog::Create(id, parent);
  panel_ = dialog;
  tips_ = true;
  auto closed = std::make_shared<bool>(false);
  dialog->onClose().Add([closed](int32_t) { *closed = true; });
  engine::Ref<InterruptDescriptionDialogDisplayManager> self(this);
  // The wait ends on the manager's destruction too. The flag is shared because both the dialog's
  // event and this routine hold it.
  co_await engine::WaitUntil{[self, closed] { return !self || *closed; }};
  // A newer dialog may already be in panel_; clearing it then would lose track of the one on
  // screen.
  if (self && self->panel_.Get() == dialog) self->panel_.Reset();
}

engine::Routine InterruptDescriptionDialogDisplayManager::ShowLoadTips(int /*type*/) {
  // No tips pages are shown; asking for them ends the back key's hold on help dialogs.
  tips_ = false;
  co_return;
}

ENGINE_REGISTER_TYPE(InterruptDescriptionDialogDisplayManager);

}  // namespace OutGame

/*
 * Runs the dialogs of a first start: agreeing to the terms, choosing between a new game and an
 * account transfer, and picking a graphics quality. Each choice is stored before Close is called,
 * in a record of the RecordBanker, in the dialog itself or in both, because the title reads it in
 * the callback that runs when the closing animation is done. The dialogs don't open one another;
 * the title decides what follows.
 */
#include "outgame/title/FirstStartDialogs.h"

#include <algorithm>

#include "app/GameDefine.h"
#include "app/text/ID2Text.h"
#include "data/records/RecordBanker.h"
#include "engine/SystemInfo.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventMethods.h"
#include "outgame/lobby/CommonWebViewPanel.h"

namespace OutGame {
namespace {

using data::record::OptionItemRecord;
using data::record::RecordBanker;
using GameDefine::GAMEDEFINE;
using QoTextExtentions::ID2Text;

}  // namespace

void ToSDialogue::OnClickToS() {
  CommonWebViewPanel::Create(ID2Text::ToText("c_terms_of_service"), GAMEDEFINE::URL_TERMS_OF_SERVICE, false);
}

void ToSDialogue::OnClickPP() {
  CommonWebViewPanel::Create(ID2Text::ToText("e_privacypolicy"), GAMEDEFINE::URL_PRIVACY_POLICY, false);
}

void ToSDialogue::OnClickAgree() {
  // With no banker or no user record nothing is stored, yet the dialog still closes; the title
  // then finds the terms not agreed to and shows its reminder.
  if (RecordBanker::IsExist())
    if (data::record::UserRecord* record = RecordBanker::Instance()->userRecord()) {
      record->SetIsAgreedToS(true);
      RecordBanker::Instance()->Save(record);
    }
  Close();
}

// True only for the first choice. The caller sets its flag after this returns, and that flag is
// what turns the next call away.
bool StartDialogue::Choose() {
  // A second tap during the close animation must not record the other choice.
  if (_isNewGame || _isMigration) return false;
  SetButtonActive(false);
  return true;
}

void StartDialogue::OnClickNewGame() {
  if (!Choose()) return;
  _isNewGame = true;
  Close();
}

void StartDialogue::OnClickContinue() {
  if (!Choose()) return;
  _isMigration = true;
  Close();
}

void StartDialogue::SetButtonActive(bool isActive) {
  for (const auto& button : _buttons)
    if (button) button->SetInteractable(isActive);
}

void StartGraphicDialog::OnClickButton(std::int32_t select) {
  SetOption(select);
  Close();
}

void StartGraphicDialog::SetOption(std::int32_t select) {
  _select = select;
  // _INIT means no choice was made, so the saved options stay untouched.
  if (select == static_cast<std::int32_t>(Graphic::_INIT)) return;
  if (!RecordBanker::IsExist() || !RecordBanker::Instance()->optionRecord()) return;
  data::record::OptionRecord* record = RecordBanker::Instance()->optionRecord();
  // Every value other than HIGH counts as low here: 2 gives Low resolution, Simple shadows and no
  // screen effect.
  const bool high = select == static_cast<std::int32_t>(Graphic::HIGH);
  auto& data = record->Data();
  data.SetResolutionFlag(high ? data::record::ResolutionRecord::high : data::record::ResolutionRecord::Low);
  data.SetShadowMode(high ? data::record::ShadowMode::Detail : data::record::ShadowMode::Simple);
  data.SetOptionItemFlag(OptionItemRecord::ScreenEffect, high);
  // Must follow the ScreenEffect line above, which would switch the effect back on, and precede
  // Save. HIGH on a listed model thus keeps high resolution and Detail shadows but loses the
  // effect.
  CheckDeviceName(engine::SystemInfo::DeviceModel());
  RecordBanker::Instance()->Save(record);
}

void StartGraphicDialog::CheckDeviceName(const std::string& name) {
  if (!_NAME_LIST) return;
  const auto& names = _NAME_LIST->list;
  // The whole model string has to match an entry exactly, upper and lower case included.
  if (std::find(names.begin(), names.end(), name) == names.end()) return;
  if (RecordBanker::IsExist())
    if (data::record::OptionRecord* record = RecordBanker::Instance()->optionRecord())
      record->Data().SetOptionItemFlag(OptionItemRecord::ScreenEffect, false);
}

ENGINE_REGISTER_TYPE(ToSDialogue);
ENGINE_REGISTER_EVENT_METHOD(ToSDialogue, OnClickToS);
ENGINE_REGISTER_EVENT_METHOD(ToSDialogue, OnClickPP);
ENGINE_REGISTER_EVENT_METHOD(ToSDialogue, OnClickAgree);
ENGINE_REGISTER_TYPE(StartDialogue);
ENGINE_REGISTER_EVENT_METHOD(StartDialogue, OnClickNewGame);
ENGINE_REGISTER_EVENT_METHOD(StartDialogue, OnClickContinue);
ENGINE_REGISTER_TYPE(LowSpecDeviceNameList);
ENGINE_REGISTER_TYPE(StartGraphicDialog);
ENGINE_REGISTER_EVENT_METHOD(StartGraphicDialog, OnClickButton);

}  // namespace OutGame

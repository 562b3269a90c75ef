/*
 * Runs one edit of a player-entered text from the tap to its acceptance. The tap opens the touch
 * keyboard, a change of the text strips emoji, and the end of editing blocks touches, cuts the
 * text, refuses a blank one and starts the server check that fits the type. A refusal clears the
 * field and opens the keyboard again, so the next end of editing goes through the same steps. This
 * code lifts the touch block only once a text is accepted.
 */
#include "outgame/lobby/CommonInputFieldButton.h"

#include "app/TouchBlocker.h"
#include "app/sound/SoundUtility.h"
#include "app/text/Emoji.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "net/gameserver/api/Decks.h"
#include "net/gameserver/api/Users.h"
#include "net/services/NetServices.h"
#include "platform/devices/TouchKeyboard.h"
#include "platform/text/TextOps.h"
#include "platform/text/Unicode.h"
#include "ui/CommonDialogue.h"

namespace OutGame {

namespace {

using QoTextExtentions::ID2Text;
using Utility::CommonDialogue;
namespace Api = Ostrel::Network::Api;

// Whether the reply's message says the text holds a forbidden word.
template <class Call>
bool NgWord(const Call& call) {
  const auto& reply = call.GetResponseData();
  // Callers evaluate this even for a failed call, so a missing reply or message counts as no
  // forbidden word.
  return reply && reply->message && reply->message->ng_word_flg;
}

}  // namespace

bool CommonInputFieldButton::IsNullOrEmptyOrSpaceCheck(const std::optional<std::string>& text) {
  return !text || platform::text::Trim(*text).empty();
}

void CommonInputFieldButton::Awake() {
  engine::InputField* field = GetSceneObject()->GetComponentInChildren<engine::InputField>(true);
  if (!field) return;
  // The listeners hold engine references and test them on each call, since either object may be
  // gone by the time an event fires.
  engine::Ref<CommonInputFieldButton> self(this);
  engine::Ref<engine::InputField> target(field);
  field->onEndEdit().AddListener([self, target](const std::string&) {
    if (self && target) self->OnEndEdit(target.Get());
  });
  field->onValueChanged().AddListener([self, target](const std::string&) {
    if (self && target) self->OnEmojiRemove(target.Get());
  });
  if (auto* button = GetSceneObject()->GetComponent<engine::Button>())
    button->onClick().AddListener([self, target] {
      if (self && target) self->OnClickTextEdit(target.Get());
    });
}

engine::InputField* CommonInputFieldButton::FindField() const {
  if (engine::InputField* field = _inputField.Get()) return field;
  return GetSceneObject()->GetComponentInChildren<engine::InputField>(true);
}

void CommonInputFieldButton::OnClickTextEdit(engine::InputField* field) {
  if (!field) return;
  _inputField = field;
  // Taken over once, because the next step sets the field's own limit to 0. With a field limit of
  // 10, the first tap stores 10 and later taps keep it instead of reading back 0.
  if (_characterLimit == 0) _characterLimit = field->CharacterLimit();
  // No limit while typing: the cut comes when editing ends.
  field->SetCharacterLimit(0);
  Sound::SoundUtility::PlaySystemSE(SE_EDIT, Sound::PlayerID::SE2, true);
  OpenKeyboard(field);
}

void CommonInputFieldButton::OpenKeyboard(engine::InputField* field) {
  field->ActivateInputField();
  // The keyboard reports back later, so its callbacks hold a reference to the field and do nothing
  // once the field is gone.
  engine::Ref<engine::InputField> target(field);
  platform::devices::TouchKeyboard::Open(
      field->GetText(), platform::devices::TouchKeyboard::Layout::Default,
      {[target](const std::string& typed) {
         if (target) target->SetText(typed);
       },
       [target](bool submitted) {
         if (target) target->DeactivateInputField(!submitted);
       }});
}

void CommonInputFieldButton::OnEmojiRemove(engine::InputField* field) {
  if (!field) return;
  std::optional<std::string> kept = app::Emoji::Remove(field->GetText());
  field->SetText(kept.value_or(std::string()));
}

void CommonInputFieldButton::RemoveText(engine::InputField* field) {
  // A limit of 0 is no limit: cutting to nothing would refuse every text, and the refusal
  // loop would hold the player and the touch block for good.
  if (!field || _characterLimit <= 0) return;
  const std::string& text = field->GetText();
  const std::string_view kept = platform::text::CutToUtf16Length(text, static_cast<std::size_t>(_characterLimit));
  // The kept part is a view into the text, so it is copied into a string of its own before the
  // field changes. With a limit of 5, "abcdefg" becomes "abcde"; a text within the limit is not
  // set again.
  if (kept.size() != text.size()) field->SetText(std::string(kept));
}

void CommonInputFieldButton::OnEndEdit(engine::InputField* field) {
  if (!field) return;
  // On a retry the block is still on from the first pass, so it is not taken a second time.
  if (app::TouchBlocker::IsEnable()) app::TouchBlocker::Disable();
  RemoveText(field);
  // Read after the cut, so the checks see what the field now holds. With a limit of 3, three
  // spaces followed by "abc" are cut to the spaces alone and refused as blank.
  const std::string text = field->GetText();
  if (IsNullOrEmptyOrSpaceCheck(text)) {
    InputErrorDialogueCreate();
    return;
  }
  // The checks are static routines that take this reference and the text by value, so neither
  // dangles while they wait for the server.
  engine::Ref<CommonInputFieldButton> self(this);
  switch (_type) {
    case INPUT_TYPE::USER_NAME: StartRoutine(CheckName(self, text)); break;
    case INPUT_TYPE::USER_COMMENT: StartRoutine(CheckComment(self, text)); break;
    case INPUT_TYPE::DECK_NAME: StartRoutine(CheckDeckName(self, text)); break;
    // With no server check to wait for, the text is accepted here and the block lifted at once.
    case INPUT_TYPE::_NO_END_CHECK: app::TouchBlocker::Enable(); break;
  }
}

engine::Routine CommonInputFieldButton::CheckName(engine::Ref<CommonInputFieldButton> self, std::string text) {
  Api::Users::CheckName call(Api::Users::CheckName::Request{std::move(text)});
  co_await call;
  // A failed name check has had the framework's own retry or title dialog already.
  if (self) self->CheckEnded(!call.IsSuccess(), NgWord(call), false);
}

engine::Routine CommonInputFieldButton::CheckComment(engine::Ref<CommonInputFieldButton> self, std::string text) {
  Api::Users::CheckComment call(Api::Users::CheckComment::Request{std::move(text)});
  co_await call;
  if (self) self->CheckEnded(!call.IsSuccess(), NgWord(call), true);
}

engine::Routine CommonInputFieldButton::CheckDeckName(engine::Ref<CommonInputFieldButton> self, std::string text) {
  Api::Decks::CheckName call(Api::Decks::CheckName::Request{std::move(text)});
  co_await call;
  if (self) self->CheckEnded(!call.IsSuccess(), NgWord(call), true);
}

void CommonInputFieldButton::CheckEnded(bool callFailed, bool ngWord, bool failureShowsDialog) {
  // Failure is tested first, since without a good reply the forbidden-word flag tells nothing. The
  // block stays on here and after a forbidden word.
  if (callFailed) {
    if (failureShowsDialog) InputFieldErrorDialogueCreate(INPUT_ERROR_DIALOG);
    return;
  }
  if (ngWord) {
    InputErrorDialogueCreate();
    return;
  }
  app::TouchBlocker::Enable();
}

void CommonInputFieldButton::InputErrorDialogueCreate() {
  CommonDialogue* dialog =
      CommonDialogue::Create(CommonDialogue::Type::Close, ID2Text::ToText(INPUT_ERROR), [](int) {}, CommonDialogue::SE_TYPE::ERROR);
  if (!dialog) return;
  engine::Ref<CommonInputFieldButton> self(this);
  // The callback also reports the end of the opening animation; the retry starts only when the
  // closing one is done.
  dialog->SetOnAnimationDone([self](bool closing) {
    if (closing && self) self->CloseErrorDialog();
  });
}

void CommonInputFieldButton::CloseErrorDialog() {
  engine::InputField* field = FindField();
  if (!field) {
    InputFieldErrorDialogueCreate(INPUT_ERROR_DIALOG);
    return;
  }
  // The retry skips the tap handler, so the stored limit stays as it is and the edit sound is not
  // played again.
  field->SetText(std::string());
  OpenKeyboard(field);
}

void CommonInputFieldButton::InputFieldErrorDialogueCreate(const std::string& label) {
  CommonDialogue::Create(
      CommonDialogue::Type::Close, ID2Text::ToText(label),
      [](int) {
        if (auto* lobby = Ostrel::Network::Services::NetServices::LobbyManager()) lobby->ReturnToTitle();
      },
      CommonDialogue::SE_TYPE::ERROR);
}

ENGINE_REGISTER_TYPE(CommonInputFieldButton);

}  // namespace OutGame

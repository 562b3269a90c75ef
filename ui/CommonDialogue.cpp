/*
 * Runs a pop-up dialog from its creation to its answer. Create clones the template onto the
 * overlay canvas and Construct fills in texts, buttons and sound. OnStart opens it a frame later,
 * Process plays the scale curves, and Wait closes a timed dialog. An answer arrives through
 * OnPress, or through OnClose when an OK or YesNo dialog closes unanswered. Both use `_callback`,
 * which OnPress empties so that the answer is given once.
 */
#include "ui/CommonDialogue.h"

#include <algorithm>

#include "app/EscapeButtonObserver.h"
#include "app/ILobbyServices.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "ui/CommonDialogueCloseButton.h"
#include "ui/MappedText.h"

namespace Utility {

using BaseSystem::EngineExtensions::ExAnimationCurve;

namespace {
// Positions in `_BUTTON_TEMPLATES`, used when there is a single button.
constexpr int kTemplateRed = 0;
constexpr int kTemplateNormal = 1;
}  // namespace

const std::map<CommonDialogue::SE_TYPE, std::string>& CommonDialogue::SE_CLIP() {
  static const std::map<SE_TYPE, std::string> clips{
      {SE_TYPE::NORMAL, "SE_SYS_WINDOW2"},
      {SE_TYPE::ERROR, "SE_SYS_RUNE_ERROR"},
      {SE_TYPE::CHASH, "SE_SYS_CASH"},
      {SE_TYPE::REWARD, "SE_SYS_SM_REWARD_GET"},
  };
  return clips;
}

CommonDialogue* CommonDialogue::Create(Type type, const std::string& text, Callback callback, SE_TYPE se_type,
                                       std::any arg) {
  // The single text becomes the title; the empty message makes Construct hide the message text.
  return Create(type, text, std::string(), std::move(callback), se_type, std::move(arg));
}

// Returns null when the lobby, the template or its component is missing; the callback is then
// dropped without being called.
CommonDialogue* CommonDialogue::Create(Type type, const std::string& text_title, const std::string& text_message,
                                       Callback callback, SE_TYPE se_type, std::any arg) {
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  if (!lobby) return nullptr;
  engine::SceneObject* made = lobby->InstantiateTemplate(TEMPLATE_NAME, lobby->OverlayCanvas());
  auto* dialog = made ? made->GetComponent<CommonDialogue>() : nullptr;
  if (!dialog) return nullptr;
  dialog->Construct(type, text_title, text_message, std::move(callback), se_type, arg);
  return dialog;
}

void CommonDialogue::Construct(Type type, const std::string& text_title, const std::string& text_message,
                               Callback callback, SE_TYPE se_type, const std::any& arg) {
  if (_TEXT_TITLE) _TEXT_TITLE->SetText(text_title);
  if (text_message.empty()) {
    if (_TEXT_MESSAGE) {
      _TEXT_MESSAGE->SetText(std::string());
      _TEXT_MESSAGE->GetSceneObject()->SetActive(false);
    }
    // Moves the padding from bottom to top, leaving the sum unchanged.
    _paddingTop += kNoMessagePadding;
    _paddingBottom -= kNoMessagePadding;
  } else if (_TEXT_MESSAGE) {
    _TEXT_MESSAGE->SetText(text_message);
    _TEXT_MESSAGE->GetSceneObject()->SetActive(true);
  }
  _callback = std::move(callback);
  _type = type;

  switch (type) {
    case Type::OK: CreateButtons({"c_ok"}); break;
    case Type::YesNo: CreateButtons({"c_no", "c_yes"}); break;
    case Type::SomeButtons:
      // The cast matches this exact vector type only; another argument yields a dialog without
      // buttons.
      if (const auto* labels = std::any_cast<std::vector<std::string>>(&arg)) CreateButtons(*labels);
      else CreateButtons({});
      break;
    case Type::ZeroButton:
      // The argument must be a float: 3.0f sets a lifetime, while 3.0 is a double and matches
      // neither branch.
      if (const float* seconds = std::any_cast<float>(&arg)) {
        _lifetime = *seconds;
        _paddingBottom = _paddingTop;
        ShowCloseButton(true);
      } else if (!arg.has_value()) {
        // Zero means no countdown, as Wait then returns at once.
        _lifetime = 0;
        ShowCloseButton(false);
      }
      break;
    case Type::Close: CreateButtons({"c_close"}, true); break;
    default: break;
  }

  GetSceneObject()->SetName(text_title);

  // A type without an entry opens silently.
  const auto clip = SE_CLIP().find(se_type);
  if (clip != SE_CLIP().end())
    if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get()) sound->PlaySystemSE(clip->second);
  if (se_type == SE_TYPE::ERROR) TakeOverEscapeButton();
}

void CommonDialogue::ShowCloseButton(bool show) {
  if (_CLOSE_BUTTON) _CLOSE_BUTTON->GetSceneObject()->SetActive(show);
}

void CommonDialogue::CreateButtons(const std::vector<std::string>& buttonTexts, bool colorRed) {
  ShowCloseButton(false);
  if (buttonTexts.empty() || _BUTTON_TEMPLATES.empty() || !_BUTTON_ROOT) return;
  const int n = static_cast<int>(buttonTexts.size());
  const int last = static_cast<int>(_BUTTON_TEMPLATES.size()) - 1;
  for (int i = 0; i < n; ++i) {
    // More labels than templates take the last template instead of reading past the list.
    const int wanted = (n == 1 && !colorRed) ? kTemplateNormal : (n == 1 ? kTemplateRed : i);
    const engine::SceneObject* original = _BUTTON_TEMPLATES[static_cast<size_t>(std::min(wanted, last))].Get();
    if (!original) continue;
    engine::SceneObject* button = engine::Instantiate(original, _BUTTON_ROOT->GetSceneObject()->GetTransform(), false);
    // The label is expected on the button's first child; without a child the button keeps the
    // template's look.
    engine::Transform* labelHolder = button->GetTransform()->ChildCount() > 0 ? button->GetTransform()->GetChild(0) : nullptr;
    if (!labelHolder) continue;
    if (auto* label = labelHolder->GetSceneObject()->GetComponent<BaseSystem::UI::MappedText>())
      label->SetTextByKey(buttonTexts[static_cast<size_t>(i)]);
  }
  _BUTTON_ROOT->GetSceneObject()->SetActive(true);
}

void CommonDialogue::SetMessegeFontSize(int fontSize) {
  if (_TEXT_MESSAGE) _TEXT_MESSAGE->SetFontSize(fontSize);
}

// --- answers ----------------------------------------------------------------------------------

void CommonDialogue::OnPress(int buttonIndex) {
  _result = buttonIndex;
  if (_callback) {
    // Emptied before the call so that OnClose cannot answer again, even if the callback closes the
    // dialog itself.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    // The callback may destroy this dialog, so the reference is checked before any member is
    // touched again.
    engine::Ref<CommonDialogue> self(this);
    callback(buttonIndex);
    if (!self) return;
  }
  Close();
}

// Escape gives answer 0, the same as closing unanswered.
void CommonDialogue::SetEscapeButton() { OnPress(0); }

void CommonDialogue::TakeOverEscapeButton() {
  if (_holdsEscape) return;
  _previousEscape = app::EscapeButtonObserver::Callback();
  // The key reaches this dialog only while it is alive; a destroyed one is skipped.
  app::EscapeButtonObserver::SetCallback([self = engine::Ref<CommonDialogue>(this)] {
    if (self) self->SetEscapeButton();
  });
  // Read after setting the callback, so that it identifies this dialog's own entry.
  _escapeVersion = app::EscapeButtonObserver::CallbackVersion();
  _holdsEscape = true;
}

// Runs from both OnClose and OnDestroy; the flag makes the second call do nothing.
void CommonDialogue::RestoreEscapeButton() {
  if (!_holdsEscape) return;
  _holdsEscape = false;
  // Someone who set the key after this dialog keeps it.
  if (app::EscapeButtonObserver::IsExist() && app::EscapeButtonObserver::CallbackVersion() == _escapeVersion)
    app::EscapeButtonObserver::SetCallback(std::move(_previousEscape));
  _previousEscape = nullptr;
}

void CommonDialogue::OnClose() {
  // Closing an OK or YesNo dialog without a press counts as answer 0; the other types close
  // without one.
  if ((_type == Type::OK || _type == Type::YesNo) && _callback) {
    Callback callback = _callback;
    callback(0);
  }
  RestoreEscapeButton();
  QoWindow::OnClose();
}

// Gives the key back when the dialog is destroyed without being closed.
void CommonDialogue::OnDestroy() { RestoreEscapeButton(); }

// --- animation --------------------------------------------------------------------------------

bool CommonDialogue::HasCurves() const { return _SCALE_X.Length() > 0 && _SCALE_Y.Length() > 0; }

// Without both curves the dialog stands at full size and the animation time is 0, so Process ends
// on its first call.
void CommonDialogue::InitializeUI() {
  if (HasCurves()) {
    if (_rt) _rt->SetLocalScale(engine::Vector3(0, 0, 0));
    _xTime = ExAnimationCurve::GetEndTime(_SCALE_X);
    _yTime = ExAnimationCurve::GetEndTime(_SCALE_Y);
  } else {
    if (_rt) _rt->SetLocalScale(engine::Vector3(1, 1, 1));
    _xTime = 0;
    _yTime = 0;
  }
}

engine::Routine CommonDialogue::OnStart() {
  _rt = GetComponent<engine::RectTransform>();
  if (_rt) _rt->SetLocalScale(engine::Vector3(0, 0, 0));
  InitializeUI();
  return OpenNextFrame(engine::Ref<CommonDialogue>(this));
}

// Holds a reference across the wait, since the dialog may be destroyed in that frame.
engine::Routine CommonDialogue::OpenNextFrame(engine::Ref<CommonDialogue> self) {
  co_await engine::WaitForNextFrame{};
  if (self) self->Open();
}

float CommonDialogue::animationTime() const { return std::max(_xTime, _yTime); }

// Returns true while the animation still runs.
bool CommonDialogue::Process() {
  const float t = _time;
  const float T = animationTime();
  if (HasCurves() && _rt) {
    // Closing plays the curves backwards: with T 0.3 and t 0.1 it samples 0.2.
    const float u = isClose() ? T - t : t;
    _rt->SetLocalScale(engine::Vector3(_SCALE_X.Evaluate(u), _SCALE_Y.Evaluate(u), 1));
  }
  if (t < T) {
    _time += engine::Time::DeltaTime();
    return true;
  }
  // The countdown starts after the opening animation, so that time does not count against the
  // lifetime.
  if (_type == Type::ZeroButton && isOpen()) StartRoutine(Wait(engine::Ref<CommonDialogue>(this)));
  return false;
}

engine::Routine CommonDialogue::Wait(engine::Ref<CommonDialogue> self) {
  if (self->_lifetime == 0) co_return;
  while (true) {
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
    // A lifetime of 1 with frames of 0.25 seconds closes on the fourth frame.
    self->_lifetime -= engine::Time::DeltaTime();
    if (self->_lifetime <= 0) {
      self->Close();
      co_return;
    }
  }
}

ENGINE_REGISTER_TYPE(CommonDialogue);

}  // namespace Utility

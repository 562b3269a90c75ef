/*
 * Runs the tutorial dialogs as a small state machine and then creates the player's account.
 * MoveState shows the dialog whose index equals the state and gives it a callback; the dialog
 * stores its input, closes its panel and calls back with the parameters and the next state. The
 * end state starts Finish, which creates the account, puts name and gender into the script, loads
 * the audio this brings in and lets the script go on. The parameters travel by value from dialog
 * to dialog, so a step back keeps what was entered.
 */
#include "outgame/scenario/ScenarioTutorialWindow.h"

#include <utility>

#include "app/AdvertisingID.h"
#include "app/EscapeButtonObserver.h"
#include "data/records/RecordBanker.h"
#include "engine/ui/EventMethods.h"
#include "net/gameserver/TutorialSeed.h"
#include "net/gameserver/UserLogin.h"
#include "net/gameserver/api/Users.h"
#include "outgame/scenario/ScenarioAudio.h"
#include "outgame/scenario/ScenarioScriptManager.h"
#include "outgame/scenario/ScenarioScriptText.h"
#include "ui/MappedText.h"

namespace OutGame {
namespace {

ScenarioScriptManager* Manager() {
  return ScenarioScriptManager::IsExist() ? ScenarioScriptManager::Instance() : nullptr;
}

// Finish uses this as its test of success, because CreateAccount reports no result.
bool HasAccount() {
  if (!data::record::RecordBanker::IsExist()) return false;
  const auto* record = data::record::RecordBanker::Instance()->userRecord();
  return record && record->userId() && !record->userId()->empty();
}

// Without a mapper, or for a key it does not know, the key itself is the text.
std::string Localised(const std::string& key) {
  BaseSystem::UI::ITextMapper* mapper = BaseSystem::UI::MappedText::engine();
  if (!mapper || key.empty() || !mapper->IsExist(key)) return key;
  return mapper->GetStringByKey(key);
}

// A gender not yet chosen is -1 and gives no sprite, as does one past the list's end.
engine::Sprite* SpriteOf(const std::vector<engine::Ref<engine::Sprite>>& sprites, int32_t gender) {
  if (gender < 0 || static_cast<size_t>(gender) >= sprites.size()) return nullptr;
  return sprites[static_cast<size_t>(gender)].Get();
}

std::vector<engine::Ref<engine::Sprite>> Refs(const std::vector<engine::Sprite*>& sprites) {
  return {sprites.begin(), sprites.end()};
}

}  // namespace

// --- the window --------------------------------------------------------------------------------

void ScenarioTutorialWindow::SetWindowObjects(std::vector<engine::SceneObject*> objects) {
  _WINDOW_OBJECTS.assign(objects.begin(), objects.end());
}

void ScenarioTutorialWindow::Open(const std::optional<std::vector<std::string>>&) {
  if (_WINDOW_OBJECTS.empty()) {
    engine::Transform* own = GetSceneObject()->GetTransform();
    // Child order becomes state order. A child without a dialog takes no index: background,
    // gender, name, confirmation still yield 0, 1 and 2. The break keeps a child from being listed
    // twice.
    for (int i = 0; i < own->ChildCount(); ++i) {
      engine::SceneObject* child = own->GetChild(i)->GetSceneObject();
      for (engine::Component* component : child->GetComponents<engine::Component>())
        if (dynamic_cast<ITutorialWindow*>(component)) {
          _WINDOW_OBJECTS.emplace_back(child);
          break;
        }
    }
  }
  _inputParams = TutorialInputParams{};
  if (ScenarioScriptManager* manager = Manager()) manager->SetLogButtonActive(false);
  MoveState(_inputParams);
}

void ScenarioTutorialWindow::MoveState(TutorialInputParams param) {
  _inputParams = std::move(param);
  // The parameters are stored before this test, because CreateAccount reads the name and gender
  // from them.
  if (_inputParams.state == State::_End) {
    Close();
    return;
  }
  const auto index = static_cast<size_t>(_inputParams.state);
  if (index >= _WINDOW_OBJECTS.size() || !_WINDOW_OBJECTS[index]) return;
  engine::SceneObject* window = _WINDOW_OBJECTS[index].Get();
  // The dialog that closed leaves the screen; its buttons must not take the next touches.
  for (const auto& other : _WINDOW_OBJECTS)
    if (other && other.Get() != window) other->SetActive(false);
  window->SetActive(true);
  for (engine::Component* component : window->GetComponents<engine::Component>()) {
    if (auto* dialog = dynamic_cast<ITutorialWindow*>(component)) {
      engine::Ref<ScenarioTutorialWindow> self(this);
      dialog->Open(_inputParams, [self](TutorialInputParams next) {
        if (self) self->MoveState(std::move(next));
      });
      return;
    }
  }
}

void ScenarioTutorialWindow::Close() {
  // The handle is the guard: while it is set, a further Close starts no second account request.
  if (_finishing) return;
  _finishing = StartRoutine(Finish());
}

engine::Routine ScenarioTutorialWindow::Finish() {
  engine::Ref<ScenarioTutorialWindow> self(this);
  co_await CreateAccount();
  if (!self) co_return;
  if (!HasAccount()) {
    // The server framework has had its say (retry or title); the player may try again.
    _finishing = {};
    // Name and gender are kept and only the state changes, from the end back to confirmation. The
    // handle has to be cleared before this, or the next Close would return at once.
    TutorialInputParams again = _inputParams;
    again.state = State::Confirmation;
    MoveState(std::move(again));
    co_return;
  }
  ScenarioScriptManager* manager = Manager();
  if (manager) {
    manager->ReplaceWords(ScenarioReplaceSpecialID::UserName);
    // Only lines changed by the gender words are scanned for audio again, as those words can alter
    // the names of clips; the positions from the name pass are not used.
    const std::vector<size_t> changed = manager->ReplaceWords(ScenarioReplaceSpecialID::UserGender);
    ScenarioPreloadLists lists;
    if (const auto& lines = manager->commandList())
      for (size_t index : changed) ScenarioScriptManager::CheckLoadAudio(ScenarioScriptText::Split((*lines)[index]), lists);
    if (OutGame::ScenarioAudio* audio = manager->ScenarioAudio())
      co_await audio->LoadAudio(std::move(lists.music), std::move(lists.sounds), std::move(lists.voices));
    // The window may have been destroyed during the load, so it is checked again after the wait.
    if (!self) co_return;
    manager->SetSkipButtonActive(true);
    manager->SetLogButtonActive(true);
    // Comes after the audio load, so the script does not resume before its new clips have been
    // requested and awaited.
    manager->EndCommand();
  }
  engine::Destroy(GetSceneObject());
  if (manager) manager->ClearBackKeyAction();
}

engine::Routine ScenarioTutorialWindow::CreateAccount() {
  const Ostrel::Network::UserLogin::LoginUserData device = Ostrel::Network::UserLogin::GetLoginUserData();
  Ostrel::Network::Api::Users::Requests::Create request;
  request.name = _inputParams.name;
  // The dialogs count from 0 and the request from 1: male 0 is sent as 1, female 1 as 2.
  request.gender = _inputParams.gender + 1;
  request.platform_user_id = device.platform_user_id;
  request.device_name = device.device_name;
  request.os_name = device.os_name;
  request.os_version = device.os_version;
  request.country_code = device.country_code;
  request.ad_id = app::AdvertisingID::value.value_or("");
  bool created = false;
  {
    // The block ends the call object before the login begins; only the outcome leaves it. Success
    // needs the call to succeed, a reply to be present and the reply itself to report success.
    Ostrel::Network::Api::Users::Create call(std::move(request));
    co_await call;
    const auto& reply = call.GetResponseData();
    created = call.IsSuccess() && reply && reply->IsSuccess();
  }
  if (!created) co_return;
  co_await Ostrel::Network::UserLogin::Login(nullptr, nullptr);
  Ostrel::Network::TutorialSeed::SetUpForTutorial();
}

// --- the dialogs -------------------------------------------------------------------------------

void ScenarioTutorialDialog::Open(Params param, ScenarioTutorialWindow::ScenarioMoveState method) {
  // Clicks are ignored until the panel reports that it has opened.
  _initialized = false;
  _param = std::move(param);
  _method = std::move(method);
  engine::Ref<ScenarioTutorialDialog> self(this);
  if (_PANEL)
    _PANEL->SetOnAnimationDone([self](bool isClose) {
      if (self) self->OnPanelClose(isClose);
    });
  // Fill reads the parameters stored above and runs before the panel opens, so the contents are
  // ready when it appears.
  Fill();
  // The back key takes the same path as a button: name goes to state 0, confirmation to state 1.
  // The gender dialog has no state, which clears the callback left by an earlier dialog.
  const std::optional<int32_t> back = BackState();
  if (back)
    app::EscapeButtonObserver::SetCallback([self, state = *back] {
      if (self) self->OnClickButton(state);
    });
  else
    app::EscapeButtonObserver::SetCallback(nullptr);
  if (_PANEL)
    _PANEL->Open();
  else
    OnPanelClose(false);
}

// Serves both ends of the animation: false means opened and enables the buttons, true means closed
// and moves on. Without a panel it is called directly.
void ScenarioTutorialDialog::OnPanelClose(bool isClose) {
  if (!isClose) {
    _initialized = true;
    return;
  }
  // The callback is copied first, since the move it starts may reopen this dialog and replace the
  // member during the call.
  if (ScenarioTutorialWindow::ScenarioMoveState method = _method) method(_param);
}

void ScenarioTutorialDialog::OnClickButton(int32_t state) {
  if (!_initialized) return;
  // Cleared at once, so a second tap during the closing animation does nothing. Store must also
  // run before the close, which passes the parameters on.
  _initialized = false;
  Store();
  _param.state = static_cast<ScenarioTutorialWindow::State>(state);
  if (_PANEL)
    _PANEL->Close();
  else
    OnPanelClose(true);
}

void ChoiceGender::Fill() {
  // Only the first opening picks the default; a later one keeps the player's choice.
  if (_selecting == Gender::_Init) _selecting = Gender::Male;
}

void ChoiceGender::OnClickGenderButton(int32_t id, bool isOn) {
  if (!isOn || id == static_cast<int32_t>(_selecting)) return;
  // Keeps the initial marker, 2, from being selected by a button.
  if (id != static_cast<int32_t>(Gender::Male) && id != static_cast<int32_t>(Gender::Female)) return;
  _selecting = static_cast<Gender>(id);
  if (_GENDER_PARENT)
    for (engine::Image* image : _GENDER_PARENT->GetComponentsInChildren<engine::Image>(true))
      image->SetColor(engine::Color::white);
}

// Walks the text as UTF-8 and counts code points, not bytes, so ten three-byte characters fill the
// limit with 30 bytes. Dropped control characters do not count: A, line feed, B becomes AB with a
// count of 2.
std::string InputName::CleanName(std::string_view text) {
  std::string out;
  int32_t count = 0;
  size_t i = 0;
  while (i < text.size() && count < TEXT_MAX_LENGTH) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xE3 shifted by 4 is 0xE, so 3. A continuation
    // byte in this place gives 0, which is invalid.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      ++i;  // a stray byte is no character
      continue;
    }
    // The shifted mask strips the length bits. For E3 81 82 it is 0x0F, leaving 3; adding six bits
    // twice gives 0xC1, then 0x3042.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
    if (!control) {
      out.append(text.substr(i, length));
      ++count;
    }
    i += length;
  }
  return out;
}

void InputName::Awake() {
  // A template names its field; the entry's rules apply to it as to one set by code.
  if (_INPUT) SetInput(_INPUT.Get());
}

void InputName::SetInput(engine::InputField* input) {
  _INPUT = input;
  if (!input) return;
  input->SetCharacterLimit(TEXT_MAX_LENGTH);
  engine::Ref<engine::InputField> field(input);
  input->onEndEdit().AddListener([field](const std::string& text) {
    if (!field) return;
    const std::string clean = CleanName(text);
    // Written back only when cleaning changed something, and without raising a further event.
    if (clean != text) field->SetTextWithoutNotify(clean);
  });
}

void InputName::SetGenderSprites(std::vector<engine::Sprite*> sprites) { _GENDER_SPRITE_LIST = Refs(sprites); }

void InputName::Fill() {
  if (_GENDER_IMAGE) _GENDER_IMAGE->SetSprite(SpriteOf(_GENDER_SPRITE_LIST, _param.gender));
  const auto gender = static_cast<ChoiceGender::Gender>(_param.gender);
  // The default name is set only when the gender differs from the last filling, so returning from
  // confirmation keeps a typed name, while a new gender replaces it.
  if (gender == _selectingGender) return;
  _selectingGender = gender;
  const std::string& key = gender == ChoiceGender::Gender::Female ? _FEMALE_DEFAULT_NAME : _MALE_DEFAULT_NAME;
  if (_INPUT) _INPUT->SetText(Localised(key));
}

// Cleaned here too, so the stored name keeps the limit even if the end-edit listener has not run.
void InputName::Store() { _param.name = _INPUT ? CleanName(_INPUT->GetText()) : std::string(); }

void Confirmation::SetGenderSprites(std::vector<engine::Sprite*> sprites) { _GENDER_SPRITE_LIST = Refs(sprites); }

void Confirmation::Fill() {
  if (_GENDER_IMAGE) _GENDER_IMAGE->SetSprite(SpriteOf(_GENDER_SPRITE_LIST, _param.gender));
  if (_NAME_TEXT) _NAME_TEXT->SetText(_param.name);
}

ENGINE_REGISTER_TYPE(ScenarioTutorialWindow);
ENGINE_REGISTER_TYPE(ChoiceGender);
ENGINE_REGISTER_TYPE(InputName);
ENGINE_REGISTER_TYPE(Confirmation);
// Registered on the base class, as the three dialogs share this one handler.
ENGINE_REGISTER_EVENT_METHOD(ScenarioTutorialDialog, OnClickButton);

}  // namespace OutGame

/*
 * Loads a script's text, turns it into a command list and steps through that list from Update.
 * BeginScript waits for the text and then the audio before it sets the state to Execute; from
 * there Update hands a line to ScenarioScript and stays in Wait until _commandEnd is set. A jump
 * only moves _commandIndex, which the next step raises by one as usual. Running past the last line
 * and pressing skip or the back key both lead to EndScript, which runs the stored end callback.
 */
#include "outgame/scenario/ScenarioScriptManager.h"

#include <memory>
#include <utility>

#include "app/EscapeButtonObserver.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "net/player/User.h"
#include "outgame/scenario/ScenarioAssetLoad.h"
#include "outgame/scenario/ScenarioAudio.h"
#include "outgame/scenario/ScenarioScript.h"

namespace OutGame {
namespace {

namespace Text = ScenarioScriptText;

}  // namespace

ScenarioReader ScenarioScriptManager::CurrentReader() {
  ScenarioReader reader;
  reader.isLoggedIn = Ostrel::Network::User::isLoggedIn();
  if (reader.isLoggedIn) {
    reader.name = Ostrel::Network::User::name();
    reader.gender = Ostrel::Network::User::gender();
  }
  return reader;
}

std::vector<ScenarioReplaceRow> ScenarioScriptManager::ReplaceRows() {
  std::vector<ScenarioReplaceRow> rows;
  if (auto table = Master::MasterData::ScenarioReplaceWords())
    for (const auto& [id, row] : *table)
      if (row) rows.push_back({row->from, row->to, row->special_id});
  return rows;
}

void ScenarioScriptManager::Start() {
  SetSkipButtonActive(false);
  SetLogButtonActive(false);
  _scenarioAudio = GetSceneObject()->GetComponent<OutGame::ScenarioAudio>();
}

// --- the script --------------------------------------------------------------------------------

engine::Routine ScenarioScriptManager::BeginScript(std::string fileName, std::function<void()> endCallback,
                                                   bool skipEnable) {
  // The object may be destroyed while the routine is suspended, so this reference is tested after
  // each wait before a member is touched.
  engine::Ref<ScenarioScriptManager> self(this);
  // Dropping the old list first makes a failed load show up below as no list, not as the previous
  // script.
  _commandList.reset();
  co_await LoadText(fileName);
  if (!self) co_return;
  std::function<void()> endAction = endCallback ? std::move(endCallback) : [] {
    if (auto* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
      changer->ChangeScene(DEFAULT_END_SCENE, 1.0F, true);
  };
  // A script that did not load or has no lines ends here: the callback runs directly and _state is
  // left alone, so no run starts.
  if (!_commandList || _commandList->empty()) {
    endAction();
    co_return;
  }
  co_await PrepareText();
  if (!self) co_return;
  _endCallback = std::move(endAction);
  _state = ScenarioState::Execute;
  _commandIndex = 0;
  _commandEnd = false;
  if (skipEnable) SetSkipButtonActive(true);
  // The back key is bound even when skipEnable is false; OnClickSkipButton ignores it as long as
  // the skip button is hidden.
  ClearBackKeyAction();
}

engine::Routine ScenarioScriptManager::LoadText(std::string fileName) {
  std::optional<std::string> text;
  // The script name reaches the bundle manager only as an asset name of the script bundle.
  co_await LoadScenarioAsset(_TEXT_ASSET_PATH, fileName, engine::AssetTypeQuery::Of<engine::TextAsset>(),
                             [&text](engine::Object* asset) {
                               if (auto* script = dynamic_cast<engine::TextAsset*>(asset)) text = script->Text();
                             });
  if (!text) co_return;
  _commandList = Text::SplitLines(*text);
}

engine::Routine ScenarioScriptManager::PrepareText() {
  PreparedScenarioScript prepared =
      Text::Prepare(_commandList ? std::move(*_commandList) : std::vector<std::string>{}, ReplaceRows(), CurrentReader());
  _commandList = std::move(prepared.commandList);
  _pointDictionary = std::move(prepared.pointDictionary);
  // Copied before the lists are moved into LoadAudio, so preloadLists() can still report them.
  _preload = prepared.preload;
  if (_scenarioAudio)
    co_await _scenarioAudio->LoadAudio(std::move(prepared.preload.music), std::move(prepared.preload.sounds),
                                       std::move(prepared.preload.voices));
}

void ScenarioScriptManager::ReplaceWords() {
  if (_commandList) Text::ReplaceWords(*_commandList, ReplaceRows(), CurrentReader());
}

std::vector<size_t> ScenarioScriptManager::ReplaceWords(ScenarioReplaceSpecialID special) {
  if (!_commandList) return {};
  return Text::ReplaceWords(*_commandList, ReplaceRows(), special, CurrentReader());
}

void ScenarioScriptManager::AddPoint(std::string_view name, std::string_view line) {
  Text::AddPoint(_pointDictionary, name, line);
}

void ScenarioScriptManager::CheckLoadAudio(const std::vector<std::string_view>& fields, ScenarioPreloadLists& lists) {
  Text::CheckLoadAudio(fields, lists);
}

// --- the run loop ------------------------------------------------------------------------------

void ScenarioScriptManager::Update() {
  switch (_state) {
    case ScenarioState::Wait:
      if (!_commandEnd) return;
      ++_commandIndex;
      if (!_commandList || _commandIndex >= static_cast<int32_t>(_commandList->size())) {
        _state = ScenarioState::End;
        EndScript();
        return;
      }
      _state = ScenarioState::Execute;
      // Cleared before the next line runs; clearing it after the call would lose the end of a
      // command that finishes within its own call.
      _commandEnd = false;
      return;
    case ScenarioState::Execute:
      if (!_commandList || _commandIndex < 0 || _commandIndex >= static_cast<int32_t>(_commandList->size())) {
        _state = ScenarioState::End;
        EndScript();
        return;
      }
      ExecuteCommand((*_commandList)[static_cast<size_t>(_commandIndex)]);
      return;
    case ScenarioState::Init:
    case ScenarioState::End:
      return;
  }
}

void ScenarioScriptManager::ExecuteCommand(const std::string& line) {
  // Set before the line runs, because the command may itself lead to EndScript, and setting Wait
  // afterwards would overwrite End.
  _state = ScenarioState::Wait;
  if (_scenarioScript)
    _scenarioScript->Execute(std::string(line));
  else
    _commandEnd = true;
}

// With too few fields nothing changes and _commandEnd stays unset, so the caller has to end the
// command. An unknown label still ends it, and the script goes on with the following line.
bool ScenarioScriptManager::JumpPoint(const std::vector<std::string_view>& fields) {
  if (fields.size() < 2) return false;
  JumpPoint(fields[1]);
  _commandEnd = true;
  return true;
}

void ScenarioScriptManager::JumpPoint(std::string_view name) {
  if (!_commandList) return;
  for (const auto& [label, line] : _pointDictionary) {
    if (label != name) continue;
    for (size_t i = 0; i < _commandList->size(); ++i) {
      if ((*_commandList)[i] == line) {
        _commandIndex = static_cast<int32_t>(i);
        return;
      }
    }
    return;
  }
}

std::optional<std::string> ScenarioScriptManager::GetNextCommand() const {
  if (!_commandList) return std::nullopt;
  const size_t next = static_cast<size_t>(_commandIndex) + 1;
  if (_commandIndex < 0 || next >= _commandList->size()) return std::nullopt;
  return (*_commandList)[next];
}

void ScenarioScriptManager::EndScript() {
  // The last line and the skip button can both lead here; the flag lets only the first call run
  // the callback.
  if (_endEffectFlg) return;
  _endEffectFlg = true;
  _state = ScenarioState::End;
  if (_endCallback) {
    // The local copy keeps the function alive through the call even if the callback replaces
    // _endCallback or destroys this object.
    std::function<void()> callback = _endCallback;
    callback();
  }
}

// --- buttons and the back key ------------------------------------------------------------------

bool ScenarioScriptManager::IsShown(BaseSystem::UI::SinkButton* button) {
  return button && button->GetSceneObject()->ActiveSelf();
}

void ScenarioScriptManager::OnClickSkipButton() {
  if (!IsShown(_SKIP_BUTTON.Get())) return;
  if (_scenarioAudio)
    _scenarioAudio->Play(SCREEN_SKIP_SOUND, OutGame::ScenarioAudio::AudioType::Sound, 0, true, false, nullptr);
  EndScript();
}

void ScenarioScriptManager::SetSkipButtonActive(bool flag) {
  if (_SKIP_BUTTON) _SKIP_BUTTON->GetSceneObject()->SetActive(flag);
}

void ScenarioScriptManager::SetLogButtonActive(bool flag) {
  if (_LOG_BUTTON) _LOG_BUTTON->GetSceneObject()->SetActive(flag);
}

void ScenarioScriptManager::ClearBackKeyAction() {
  engine::Ref<ScenarioScriptManager> self(this);
  app::EscapeButtonObserver::SetCallback([self] {
    if (self) self->OnClickSkipButton();
  });
}

void ScenarioScriptManager::AddBackLogMessageData(const std::string&, const std::string&, const std::string&) {
  SetLogButtonActive(true);
}

void ScenarioScriptManager::AddBackLogChoiceData(const std::string&) { SetLogButtonActive(true); }

// --- the end -----------------------------------------------------------------------------------

void ScenarioScriptManager::FadeOutBlack(std::function<void()> callback) {
  if (_scenarioScript)
    _scenarioScript->EndScript(std::move(callback));
  else if (callback)
    callback();
}

void ScenarioScriptManager::FadeOutBGM() {
  if (_scenarioAudio) _scenarioAudio->FadeOutBGM();
}

void ScenarioScriptManager::UnloadData() {
  if (_scenarioScript) {
    _scenarioScript->UnloadData();
  } else if (_scenarioAudio) {
    _scenarioAudio->UnloadAudio();
    _scenarioAudio->ResetAudioVolumes();
  }
}

ENGINE_REGISTER_TYPE(ScenarioScriptManager);

}  // namespace OutGame

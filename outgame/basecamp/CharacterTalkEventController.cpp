/*
 * Runs the lobby character as a small state machine around _triggerID. Touches, the idle timer,
 * window changes and the opening routine write a trigger; TriggerWatch polls it once a frame and
 * passes each change it sees to HandleTrigger, which starts a talk or returns to idle. Initialize
 * has to come before FirstTriggerChange, because it fills the talk tables and starts the model
 * build that the routine waits for. A voiced talk starts CloseTimer, which brings the trigger back
 * to NONE, and taps and idle time count only in NONE. TRIGGER_END makes the timers end and Update
 * return early.
 */
#include "outgame/basecamp/CharacterTalkEventController.h"

#include <cstdio>
#include <limits>

#include "app/IMainCamera.h"
#include "app/ServiceSlot.h"
#include "app/sound/AudioClipManager.h"
#include "app/sound/AudioManager.h"
#include "app/sound/AudioPlayer.h"
#include "data/master/MasterData.h"
#include "data/records/FavoriteRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "net/models/EntityUserCharacter.h"
#include "net/player/User.h"
#include "outgame/basecamp/CharacterTalkPanel.h"
#include "outgame/basecamp/LobbyCharacterController.h"
#include "outgame/basecamp/OutGameCharacterCreate.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/OutOfWindow.h"

namespace OutGame {
namespace {

using Trigger = CharacterTalkEventController::TRIGGER_ID;
using BaseSystem::Audio::AudioManager;

// Looked up again on each call, so a camera service that is replaced or removed is noticed.
// Callers must accept null.
engine::Camera* MainCamera() {
  app::IMainCamera* cameras = app::ServiceSlot<app::IMainCamera>::Get();
  engine::SceneObject* main = cameras ? cameras->mainCamera() : nullptr;
  return main ? main->GetComponent<engine::Camera>() : nullptr;
}

BaseSystem::Audio::AudioClipManager* Clips() {
  return AudioManager::IsExist() ? AudioManager::Instance()->audioClipManager() : nullptr;
}

bool WindowOpen() {
  return BaseSystem::UI::OutOfWindow::IsExist() && BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist();
}

bool Ended(Trigger t) { return t == Trigger::TRIGGER_END; }

}  // namespace

ENGINE_REGISTER_TYPE(CharacterTalkEventController);

void CharacterTalkEventController::Awake() {
  // A talk installed by someone else (a test's stand-in) is left in place.
  if (!app::ServiceSlot<IBaseCampTalk>::Get()) app::ServiceSlot<IBaseCampTalk>::Set(this, this);
  // The hub's own animator set-up when the scene gives the builder none.
  if (_CHARA_CREATE && !_CHARA_CREATE->ANIM_SET.anicon) {
    // The builder gets only the raw pointer; _ownedController keeps the object alive as long as
    // this component.
    _ownedController = MakeLobbyCharacterController();
    _CHARA_CREATE->ANIM_SET.anicon = _ownedController.get();
  }
}

void CharacterTalkEventController::OnDestroy() {
  // The slot is cleared only when it holds this object, so a talk installed by another owner
  // survives.
  if (app::ServiceSlot<IBaseCampTalk>::Get() == this) app::ServiceSlot<IBaseCampTalk>::Clear();
  if (!engine::Application::IsQuitting()) BaseCampCharacter::Destroy(_character);
}

void CharacterTalkEventController::OnEnable() {
  // _observing is never reset, so enabling the component again, as FirstTriggerChange does, cannot
  // start a second pair of loops.
  if (_observing) return;
  _observing = true;
  engine::Ref<CharacterTalkEventController> self(this);
  StartRoutine(IdleTimer(self));
  StartRoutine(TriggerWatch(self));
}

std::string CharacterTalkEventController::VoiceFileFor(int32_t charaID) {
  // Sixteen characters hold any int32_t with its sign and the terminator. Padding is to at least
  // three digits, so 12 becomes "012" and the path ends in "0120NR".
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", charaID);
  return std::string("sound/voice/") + digits + "0NR";
}

// A bound of 0 means no bound on that side. With min 3 and max 0, a count of 5 passes and 2 fails;
// with both 0 every count passes.
bool CharacterTalkEventController::MinOrMaxCheck(int32_t min, int32_t max, int32_t num) {
  if (min != 0 && max != 0) return min <= num && num <= max;
  if (min != 0) return num >= min;
  if (max != 0) return num <= max;
  return true;
}

// Weighted draw: r lies in 1 to the sum, and each positive weight is subtracted until one covers
// what is left. For {2, 0, 3} the sum is 5: r = 1 or 2 gives index 0, and r = 4 becomes 2 after
// the first step and gives index 2.
int32_t CharacterTalkEventController::GetRandomIndex(const std::vector<int32_t>& weightTable) {
  // Summed in 64 bits, since a few large int32_t weights would overflow 32.
  int64_t sum = 0;
  for (int32_t w : weightTable)
    if (w > 0) sum += w;
  if (sum <= 0) return -1;
  int64_t r = 0;
  // The integer Range leaves out its upper end, hence sum + 1, which must still fit in int32_t.
  // Larger sums use two 32-bit draws joined into one 64-bit number.
  if (sum < std::numeric_limits<int32_t>::max()) {
    r = engine::Random::Range(1, static_cast<int32_t>(sum) + 1);
  } else {
    const uint64_t wide = (static_cast<uint64_t>(engine::Random::NextUInt()) << 32) | engine::Random::NextUInt();
    r = 1 + static_cast<int64_t>(wide % static_cast<uint64_t>(sum));
  }
  for (size_t i = 0; i < weightTable.size(); ++i) {
    const int32_t w = weightTable[i];
    if (w <= 0) continue;
    if (w >= r) return static_cast<int32_t>(i);
    r -= w;
  }
  return -1;
}

void CharacterTalkEventController::Initialize(std::function<void()> callback) {
  const auto& owned = Ostrel::Network::User::characters();
  // With no owned characters nothing changes, and the callback is not called.
  if (!owned) return;
  std::vector<int32_t> favorites{data::record::FavoriteRecord::INITIAL_TALK_CHARACTER};
  if (data::record::RecordBanker::IsExist())
    if (auto* record = data::record::RecordBanker::Instance()->favoriteRecord()) favorites = record->GetFavoriteList();
  const int32_t drawn = favorites[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(favorites.size())))];
  int32_t level = 1;
  // These defaults, level 1 and INITIAL_VALUE, stay in force when the drawn favourite is not among
  // the owned characters.
  _charaID = INITIAL_VALUE;
  if (auto mine = owned->Get(drawn)) {
    _charaID = mine->mst_character_id;
    level = mine->level;
  }

  // Rows are judged against the clock now and only passing ones are kept. A talk whose hours begin
  // later therefore appears only after another Initialize.
  _talkConfig.clear();
  if (auto events = Master::MasterData::BasecampTalkEventList())
    for (const auto& [id, row] : *events) {
      if (!row) continue;
      CharacterTalkConfiguration config(*row, _charaID, level);
      if (config.on_display) _talkConfig.TryAdd(config.id, config);
    }
  _talkData.clear();
  // Talk ids are grouped by character in blocks of 1000, and both ends are exclusive: character 3
  // takes ids 3001 to 3998. The 64-bit product cannot overflow. Entries are keyed by event id, and
  // the first row for an event wins.
  const int64_t low = static_cast<int64_t>(_charaID) * TALK_MIN;
  if (auto talks = Master::MasterData::BasecampTalkDataList())
    for (const auto& [id, row] : *talks)
      if (row && low < row->id && row->id < low + TALK_MAX) _talkData.TryAdd(row->event_id, *row);

  BaseCampCharacter::Destroy(_character);
  if (_BlockPanel) _BlockPanel->GetSceneObject()->SetActive(false);
  // Without a builder the tables are ready but no model is built, and the callback is not called.
  if (!_CHARA_CREATE) return;
  engine::Ref<CharacterTalkEventController> self(this);
  // Set before the routine starts, so that a FirstTriggerChange called right after Initialize
  // finds the build pending and waits.
  _building = true;
  _CHARA_CREATE->StartRoutine(Build(self, _CHARA_CREATE, _charaID,
      [self, callback = std::move(callback)](std::shared_ptr<BaseCampCharacter> built) {
        // The build may outlast this component. In that case nothing is set up and the caller's
        // callback is dropped too.
        if (!self) return;
        if (built) self->_character = built;
        if (const auto& chara = self->_character) {
          if (CharacterModel::ExtensionAnimator* facade = chara->extensionAnimator()) {
            facade->PlayAnimationSet(CharacterModel::AnimationSetId::_01_Wait);
            facade->EnableEyeLookAt(1.0F);
            // The camera position is read once here, so the eyes keep this target point until
            // someone sets another.
            if (engine::Camera* camera = MainCamera())
              facade->SetEyeLookAtTarget(camera->GetSceneObject()->GetTransform()->Position());
          }
          if (engine::Transform* t = chara->transform()) {
            t->SetPosition(self->_POSITION);
            t->SetRotation(engine::Quaternion::Euler(self->_ROTATION));
            self->CameraTargetSearch(t, false);
          }
        }
        // Runs after placement and also when no model came back, so the callback has to check the
        // character itself.
        if (callback) callback();
      }));
}

// Static, with its references passed by value: the coroutine frame keeps its own copies and can
// test them after the wait. The flag is cleared whether or not a model was built, which releases
// the wait in FirstTriggerChange.
engine::Routine CharacterTalkEventController::Build(engine::Ref<CharacterTalkEventController> self,
                                                    engine::Ref<OutGameCharacterCreate> create, int32_t charaID,
                                                    OutGameCharacterCreate::Callback callback) {
  if (create) co_await create->SingleCharacterCreate(charaID, std::move(callback));
  if (self) self->_building = false;
}

// Depth-first search by exact name. When includeInactive is false, an inactive child is skipped
// together with everything below it. The return on a match ends only this level; outer calls go
// on, so a match in a later branch replaces the target.
void CharacterTalkEventController::CameraTargetSearch(engine::Transform* obj, bool includeInactive) {
  if (!obj) return;
  for (int i = 0; i < obj->ChildCount(); ++i) {
    engine::Transform* child = obj->GetChild(i);
    if (!includeInactive && !child->GetSceneObject()->ActiveSelf()) continue;
    if (child->GetSceneObject()->Name() == CAMERATARGET_NAME) {
      _cameraTarget = child;
      return;
    }
    CameraTargetSearch(child, includeInactive);
  }
}

engine::Routine CharacterTalkEventController::FirstTriggerChange(bool isInit) {
  // The object can be destroyed during any wait below, so after each one the code goes through
  // this reference and tests it.
  engine::Ref<CharacterTalkEventController> self(this);
  // From now on TurnCamera may move the camera.
  _isOpenBase = true;
  // A build that ends without a character (no owned characters, no row, a missing bundle)
  // leaves the hub without a talk rather than waiting for ever.
  while (self && !self->_character && self->_building) co_await engine::WaitForNextFrame{};
  if (!self || !self->_character) co_return;
  if (isInit) {
    co_await engine::WaitForSeconds{INIT_PAUSE};
    if (!self) co_return;
    // Leaving the hub during the pause keeps the talk ended.
    if (Ended(self->_triggerID)) co_return;
    self->_triggerID = Trigger::BASECAMP_OPEN;
  } else {
    // After a character change the model starts in the paused window state. TrackWindow moves it
    // on to NONE when the open window closes.
    self->_triggerID = Trigger::WINDOW_OPEN;
  }
  if (!self->_character) co_return;
  // Entering the "Idle" state marks the talk motion as finished, which CloseTimer waits for. The
  // listener belongs to this model's animator, so it is added again for each new model.
  if (CharacterModel::ExtensionAnimator* facade = self->_character->extensionAnimator())
    if (auto* idle = facade->GetAnimatorStateBehaviour<CharacterModel::ExtensionAnimatorStateBehaviour>(EVENT_NAME))
      idle->stateEnterEvent()->AddListener([self](engine::AnimatorStateInfo) {
        if (self) self->_isActionMotionEnd = true;
      });
  // Touch comes on only after the opening trigger is set, so no tap can come before it.
  self->_character->EnableTouch();
  self->SetEnabled(true);
}

void CharacterTalkEventController::EndCharacterTalk() {
  if (_character) _character->DisableTouch();
  // Ends IdleTimer and any running CloseTimer at their next check, and makes Update return at
  // once.
  _triggerID = Trigger::TRIGGER_END;
  // The list holds only clips that TalkVoicePlay loaded itself; clips it found already loaded are
  // not unloaded here.
  if (auto* clips = Clips())
    for (const std::string& name : _voiceClips)
      if (!name.empty()) clips->UnloadClip(name);
}

// The trigger goes straight to TalkPickup and is not stored in _triggerID. The callback runs as
// soon as the pick is made, not when the talk ends, and also when nothing was found to say.
void CharacterTalkEventController::OpenTalkPanel(TRIGGER_ID trigger, std::function<void()> callBack) {
  TalkPickup(trigger);
  if (callBack) callBack();
}

// Takes back the text, voice and lock of TalkPickup. The animation is left to HandleTrigger, whose
// cases need different poses.
void CharacterTalkEventController::CloseTalkPanel() {
  if (_TalkCtrl) _TalkCtrl->CloseComments();
  TalkVoiceStop();
  LockButtons(false);
}

// The two switches work in opposite directions: locking shows the blocking panel and turns off
// raycasts on the overlay canvas. Unlocking must undo both.
void CharacterTalkEventController::LockButtons(bool isActive) {
  if (_BlockPanel) _BlockPanel->GetSceneObject()->SetActive(isActive);
  if (engine::Transform* overlay = OutGameManager::overlayCanvas())
    if (auto* raycaster = overlay->GetSceneObject()->GetComponent<engine::GraphicRaycaster>())
      raycaster->SetEnabled(!isActive);
}

void CharacterTalkEventController::TalkVoiceStop() {
  if (_character)
    if (CharacterModel::ExtensionAnimator* facade = _character->extensionAnimator()) facade->StopVoice();
}

void CharacterTalkEventController::TalkPickup(TRIGGER_ID trigger) {
  // Only chest taps are counted. Other triggers are checked with 0, so a row with a positive min
  // never matches them.
  const int32_t tapCount = trigger == Trigger::TAP_BUST ? _nowTapCount : 0;
  // The two lists grow together, so the drawn weight index also names the candidate. The pointers
  // lead into _talkConfig, which must not change before the pick is used.
  std::vector<const CharacterTalkConfiguration*> candidates;
  std::vector<int32_t> weights;
  for (const auto& [id, config] : _talkConfig)
    if (config.trigger_id == static_cast<int32_t>(trigger) && MinOrMaxCheck(config.min, config.max, tapCount)) {
      candidates.push_back(&config);
      weights.push_back(config.priority);
    }
  const int32_t index = GetRandomIndex(weights);
  // Nothing to say for this trigger: back to idle, so touches and the idle timer go on.
  auto talk = index < 0 ? _talkData.end() : _talkData.find(candidates[static_cast<size_t>(index)]->id);
  // Reached when no row matched, and also when the drawn event has no text for this character.
  if (talk == _talkData.end()) {
    _triggerID = Trigger::NONE;
    return;
  }
  const CharacterTalkConfiguration& chosen = *candidates[static_cast<size_t>(index)];
  const Master::mst_talk_event_characters& row = talk->second;
  LockButtons(chosen.screen_lock);
  if (_TalkCtrl) _TalkCtrl->SetComments({row.text});
  TalkVoicePlay(row.voice);
  CharacterModel::ExtensionAnimator* facade = _character ? _character->extensionAnimator() : nullptr;
  // The waiting pose is no motion to wait for, so it counts as finished at once. Any other motion
  // clears the flag until the animator enters "Idle" again.
  if (row.motion_id == static_cast<int32_t>(CharacterModel::AnimationSetId::_01_Wait)) {
    _isActionMotionEnd = true;
  } else {
    if (facade) facade->PlayAnimationSet(static_cast<CharacterModel::AnimationSetId>(row.motion_id));
    _isActionMotionEnd = false;
  }
  if (row.facial != 0 && facade) facade->PlayFacial(static_cast<CharacterModel::FacialId>(row.facial), true);
}

void CharacterTalkEventController::TalkVoicePlay(const std::string& clipName) {
  _voicePlayTime = 0;
  // The master data may hold the word "null" for no voice.
  if (clipName.empty() || clipName == "null") return;
  auto* clips = Clips();
  if (!clips) return;
  // A loaded clip plays within this call; otherwise playback starts later, from the load callback.
  if (engine::AudioClip* clip = clips->GetLoadedClip(clipName)) {
    PlayVoice(clip);
    return;
  }
  engine::Ref<CharacterTalkEventController> self(this);
  clips->LoadClipAsync(VoiceFileFor(_charaID), clipName, [self, clipName](engine::AudioClip* loaded) {
    // By the time loading ends the component may be gone, so it is tested first. The clip is then
    // fetched from the store by name, and the name is noted for EndCharacterTalk to unload.
    if (!self || !loaded) return;
    auto* store = Clips();
    engine::AudioClip* found = store ? store->GetLoadedClip(clipName) : nullptr;
    if (!found) return;
    self->PlayVoice(found);
    self->_voiceClips.push_back(clipName);
  });
}

void CharacterTalkEventController::PlayVoice(engine::AudioClip* clip) {
  CharacterModel::ExtensionAnimator* facade = _character ? _character->extensionAnimator() : nullptr;
  if (!facade || !clip) return;
  // Copies the voice player's current volume to the model before playing, so a changed setting
  // applies from the next line on.
  if (AudioManager::IsExist())
    if (auto* player = AudioManager::Instance()->GetPlayer(kVoicePlayerIndex))
      if (engine::AudioSource* source = player->source(); source && source->Volume() != facade->GetVoiceVolume())
        facade->SetVoiceVolume(source->Volume());
  facade->PlayVoice(clip);
  // The talk stays for the clip's length plus 2 seconds, but at least 5: a 2 second clip gives 4
  // and is raised to 5, a 6 second clip gives 8.
  _voicePlayTime = clip->Length() + CLOSE_TIME;
  if (_voicePlayTime < PLAY_TIME) _voicePlayTime = PLAY_TIME;
  StartRoutine(CloseTimer(engine::Ref<CharacterTalkEventController>(this), _voicePlayTime));
}

// Waits in two stages, first for the time and then for the motion to end, so neither the voice nor
// the gesture is cut off. It gives up as soon as the trigger is NONE or TRIGGER_END, since the
// talk was then closed elsewhere.
engine::Routine CharacterTalkEventController::CloseTimer(engine::Ref<CharacterTalkEventController> self, float seconds) {
  if (!self || self->_triggerID == Trigger::TRIGGER_END || self->_triggerID == Trigger::NONE) co_return;
  float elapsed = 0;
  while (elapsed < seconds) {
    elapsed += engine::Time::DeltaTime();
    if (!self || self->_triggerID == Trigger::NONE || Ended(self->_triggerID)) co_return;
    co_await engine::WaitForNextFrame{};
  }
  if (!self) co_return;
  self->_voicePlayTime = 0;
  while (self) {
    if (self->_isActionMotionEnd) {
      // While a window is open the trigger stays as it is; TrackWindow resets it on closing.
      if (self->_triggerID != Trigger::WINDOW_OPEN) self->_triggerID = Trigger::NONE;
      co_return;
    }
    if (self->_triggerID == Trigger::NONE || Ended(self->_triggerID)) co_return;
    co_await engine::WaitForNextFrame{};
  }
}

// Adds up time only while the trigger is NONE; any other trigger sets the count back to 0. After
// more than 10 idle seconds it raises AUTO_TALK.
engine::Routine CharacterTalkEventController::IdleTimer(engine::Ref<CharacterTalkEventController> self) {
  float elapsed = 0;
  while (self) {
    if (Ended(self->_triggerID)) co_return;
    if (self->_triggerID != Trigger::NONE) {
      elapsed = 0;
    } else {
      elapsed += engine::Time::DeltaTime();
      if (elapsed > 10.0F) {
        elapsed = 0;
        self->_triggerID = Trigger::AUTO_TALK;
      }
    }
    co_await engine::WaitForNextFrame{};
  }
}

// Compares once a frame, so writing the same value again has no effect, and of several writes
// between two checks only the last is seen.
engine::Routine CharacterTalkEventController::TriggerWatch(engine::Ref<CharacterTalkEventController> self) {
  // The value at the start counts as the first change.
  TRIGGER_ID last = Trigger::MAX;
  while (self) {
    if (self->_triggerID != last) {
      // Stored before the handler runs, so that a change made by the handler differs from it and
      // is picked up.
      last = self->_triggerID;
      self->HandleTrigger(last);
      if (!self) co_return;
      // A handler may itself change the trigger (nothing to say): seen next frame.
    }
    co_await engine::WaitForNextFrame{};
  }
}

void CharacterTalkEventController::HandleTrigger(TRIGGER_ID value) {
  // Only a starting value: TalkPickup sets it again from the row's motion once it finds a talk.
  _isActionMotionEnd = value == Trigger::AUTO_TALK;
  CharacterModel::ExtensionAnimator* facade = _character ? _character->extensionAnimator() : nullptr;
  switch (value) {
    case Trigger::WINDOW_OPEN:
      CloseTalkPanel();
      if (facade) {
        // The waiting pose is requested before the pause, so the model does not stay in a talk
        // gesture behind the window. The NONE case resumes the animation.
        facade->PlayAnimationSet(CharacterModel::AnimationSetId::_01_Wait);
        facade->PauseAnimation();
      }
      break;
    case Trigger::TRIGGER_END: break;
    case Trigger::CHANGE_Qo: {
      CloseTalkPanel();
      engine::Ref<CharacterTalkEventController> self(this);
      // Draws from the favourites again and rebuilds the tables and model. The opening routine
      // starts from the callback, once the build has reported back.
      Initialize([self] {
        if (self) self->StartRoutine(self->FirstTriggerChange(false));
      });
      break;
    }
    case Trigger::NONE:
      CloseTalkPanel();
      if (facade) facade->ResumeAnimation();
      break;
    default: TalkPickup(value); break;
  }
}

void CharacterTalkEventController::Update() {
  if (Ended(_triggerID)) return;
  CheckTouch();
  if (Ended(_triggerID)) return;
  TurnCamera();
  // Runs last, so a window that opens or closes in the same frame as a tap overrides the tap's
  // trigger.
  TrackWindow();
}

void CharacterTalkEventController::CheckTouch() {
  // Taps count only in idle, so a running talk is not interrupted by touching the model.
  if (!engine::Input::GetMouseButtonDown(0) || _triggerID != Trigger::NONE) return;
  engine::EventSystem* events = engine::EventSystem::Current();
  if (events && events->IsPointerOverObject()) return;
  // The pointer test above takes no finger id, so on touch screens the first finger is tested as
  // well.
  if (engine::Input::TouchCount() > 0 && events && events->IsPointerOverObject(engine::Input::GetTouch(0).fingerId)) return;
  if (!_character) return;
  const engine::Vector3 pointer = engine::Input::MousePosition();
  engine::Transform* joint = _character->Touch({pointer.x, pointer.y}, MainCamera());
  if (!joint) return;
  const std::string& name = joint->GetSceneObject()->Name();
  if (name == "joint_Head" || name == "joint_Body" || name == "joint_Arm2_R" || name == "joint_Arm2_L") {
    _triggerID = Trigger::TAP_OTHER;
  } else if (name == "joint_Chest") {
    // Stops at the largest value instead of overflowing. The count runs on across talks, so rows
    // with a min can wait for repeated taps.
    if (_nowTapCount < std::numeric_limits<int32_t>::max()) ++_nowTapCount;
    _triggerID = Trigger::TAP_BUST;
  }
}

void CharacterTalkEventController::TurnCamera() {
  if (!_cameraTarget || !_isOpenBase) return;
  engine::Camera* camera = MainCamera();
  if (!camera) return;
  engine::Transform* eye = camera->GetSceneObject()->GetTransform();
  const engine::Vector3 toward = _cameraTarget->Position() + targetMerge - eye->Position();
  // When the camera sits exactly on the aim point there is no direction to look in.
  if (toward.SqrMagnitude() <= 0) return;
  const engine::Quaternion wanted = engine::Quaternion::LookRotation(toward);
  // Turns by a share of the remaining angle: at 0.02 s a frame the share is 0.02 * 2 = 0.04, so
  // the turn slows down as it nears the target.
  eye->SetRotation(engine::Quaternion::Slerp(eye->Rotation(), wanted, engine::Time::DeltaTime() * CAMERA_SPEED));
}

void CharacterTalkEventController::TrackWindow() {
  // Without the window manager WindowOpen gives false, which would look like a window closing, so
  // the last known state is kept.
  if (!BaseSystem::UI::OutOfWindow::IsExist()) return;
  const bool open = WindowOpen();
  // Acts only on a change. Writing the trigger every frame would wipe out talks while no window is
  // open.
  if (open == _isPrevWindow) return;
  _isPrevWindow = open;
  _triggerID = open ? Trigger::WINDOW_OPEN : Trigger::NONE;
}

}  // namespace OutGame

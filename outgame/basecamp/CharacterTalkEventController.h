/*
 * Declares the talk component with its tuning values, scene references and private state. A caller
 * uses it through IBaseCampTalk in the order Initialize, FirstTriggerChange, EndCharacterTalk,
 * while the engine callbacks run the loops and per-frame checks in between. The methods pass work
 * to each other mainly through _triggerID, with _building and _isActionMotionEnd telling the
 * routines when a wait is over.
 */
#pragma once
// The hub's talking character: picks a favourite, builds its talk tables, plays a talk for each
// trigger (the hub opening, idle time, touches) and pauses while a window is open.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/master/LobbyRows.h"
#include "data/master/OrderedMap.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/AudioClip.h"
#include "engine/math/Vector3.h"
#include "outgame/basecamp/BaseCampCharacter.h"
#include "outgame/basecamp/BaseCampParts.h"
#include "outgame/basecamp/CharacterTalkConfiguration.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace OutGame {

class CharacterTalkPanel;
class OutGameCharacterCreate;

class CharacterTalkEventController : public engine::Behaviour, public IBaseCampTalk {
 public:
  // The numbers are compared with trigger_id in the talk-event rows, so they must stay in step
  // with the master data.
  enum class TRIGGER_ID : int16_t {
    NONE = 0, BASECAMP_OPEN = 1, AUTO_TALK = 2, TAP_OTHER = 3, TAP_BUST = 4, TAP_HEAD = 5, WINDOW_OPEN = 6,
    TRIGGER_END = 7, CHANGE_Qo = 8, MAX = 9,
  };

  // Character id used when the drawn favourite is not owned.
  static constexpr int32_t INITIAL_VALUE = 3;
  // Added to the target joint's world position before the camera turns towards it, so the offset
  // does not rotate with the model.
  engine::Vector3 targetMerge{-0.4F, 0.3F, 0};
  static constexpr const char* CAMERATARGET_NAME = "joint_Body";
  static constexpr const char* VOICE_FILE = "sound/voice/{0:D3}0NR";
  static constexpr const char* VOICE_PLAYER = "Voice";
  // The animator state whose entry marks a talk motion as finished.
  static constexpr const char* EVENT_NAME = "Idle";
  static constexpr float CAMERA_SPEED = 2.0F;
  // Seconds the talk stays open after the voice clip, before PLAY_TIME is applied as the lower
  // limit.
  static constexpr float CLOSE_TIME = 2.0F;
  static constexpr float PLAY_TIME = 5.0F;
  static constexpr float INIT_PAUSE = 0.5F;
  // Factor from character id to talk id: character 12 starts at 12000, and with TALK_MAX as
  // exclusive upper offset its ids are 12001 to 12998.
  static constexpr int32_t TALK_MIN = 1000;
  static constexpr int32_t TALK_MAX = 999;
  static constexpr int kVoicePlayerIndex = 10;

  // Scene references.
  engine::Ref<CharacterTalkPanel> _TalkCtrl;
  engine::Ref<engine::Graphic> _BlockPanel;
  // Also runs the build routine, so the build is started on that object and not on this one.
  engine::Ref<OutGameCharacterCreate> _CHARA_CREATE;
  engine::Vector3 _POSITION;
  // Euler angles, turned into a quaternion when the finished model is placed.
  engine::Vector3 _ROTATION;

  // --- IBaseCampTalk ---------------------------------------------------------------------------
  void Initialize() override { Initialize(nullptr); }
  engine::Routine FirstTriggerChange(bool isInit) override;
  void EndCharacterTalk() override;

  void Initialize(std::function<void()> callback);
  // The callback may be empty.
  void OpenTalkPanel(TRIGGER_ID triggerID, std::function<void()> callBack);
  void CloseTalkPanel();
  void LockButtons(bool isActive);
  void TalkVoiceStop();
  void TalkPickup(TRIGGER_ID triggerID);
  void TalkVoicePlay(const std::string& clipName);
  void PlayVoice(engine::AudioClip* clip);
  void CameraTargetSearch(engine::Transform* obj, bool includeInactive);

  static bool MinOrMaxCheck(int32_t min, int32_t max, int32_t num);
  // Weights of 0 or less never count; -1 when none is positive.
  static int32_t GetRandomIndex(const std::vector<int32_t>& weightTable);
  // The voice loader asset of a character ("sound/voice/0030NR" for 3).
  static std::string VoiceFileFor(int32_t charaID);

  TRIGGER_ID triggerID() const { return _triggerID; }
  // Only stores the value; the reaction follows when TriggerWatch next compares it.
  void SetTriggerID(TRIGGER_ID value) { _triggerID = value; }
  const std::shared_ptr<BaseCampCharacter>& character() const { return _character; }
  int32_t charaID() const { return _charaID; }
  int32_t nowTapCount() const { return _nowTapCount; }
  float voicePlayTime() const { return _voicePlayTime; }
  bool isActionMotionEnd() const { return _isActionMotionEnd; }
  bool isOpenBase() const { return _isOpenBase; }
  engine::Transform* cameraTarget() const { return _cameraTarget.Get(); }
  const Master::OrderedMap<int32_t, CharacterTalkConfiguration>& talkConfig() const { return _talkConfig; }
  const Master::OrderedMap<int32_t, Master::mst_talk_event_characters>& talkData() const { return _talkData; }
  const std::vector<std::string>& voiceClips() const { return _voiceClips; }

  // Passes on the scene references, placement and camera offset by name; the running state below
  // is left out.
  static void DescribeFields(auto& f) {
    f.Field("_TalkCtrl", &CharacterTalkEventController::_TalkCtrl);
    f.Field("_BlockPanel", &CharacterTalkEventController::_BlockPanel);
    f.Field("_CHARA_CREATE", &CharacterTalkEventController::_CHARA_CREATE);
    f.Field("_POSITION", &CharacterTalkEventController::_POSITION);
    f.Field("_ROTATION", &CharacterTalkEventController::_ROTATION);
    f.Field("targetMerge", &CharacterTalkEventController::targetMerge);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The routines are static and take a Ref by value, so they can notice that the component is gone
  // after a wait.
  static engine::Routine Build(engine::Ref<CharacterTalkEventController> self, engine::Ref<OutGameCharacterCreate> create,
                               int32_t charaID, std::function<void(std::shared_ptr<BaseCampCharacter>)> callback);
  static engine::Routine IdleTimer(engine::Ref<CharacterTalkEventController> self);
  static engine::Routine TriggerWatch(engine::Ref<CharacterTalkEventController> self);
  static engine::Routine CloseTimer(engine::Ref<CharacterTalkEventController> self, float seconds);
  void HandleTrigger(TRIGGER_ID value);
  void CheckTouch();
  void TurnCamera();
  void TrackWindow();

  // Keyed by event id and limited to rows that were allowed when Initialize ran. TalkPickup uses
  // the same id to find the text in _talkData.
  Master::OrderedMap<int32_t, CharacterTalkConfiguration> _talkConfig;
  Master::OrderedMap<int32_t, Master::mst_talk_event_characters> _talkData;
  std::vector<std::string> _voiceClips;
  std::shared_ptr<BaseCampCharacter> _character;
  // Points into the model, which is destroyed on a character change, so it is tested before each
  // use.
  engine::Ref<engine::Transform> _cameraTarget;
  float _voicePlayTime = 0;
  int32_t _nowTapCount = 0;
  int32_t _charaID = 0;
  TRIGGER_ID _triggerID = TRIGGER_ID::NONE;
  // Last window state seen by TrackWindow, needed to tell a change from a lasting state.
  bool _isPrevWindow = false;
  bool _isOpenBase = false;
  bool _isActionMotionEnd = false;
  bool _observing = false;
  // True from the start of a build until it ends, with or without a model; it separates "not yet"
  // from "no character".
  bool _building = false;
  // Set only when the scene gave the builder no animator set-up. The builder keeps a raw pointer
  // to it.
  std::unique_ptr<engine::AnimatorOverrideController> _ownedController;
};

}  // namespace OutGame

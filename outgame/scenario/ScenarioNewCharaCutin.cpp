/*
 * Runs two cut-ins that fill themselves from command data, play one animation, then destroy their
 * object and end the command. The character cut-in freezes its animator in Open, loads the picture
 * in a routine and only then starts the watched animation. Clip events change its speed, and a tap
 * seen in Update sets a stopped animator going. The title cut-in loads nothing and starts its
 * animation directly from Open. Both finish through Close, which acts once.
 */
#include "outgame/scenario/ScenarioNewCharaCutin.h"

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "outgame/scenario/ScenarioAssetLoad.h"
#include "outgame/scenario/ScenarioAudio.h"
#include "outgame/scenario/ScenarioScriptManager.h"
#include "outgame/scenario/ScenarioScriptText.h"

namespace OutGame {
namespace {

void EndCommand() {
  if (ScenarioScriptManager::IsExist()) ScenarioScriptManager::Instance()->EndCommand();
}

OutGame::ScenarioAudio* Audio() {
  return ScenarioScriptManager::IsExist() ? ScenarioScriptManager::Instance()->ScenarioAudio() : nullptr;
}

// A present number field that does not parse gives 0.
float NumberField(const std::vector<std::string>& data, size_t index, float fallback) {
  if (data.size() <= index) return fallback;
  return ScenarioScriptText::ParseFloat(data[index]).value_or(0.0F);
}

}  // namespace

std::string ScenarioNewCharaCutin::MessageText(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // Both characters are consumed for one line break. A backslash at the end of the field, or
    // before another character, is copied as it stands.
    if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += field[i];
    }
  }
  return out;
}

void ScenarioNewCharaCutin::Awake() {

  // An animator that is already set is kept; only without one is the object's own looked up.
  if (!anim()) SetOwnAnimator();
  engine::Animator* animator = anim();
  if (!animator) return;
  engine::Ref<ScenarioNewCharaCutin> self(this);
  // The receiver names must match the event names in the clip. Each receiver holds a reference
  // that it tests first, so an event arriving after this object is gone does nothing.
  animator->AddEventReceiver("ChangeAnimationSpeed", [self](const engine::AnimationEvent& e) {
    if (self) self->ChangeAnimationSpeed(e.floatParameter);
  });
  animator->AddEventReceiver("PlayTapWaitAnimation", [self](const engine::AnimationEvent& e) {
    if (self) self->PlayTapWaitAnimation(e.stringParameter);
  });
  animator->AddEventReceiver("PlaySound", [self](const engine::AnimationEvent&) {
    if (self) self->PlaySound();
  });
  animator->AddEventReceiver("PlayVoice", [self](const engine::AnimationEvent&) {
    if (self) self->PlayVoice();
  });
}

void ScenarioNewCharaCutin::Open(const std::optional<std::vector<std::string>>& objectData) {
  const std::vector<std::string> data = objectData.value_or(std::vector<std::string>{});
  if (_MESSAGE_TEXT && !data.empty()) _MESSAGE_TEXT->SetText(MessageText(data[0]));
  const std::string picture = data.size() > 1 ? data[1] : std::string();
  // A missing position counts as 0 and a missing scale as 1: data holding only a message and a
  // picture name puts the picture at (0, 0) in its native size.
  const float x = NumberField(data, 2, 0), y = NumberField(data, 3, 0);
  const float scaleX = NumberField(data, 4, 1), scaleY = NumberField(data, 5, 1);
  if (data.size() > 6) _voiceFileName = data[6];
  if (engine::Animator* animator = anim()) {
    // Play followed by speed 0 holds the first frame while the picture loads. LoadPicture plays
    // the same state again from its start.
    animator->Play(ANIMATION, 0, 0.0F);
    animator->SetSpeed(0);
  }
  StartRoutine(LoadPicture(picture, x, y, scaleX, scaleY));
}

// The name is taken by value because the routine goes on after Open has returned and its locals
// are gone.
engine::Routine ScenarioNewCharaCutin::LoadPicture(std::string pictureName, float x, float y, float scaleX,
                                                   float scaleY) {
  engine::Ref<engine::Sprite> sprite;
  if (!pictureName.empty())
    co_await LoadScenarioAsset(_ASSET_BUNDLE_NAME, pictureName, engine::AssetTypeQuery::Of<engine::Sprite>(),
                               [&sprite](engine::Object* asset) { sprite = dynamic_cast<engine::Sprite*>(asset); });
  // An empty name or a failed load leaves the image as it was, and the animation below still runs,
  // so the command can end.
  if (_CHARA_IMAGE && sprite) {
    _CHARA_IMAGE->SetSprite(sprite.Get());
    // Has to follow SetSprite, since the native size is that of the sprite now set.
    _CHARA_IMAGE->SetNativeSize();
    if (auto* rect = _CHARA_IMAGE->GetSceneObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition(engine::Vector2(x, y));
    _CHARA_IMAGE->GetSceneObject()->GetTransform()->SetLocalScale(engine::Vector3(scaleX, scaleY, 1));
  }
  engine::Ref<ScenarioNewCharaCutin> self(this);
  PlayAnim(ANIMATION, [self] {
    if (self) self->Close();
  });
  // Undoes the speed 0 from Open. Otherwise the state would stand still until a tap, and the watch
  // started above would not reach its end.
  if (engine::Animator* animator = anim()) animator->SetSpeed(1);
}

void ScenarioNewCharaCutin::Update() {
  engine::Animator* animator = anim();
  // Taps count only while the animator is stopped; during a running animation they neither skip
  // nor speed it up.
  if (!animator || animator->Speed() > 0) return;
  if (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
    animator->SetSpeed(1);
}

void ScenarioNewCharaCutin::ChangeAnimationSpeed(float speed) {
  if (engine::Animator* animator = anim()) animator->SetSpeed(speed);
}

void ScenarioNewCharaCutin::PlayTapWaitAnimation(const std::string& animName) {
  if (_TAP_WAIT_ANIM) _TAP_WAIT_ANIM->Play(animName, 0, 0.0F);
}

void ScenarioNewCharaCutin::PlaySound() {
  if (auto* audio = Audio()) audio->Play(_SOUND_FILE_NAME, OutGame::ScenarioAudio::AudioType::Sound, 0, false, false, nullptr);
}

void ScenarioNewCharaCutin::PlayVoice() {
  if (_voiceFileName.empty()) return;
  if (auto* audio = Audio()) audio->Play(_voiceFileName, OutGame::ScenarioAudio::AudioType::Voice, 0, false, false, nullptr);
}

void ScenarioNewCharaCutin::Close() {
  // A second Close must not send EndCommand again, as that could end a command from a later line.
  if (_closed) return;
  _closed = true;
  engine::Destroy(GetSceneObject());
  EndCommand();
}

// --- title cut-in ------------------------------------------------------------------------------

engine::Vector2 ScenarioTitleCutin::CoverSize(float pictureWidth, float pictureHeight, float canvasWidth,
                                              float canvasHeight) {
  // A picture without a size has no aspect to keep, so the canvas size is used and the division
  // below is avoided.
  if (pictureWidth <= 0 || pictureHeight <= 0) return engine::Vector2(canvasWidth, canvasHeight);
  const float aspect = pictureWidth / pictureHeight;
  engine::Vector2 size(canvasWidth, canvasWidth / aspect);
  // The width is fitted first; if the height then falls short, the height is fitted instead. A
  // 1000 x 500 picture on a 1920 x 1080 canvas has aspect 2: 1920 x 960 is too low, so the result
  // is 2160 x 1080, with the sides overhanging.
  if (size.y < canvasHeight) size = engine::Vector2(aspect * canvasHeight, canvasHeight);
  return size;
}

void ScenarioTitleCutin::Open(const std::optional<std::vector<std::string>>& objectData) {
  const std::vector<std::string> data = objectData.value_or(std::vector<std::string>{});
  // A missing title clears its text, so no placeholder from the scene stays visible.
  if (_TITLE_TEXT_1) _TITLE_TEXT_1->SetText(data.size() > 0 ? data[0] : std::string());
  if (_TITLE_TEXT_2) _TITLE_TEXT_2->SetText(data.size() > 1 ? data[1] : std::string());
  engine::RectTransform* canvas =
      ScenarioScriptManager::IsExist() ? ScenarioScriptManager::Instance()->CanvasTransform() : nullptr;
  if (_BACK_IMAGE && _BACK_IMAGE->GetSprite() && canvas) {
    const engine::Rect picture = _BACK_IMAGE->GetSprite()->GetRect();
    const engine::Rect area = canvas->GetRect();
    if (auto* rect = _BACK_IMAGE->GetSceneObject()->GetComponent<engine::RectTransform>())
      rect->SetSizeDelta(CoverSize(picture.width, picture.height, area.width, area.height));
  }
  if (!anim()) SetOwnAnimator();
  engine::Ref<ScenarioTitleCutin> self(this);
  PlayAnim(ANIMATION, [self] {
    if (self) self->Close();
  });
}

void ScenarioTitleCutin::Close() {
  if (_closed) return;
  _closed = true;
  engine::Destroy(GetSceneObject());
  EndCommand();
}

ENGINE_REGISTER_TYPE(ScenarioNewCharaCutin);
ENGINE_REGISTER_TYPE(ScenarioTitleCutin);

}  // namespace OutGame

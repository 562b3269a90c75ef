/*
 * Declares two cut-in objects that a script command opens, both built on the animated stage object
 * and the special-object interface. Open receives the command's data and starts the animation, and
 * Close removes the object and ends the command. References reach them through DescribeFields or
 * the setters, and the code tests each one before use.
 */
#pragma once
// The new-character cut-in: a message, a large character picture and an animation that the
// clip pauses for taps; it ends its `open_object` command when the animation has run.
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/scenario/ScenarioObjectBase.h"
#include "outgame/scenario/ScenarioSpecialObjectManager.h"

namespace OutGame {

// Uses the animator's speed as its waiting state: at 0 it waits for a tap, above 0 it runs. A clip
// event can therefore pause the cut-in by setting the speed to 0.
class ScenarioNewCharaCutin : public ScenarioObjectBase, public IScenarioSpecialObject {
 public:
  static constexpr const char* ANIMATION = "Newchara_anim";

  // Data in order: message, picture name, x, y, x scale, y scale, voice file. Trailing fields may
  // be left out.
  void Open(const std::optional<std::vector<std::string>>& objectData) override;
  void Close() override;

  // --- clip events ------------------------------------------------------------------------------
  void ChangeAnimationSpeed(float speed);
  // Plays on the separate tap-wait animator, so the main animation's state and speed are
  // untouched.
  void PlayTapWaitAnimation(const std::string& animName);
  void PlaySound();
  void PlayVoice();

  // The message of a data field: each backslash-n becomes a line break.
  static std::string MessageText(const std::string& field);

  void SetMessageText(engine::Text* text) { _MESSAGE_TEXT = text; }
  void SetCharaImage(engine::Image* image) { _CHARA_IMAGE = image; }
  void SetTapWaitAnim(engine::Animator* animator) { _TAP_WAIT_ANIM = animator; }
  const std::string& voiceFileName() const { return _voiceFileName; }

  static void DescribeFields(auto& f) {
    // The base adds `_ANIM`; without this call the animator would be missing from the described
    // fields.
    ScenarioObjectBase::DescribeFields(f);
    f.Field("_MESSAGE_TEXT", &ScenarioNewCharaCutin::_MESSAGE_TEXT);
    f.Field("_CHARA_IMAGE", &ScenarioNewCharaCutin::_CHARA_IMAGE);
    f.Field("_TAP_WAIT_ANIM", &ScenarioNewCharaCutin::_TAP_WAIT_ANIM);
    f.Field("_ASSET_BUNDLE_NAME", &ScenarioNewCharaCutin::_ASSET_BUNDLE_NAME);
    f.Field("_SOUND_FILE_NAME", &ScenarioNewCharaCutin::_SOUND_FILE_NAME);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine LoadPicture(std::string pictureName, float x, float y, float scaleX, float scaleY);

  engine::Ref<engine::Text> _MESSAGE_TEXT;
  engine::Ref<engine::Image> _CHARA_IMAGE;
  engine::Ref<engine::Animator> _TAP_WAIT_ANIM;
  // The bundle that Open's picture name is looked up in.
  std::string _ASSET_BUNDLE_NAME = "Sprite/LargeCharacters";
  std::string _SOUND_FILE_NAME = "SCENARIO/SE_SCENARIO_RESULT";
  // Taken from the seventh data field and kept until the clip raises PlayVoice; while empty, that
  // event plays nothing.
  std::string _voiceFileName;
  bool _closed = false;
};

// Shows two title lines over a picture enlarged to cover the canvas, and closes when its animation
// ends. It does not listen for taps.
class ScenarioTitleCutin : public ScenarioObjectBase, public IScenarioSpecialObject {
 public:
  static constexpr const char* ANIMATION = "title_cutin_anim";

  void Open(const std::optional<std::vector<std::string>>& objectData) override;
  void Close() override;
  // The size that covers the canvas with the picture's aspect kept.
  static engine::Vector2 CoverSize(float pictureWidth, float pictureHeight, float canvasWidth, float canvasHeight);

  void SetTitleTexts(engine::Text* first, engine::Text* second) {
    _TITLE_TEXT_1 = first;
    _TITLE_TEXT_2 = second;
  }
  void SetBackImage(engine::Image* image) { _BACK_IMAGE = image; }

  static void DescribeFields(auto& f) {
    ScenarioObjectBase::DescribeFields(f);
    f.Field("_TITLE_TEXT_1", &ScenarioTitleCutin::_TITLE_TEXT_1);
    f.Field("_TITLE_TEXT_2", &ScenarioTitleCutin::_TITLE_TEXT_2);
    f.Field("_BACK_IMAGE", &ScenarioTitleCutin::_BACK_IMAGE);
  }

 private:
  engine::Ref<engine::Text> _TITLE_TEXT_1;
  engine::Ref<engine::Text> _TITLE_TEXT_2;
  // Must already carry its sprite when Open runs: Open only resizes it.
  engine::Ref<engine::Image> _BACK_IMAGE;
  bool _closed = false;
};

}  // namespace OutGame

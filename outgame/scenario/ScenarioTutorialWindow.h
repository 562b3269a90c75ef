#pragma once
// The tutorial window of the first story: three small dialogs (gender, name, confirmation),
// then the account is created on the game server, the player signs in, and the name and gender
// enter the rest of the script before it goes on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "outgame/scenario/ScenarioSpecialObjectManager.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

class ScenarioTutorialWindow : public engine::Behaviour, public IScenarioSpecialObject {
 public:
  enum class State : int32_t { ChoiceGender = 0, InputName = 1, Confirmation = 2, _End = 3 };
  struct TutorialInputParams {
    int32_t gender = -1;
    std::string name;
    State state = State::ChoiceGender;
  };
  using ScenarioMoveState = std::function<void(TutorialInputParams)>;

  class ITutorialWindow {
   public:
    virtual ~ITutorialWindow() = default;
    virtual void Open(TutorialInputParams param, ScenarioMoveState method) = 0;
  };

  void Open(const std::optional<std::vector<std::string>>& objectData) override;
  void Close() override;
  void MoveState(TutorialInputParams param);

  void SetWindowObjects(std::vector<engine::SceneObject*> objects);
  const TutorialInputParams& inputParams() const { return _inputParams; }
  bool finishing() const { return static_cast<bool>(_finishing); }

  // The field descriptions take no lists of objects: a template gives the dialogs as its
  // children instead, in state order.
  static void DescribeFields(auto&) {}

 private:
  engine::Routine Finish();
  engine::Routine CreateAccount();

  std::vector<engine::Ref<engine::SceneObject>> _WINDOW_OBJECTS;
  TutorialInputParams _inputParams;
  engine::RoutineHandle _finishing;
};

// What the three dialogs share: the panel, the parameters and the button guard.
class ScenarioTutorialDialog : public engine::Behaviour, public ScenarioTutorialWindow::ITutorialWindow {
 public:
  using Params = ScenarioTutorialWindow::TutorialInputParams;

  void Open(Params param, ScenarioTutorialWindow::ScenarioMoveState method) override;
  void OnPanelClose(bool isClose);
  // Bound to the dialog's buttons with the state to go to.
  void OnClickButton(int32_t state);

  BaseSystem::UI::ZoomInPanel* panel() const { return _PANEL.Get(); }
  void SetPanel(BaseSystem::UI::ZoomInPanel* panel) { _PANEL = panel; }
  bool initialized() const { return _initialized; }
  const Params& param() const { return _param; }

  static void DescribeFields(auto& f) { f.Field("_PANEL", &ScenarioTutorialDialog::_PANEL); }

 protected:
  virtual void Fill() {}
  virtual void Store() {}
  // The back key's state, none for no action.
  virtual std::optional<int32_t> BackState() const { return std::nullopt; }
  Params _param;

 private:
  engine::Ref<BaseSystem::UI::ZoomInPanel> _PANEL;
  ScenarioTutorialWindow::ScenarioMoveState _method;
  bool _initialized = false;
};

class ChoiceGender : public ScenarioTutorialDialog {
 public:
  enum class Gender : int32_t { Male = 0, Female = 1, _Init = 2 };

  void OnClickGenderButton(int32_t id, bool isOn);
  Gender selecting() const { return _selecting; }
  void SetGenderParent(engine::SceneObject* parent) { _GENDER_PARENT = parent; }

  static void DescribeFields(auto& f) {
    ScenarioTutorialDialog::DescribeFields(f);
    f.Field("_GENDER_PARENT", &ChoiceGender::_GENDER_PARENT);
  }

 protected:
  void Fill() override;
  void Store() override { _param.gender = static_cast<int32_t>(_selecting); }

 private:
  engine::Ref<engine::SceneObject> _GENDER_PARENT;
  Gender _selecting = Gender::_Init;
};

class InputName : public ScenarioTutorialDialog {
 public:
  static constexpr int32_t TEXT_MAX_LENGTH = 10;

  // A typed name as the entry keeps it: no control characters, at most 10 code points.
  static std::string CleanName(std::string_view text);

  void SetInput(engine::InputField* input);
  engine::InputField* input() const { return _INPUT.Get(); }
  void SetGenderImage(engine::Image* image) { _GENDER_IMAGE = image; }
  void SetGenderSprites(std::vector<engine::Sprite*> sprites);
  void SetDefaultNameKeys(std::string male, std::string female) {
    _MALE_DEFAULT_NAME = std::move(male);
    _FEMALE_DEFAULT_NAME = std::move(female);
  }

  static void DescribeFields(auto& f) {
    ScenarioTutorialDialog::DescribeFields(f);
    f.Field("_INPUT", &InputName::_INPUT);
    f.Field("_GENDER_IMAGE", &InputName::_GENDER_IMAGE);
    f.Field("_MALE_DEFAULT_NAME", &InputName::_MALE_DEFAULT_NAME);
    f.Field("_FEMALE_DEFAULT_NAME", &InputName::_FEMALE_DEFAULT_NAME);
  }

 protected:
  void Awake() override;
  void Fill() override;
  void Store() override;
  std::optional<int32_t> BackState() const override { return 0; }

 private:
  engine::Ref<engine::InputField> _INPUT;
  engine::Ref<engine::Image> _GENDER_IMAGE;
  std::vector<engine::Ref<engine::Sprite>> _GENDER_SPRITE_LIST;
  std::string _MALE_DEFAULT_NAME;
  std::string _FEMALE_DEFAULT_NAME;
  ChoiceGender::Gender _selectingGender = ChoiceGender::Gender::_Init;
};

class Confirmation : public ScenarioTutorialDialog {
 public:
  void SetGenderImage(engine::Image* image) { _GENDER_IMAGE = image; }
  void SetNameText(engine::Text* text) { _NAME_TEXT = text; }
  void SetGenderSprites(std::vector<engine::Sprite*> sprites);

  static void DescribeFields(auto& f) {
    ScenarioTutorialDialog::DescribeFields(f);
    f.Field("_GENDER_IMAGE", &Confirmation::_GENDER_IMAGE);
    f.Field("_NAME_TEXT", &Confirmation::_NAME_TEXT);
  }

 protected:
  void Fill() override;
  std::optional<int32_t> BackState() const override { return 1; }

 private:
  engine::Ref<engine::Image> _GENDER_IMAGE;
  engine::Ref<engine::Text> _NAME_TEXT;
  std::vector<engine::Ref<engine::Sprite>> _GENDER_SPRITE_LIST;
};

}  // namespace OutGame

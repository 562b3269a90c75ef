#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/RefList.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/QoWindow.h"

namespace OutGame {
class CommonDialogueCloseButton;
}

namespace Utility {

// The client's message box: made from the lobby template "CommonDialogue" on the overlay
// canvas, it opens itself one frame after it starts with a scale animation and reports the
// pressed button once, as an integer.
class CommonDialogue : public BaseSystem::UI::QoWindow {
 public:
  enum class Type : int32_t { OK = 0, YesNo = 1, SomeButtons = 2, ZeroButton = 3, Close = 4 };
  enum class Result : int32_t { Undecided = -1, OK = 0, Yes = 1, No = 0, Close = 0 };
  enum class SE_TYPE : int32_t { NONE = 0, NORMAL = 1, ERROR = 2, CHASH = 3, REWARD = 4 };
  using Callback = std::function<void(int)>;

  static constexpr const char* TEMPLATE_NAME = "CommonDialogue";
  // Top and bottom padding change for a dialog without a message line.
  static constexpr int kNoMessagePadding = 26;

  // The system sound of each kind; NONE plays nothing.
  static const std::map<SE_TYPE, std::string>& SE_CLIP();

  // `arg`: the label keys (std::vector<std::string>) of a SomeButtons dialog, or the lifetime
  // in seconds (float) of a ZeroButton dialog. Null without a lobby manager or its template.
  static CommonDialogue* Create(Type type, const std::string& text, Callback callback, SE_TYPE se_type = SE_TYPE::NORMAL,
                                std::any arg = {});
  static CommonDialogue* Create(Type type, const std::string& text_title, const std::string& text_message,
                                Callback callback, SE_TYPE se_type = SE_TYPE::NORMAL, std::any arg = {});

  const Callback& callback() const { return _callback; }
  void SetCallback(Callback callback) { _callback = std::move(callback); }
  void SetMessegeFontSize(int fontSize);
  // Answers with the index and closes.
  void OnPress(int buttonIndex);
  // Makes this dialog the back key's answer (0) until it closes; the key's previous callback
  // comes back then.
  void TakeOverEscapeButton();

  Type type() const { return _type; }
  int result() const { return _result; }
  float lifetime() const { return _lifetime; }
  engine::Text* textTitle() const { return _TEXT_TITLE.Get(); }
  engine::Text* textMessage() const { return _TEXT_MESSAGE.Get(); }
  engine::RectTransform* buttonRoot() const { return _BUTTON_ROOT.Get(); }
  OutGame::CommonDialogueCloseButton* closeButton() const { return _CLOSE_BUTTON.Get(); }
  // The vertical layout's padding.
  int paddingTop() const { return _paddingTop; }
  int paddingBottom() const { return _paddingBottom; }

  // The open animation's curves; both must have keys for the dialog to animate.
  void SetScaleCurves(engine::AnimationCurve x, engine::AnimationCurve y) {
    _SCALE_X = std::move(x);
    _SCALE_Y = std::move(y);
  }

  float animationTime() const override;

  static void DescribeFields(auto& f) {
    QoWindow::DescribeFields(f);
    f.Field("_TEXT_TITLE", &CommonDialogue::_TEXT_TITLE);
    f.Field("_IMAGE_TITLE", &CommonDialogue::_IMAGE_TITLE);
    f.Field("_TEXT_MESSAGE", &CommonDialogue::_TEXT_MESSAGE);
    f.Field("_BUTTON_ROOT", &CommonDialogue::_BUTTON_ROOT);
    f.Field("_BUTTON_TEMPLATES", &CommonDialogue::_BUTTON_TEMPLATES);
    f.Field("_SCALE_X", &CommonDialogue::_SCALE_X);
    f.Field("_SCALE_Y", &CommonDialogue::_SCALE_Y);
    f.Field("_CLOSE_BUTTON", &CommonDialogue::_CLOSE_BUTTON);
    f.Field("paddingTop", &CommonDialogue::_paddingTop);
    f.Field("paddingBottom", &CommonDialogue::_paddingBottom);
  }

 protected:
  engine::Routine OnStart() override;
  bool Process() override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  void Construct(Type type, const std::string& text_title, const std::string& text_message, Callback callback,
                 SE_TYPE se_type, const std::any& arg);
  void CreateButtons(const std::vector<std::string>& buttonTexts, bool colorRed = false);
  void InitializeUI();
  void SetEscapeButton();
  void RestoreEscapeButton();
  void ShowCloseButton(bool show);
  bool HasCurves() const;
  static engine::Routine OpenNextFrame(engine::Ref<CommonDialogue> self);
  static engine::Routine Wait(engine::Ref<CommonDialogue> self);

  engine::Ref<engine::Text> _TEXT_TITLE;
  engine::Ref<engine::Image> _IMAGE_TITLE;
  engine::Ref<engine::Text> _TEXT_MESSAGE;
  engine::Ref<engine::RectTransform> _BUTTON_ROOT;
  engine::RefList<engine::SceneObject> _BUTTON_TEMPLATES;
  engine::AnimationCurve _SCALE_X;
  engine::AnimationCurve _SCALE_Y;
  engine::Ref<OutGame::CommonDialogueCloseButton> _CLOSE_BUTTON;
  int _paddingTop = 0;
  int _paddingBottom = 0;

  Type _type = Type::OK;
  engine::Ref<engine::RectTransform> _rt;
  float _xTime = 0;
  float _yTime = 0;
  float _lifetime = 0;
  int _result = static_cast<int>(Result::Undecided);
  Callback _callback;

  // The back key while this dialog holds it.
  bool _holdsEscape = false;
  std::function<void()> _previousEscape;
  uint64_t _escapeVersion = 0;
};

}  // namespace Utility

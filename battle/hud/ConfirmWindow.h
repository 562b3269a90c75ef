#pragma once
// A battle window that asks OK or Cancel. The skip-all switch and the open count are shared by
// every confirm window of the process and cleared when the game returns to the title.
#include <cstdint>
#include <functional>

#include "battle/hud/IHudServices.h"
#include "battle/hud/Window.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Battle::Hud {

class ConfirmWindow : public Window {
 public:
  using Action = std::function<void()>;

  // While set, every Open decides at once without showing a window.
  static bool confirmSkip();
  static void SetConfirmSkip(bool skip);
  // A confirm window is open. Windows are counted: one opened from another's callback keeps
  // this set until the last of them has closed.
  static bool isOpenConfirmWindow();
  static void ResetStatic();

  // Opens even while another confirm window is open.
  bool multiwindow = false;
  engine::Ref<BattleSinkButton> okButton;
  engine::Ref<BattleSinkButton> noButton;
  engine::Ref<engine::Text> okButtonText;
  engine::Ref<engine::Text> noButtonText;
  Action decideAction;
  Action cancelAction;
  Action cancelButtonAction;

  bool executable() const { return _executable; }
  void SetExecutable(bool value);
  // Whether this window, with its current data, asks the player at all.
  virtual bool isConfirm() const = 0;

  void Initialize() override;
  void DecideAction(engine::Object* sender);
  void CancelButtonAction(engine::Object* sender);
  void CancelAction(engine::Object* sender) override;
  // Dismisses the window as a cancel: its cancel action runs.
  void Close() override { CancelAction(nullptr); }
  // Takes the window away without deciding or cancelling: no callback runs.
  void Dismiss(bool immediately);

  static void DescribeFields(auto& f) {
    Window::DescribeFields(f);
    f.Field("multiwindow", &ConfirmWindow::multiwindow);
    f.Field("okButton", &ConfirmWindow::okButton);
    f.Field("noButton", &ConfirmWindow::noButton);
  }

 protected:
  // Counts this window as open; false (nothing counted) when another one bars it.
  bool TakeOpen();
  // Stops counting this window; nothing when it was not counted.
  void ReleaseOpen();

  bool _executable = true;

 private:
  // The generation the count was taken in: a reset forgets what earlier windows counted.
  int64_t countedIn_ = -1;
};

template <class T>
class ConfirmWindowOf : public ConfirmWindow {
 public:
  static engine::Color buttonDisableColor() { return engine::Color(0.5f, 0.5f, 0.5f, 1); }

  const T& data() const { return data_; }
  void SetData(T data) { data_ = std::move(data); }

  // The single entry point of the HUD.
  void Open(T data, Action decide, Action cancel, Action cancelButton, bool readOnly) {
    if (!TakeOpen()) return;
    data_ = std::move(data);
    if (!isConfirm() || confirmSkip()) {
      ReleaseOpen();
      if (decide) decide();
      return;
    }
    cancelAction = std::move(cancel);
    cancelButtonAction = std::move(cancelButton);
    if (okButton) okButton->SetInteractable(!readOnly);
    if (okButtonText) okButtonText->SetColor(readOnly ? buttonDisableColor() : engine::Color(1, 1, 1, 1));
    ResetUI(data_);
    decideAction = std::move(decide);
    onCancelCloseFromTouchOutside = [] { PlayBattleSE("SE_BTL_CANCEL"); };
    Window::Open();
  }

 protected:
  virtual void ResetUI(const T& data) = 0;

 private:
  // A confirm window opens only with its data and actions.
  using ConfirmWindow::Open;

 public:

 private:
  T data_{};
};

}  // namespace Battle::Hud

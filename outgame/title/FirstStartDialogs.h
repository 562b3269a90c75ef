#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/ui/Button.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The terms dialog: links to the terms of service and the privacy policy, and the acceptance.
class ToSDialogue : public BaseSystem::UI::ZoomInPanel {
 public:
  void OnClickToS();
  void OnClickPP();
  // Records the acceptance in the user record and closes.
  void OnClickAgree();

  static void DescribeFields(auto& f) { ZoomInPanel::DescribeFields(f); }
};

// New game or an account from another device; the first choice made is the one kept.
class StartDialogue : public BaseSystem::UI::ZoomInPanel {
 public:
  void OnClickNewGame();
  void OnClickContinue();
  void SetButtonActive(bool isActive);

  bool isNewGame() const { return _isNewGame; }
  bool isMigration() const { return _isMigration; }
  const engine::RefList<engine::Button>& buttons() const { return _buttons; }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("buttons", &StartDialogue::_buttons);
  }

 private:
  bool Choose();

  engine::RefList<engine::Button> _buttons;
  bool _isNewGame = false;
  bool _isMigration = false;
};

// Device models that start with screen effects off; data that comes with the graphics dialog.
class LowSpecDeviceNameList : public engine::Object {
 public:
  std::vector<std::string> list;

  static void DescribeFields(auto& f) { f.Field("list", &LowSpecDeviceNameList::list); }
};

// The initial graphics quality of a new game, written into the option record.
class StartGraphicDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  enum class Graphic : std::int32_t { _INIT = 0, HIGH = 1, LOW = 2 };

  void OnClickButton(std::int32_t select);
  void SetOption(std::int32_t select);
  void CheckDeviceName(const std::string& name);

  std::int32_t select() const { return _select; }
  LowSpecDeviceNameList* nameList() const { return _NAME_LIST.Get(); }
  void SetNameList(LowSpecDeviceNameList* list) { _NAME_LIST = list; }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("select", &StartGraphicDialog::_select);
    f.Field("_NAME_LIST", &StartGraphicDialog::_NAME_LIST);
  }

 private:
  std::int32_t _select = 0;
  engine::Ref<LowSpecDeviceNameList> _NAME_LIST;
};

}  // namespace OutGame

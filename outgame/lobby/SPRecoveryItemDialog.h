#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/SPRecoveryDialogItem.h"
#include "ui/ZoomInPanel.h"

namespace engine {
class Transform;
}

namespace OutGame {

// Refills stamina for paid currency or with one recovery item. The dialog closes on a choice;
// the confirmation, the call (run on the lobby manager, so it outlives the dialog) and the
// closing message follow without it.
class SPRecoveryItemDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  enum class Mode : int32_t { BuyAndUse = 0, SelectItem = 1 };
  static constexpr int32_t SP_ITEM_COUNT = 1;
  static const std::map<Mode, std::string>& MODE_TITLE();

  // Under `parent`, built for the mode; null without the lobby or its template.
  static SPRecoveryItemDialog* Create(engine::Transform* parent, Mode mode);
  void Construct(Mode mode);
  void OnTapItemIcon(SPRecoveryDialogItem* row);

  // Each reports whether stamina was restored; a failed call goes to `onFailed` when given
  // (else it reports false), so it is not taken for full stamina.
  static engine::Routine GemUseRecoverSp(std::function<void(bool)> callback, std::function<void()> onFailed = nullptr);
  static engine::Routine ItemUseRecoverSp(std::function<void(bool)> callback, std::function<void()> onFailed = nullptr);
  static void SPRecoveryEnded(bool isRecover);
  // After a failed call: no message of its own, the same refresh as after a recovery.
  static void SPRecoveryFailed();

  engine::Text* title() const { return _title.Get(); }
  const engine::RefList<SPRecoveryDialogItem>& items() const { return _items; }
  SPRecoveryDialogItem* selectItem() const { return _selectItem.Get(); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("title", &SPRecoveryItemDialog::_title);
    f.Field("items", &SPRecoveryItemDialog::_items);
  }

  engine::Ref<engine::Text> _title;
  engine::RefList<SPRecoveryDialogItem> _items;

 private:
  static void ClearRecoveryNotification();
  static void Refresh();
  engine::Ref<SPRecoveryDialogItem> _selectItem;
};

}  // namespace OutGame

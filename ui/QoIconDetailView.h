#pragma once
#include <optional>

#include "engine/Behaviour.h"
#include "ui/CommonDetailContentData.h"
#include "ui/IQoIconLongTouchHandler.h"

namespace QoUI {

// Placed on a parent of icons: a long press on one of them opens the common detail dialog of
// what it shows, the master row at its maximum when isLevelMax is set.
class QoIconDetailView : public engine::Behaviour, public IQoIconLongTouchHandler {
 public:
  static constexpr const char* OPEN_SOUND = "SE_SYS_PAGE2";

  bool isLevelMax = false;

  void OnLongTouched(QoIcon& icon) override;
  // The view model a long press on the icon shows; none when it shows nothing.
  std::optional<ui::CommonDetailContentData> ContentOf(const QoIcon& icon) const;

  static void DescribeFields(auto& f) { f.Field("isLevelMax", &QoIconDetailView::isLevelMax); }
};

}  // namespace QoUI

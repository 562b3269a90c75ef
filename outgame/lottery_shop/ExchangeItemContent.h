#pragma once
#include <optional>

#include "engine/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/ItemContentData.h"
#include "ui/QoIcon.h"

namespace OutGame {

// The exchange view of a shop dialog: the item's common icon and its name.
class ExchangeItemContent : public engine::Behaviour {
 public:
  void SetParams(const Outgame::ItemContentData& data);

  const std::optional<Outgame::ItemContentData>& item() const { return _item; }
  QoUI::QoIcon* icon() const { return _Icon.Get(); }
  engine::Text* nameText() const { return _Name.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_Icon", &ExchangeItemContent::_Icon);
    f.Field("_Name", &ExchangeItemContent::_Name);
  }

 private:
  engine::Ref<QoUI::QoIcon> _Icon;
  engine::Ref<engine::Text> _Name;
  std::optional<Outgame::ItemContentData> _item;
};

}  // namespace OutGame

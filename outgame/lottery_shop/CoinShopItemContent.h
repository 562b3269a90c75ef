#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "net/models/EntityItemUnit.h"

namespace OutGame {

// The box of obtained-item rows in the shop and reward dialogs. It holds the rows it was given;
// the box is shown while it has any.
class CoinShopItemContent : public engine::Behaviour {
 public:
  struct Row {
    std::shared_ptr<const Ostrel::Network::Models::EntityItemUnit> item;  // null for an icon-and-text row
    int32_t iconId = 0;
    std::string text;
  };

  // One row per unit (null units skipped), from the top; no units leave the box hidden.
  void SetParams(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityItemUnit>>& items);
  // One row of an item icon and a text.
  void SetParams(int32_t iconId, std::string text);

  const std::vector<Row>& rows() const { return _rows; }

  static void DescribeFields(auto&) {}

 private:
  std::vector<Row> _rows;
};

}  // namespace OutGame

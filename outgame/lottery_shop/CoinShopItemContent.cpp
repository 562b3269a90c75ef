/*
 * Each SetParams call replaces the rows held before and sets the object's active state to match.
 */
#include "outgame/lottery_shop/CoinShopItemContent.h"

#include "engine/SceneObject.h"

namespace OutGame {

void CoinShopItemContent::SetParams(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityItemUnit>>& items) {
  _rows.clear();
  for (const auto& unit : items)
    if (unit) _rows.push_back(Row{unit, 0, {}});
  // A list of nothing but null units gives no rows and hides the box too.
  GetSceneObject()->SetActive(!_rows.empty());
}

void CoinShopItemContent::SetParams(int32_t iconId, std::string text) {
  _rows.clear();
  _rows.push_back(Row{nullptr, iconId, std::move(text)});
  GetSceneObject()->SetActive(true);
}

ENGINE_REGISTER_TYPE(CoinShopItemContent);

}  // namespace OutGame

/*
 * Stores and looks up order tokens by product id.
 */
#include "data/records/PurchaseRecord.h"

namespace data::record {

void PurchaseRecord::SetOrderToken(const std::string& productId, const std::string& orderToken) {
  // A product already present keeps its place in the order.
  _orderDict[productId] = orderToken;
}

std::optional<std::string> PurchaseRecord::GetOrderToken(const std::string& productId) const {
  const auto found = _orderDict.find(productId);
  // No value means an unknown product, which differs from a stored empty token.
  if (found == _orderDict.end()) return std::nullopt;
  return found->second;
}

}  // namespace data::record

#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/records/RecordBase.h"

namespace data::record {

// Server order tokens of store purchases in flight, by store product id.
class PurchaseRecord final : public DescribedRecord<PurchaseRecord> {
 public:
  // Keeps the order in which products were first stored.
  using OrderDictionary = nlohmann::ordered_map<std::string, std::string>;

  std::string fileName() const override { return "PurchaseRecord"; }

  // Stores or replaces the product's token.
  void SetOrderToken(const std::string& productId, const std::string& orderToken);
  std::optional<std::string> GetOrderToken(const std::string& productId) const;
  const OrderDictionary& orderDict() const { return _orderDict; }

  static constexpr auto Fields() { return std::make_tuple(platform::Field("_orderDict", &PurchaseRecord::_orderDict)); }

 private:
  OrderDictionary _orderDict;
};

}  // namespace data::record

#include "net/models/ResponseShopPurchase.h"

#include <string_view>
#include <unordered_map>

namespace Ostrel::Network::Models {

OutGame::PurchaseResultType ResponseShopPurchase::GetResultType() const {
  using R = OutGame::PurchaseResultType;
  static const std::unordered_map<std::string_view, R> codes = {
      {"success", R::Success},
      {"processing", R::Processing},
      {"failed_product_id", R::Failed},
      {"failed_bundle_id", R::Failed},
      {"failed_transaction_id", R::Failed},
      {"parse_failed", R::Failed},
      {"used_failed", R::Failed},
      {"already_processed", R::Failed},
      {"already_processed_transaction_id", R::Failed},
      {"auth_failed", R::Failed},
      {"signature_failed", R::Failed},
      {"unknown_verify_id", R::Failed},
      {"payload_failed", R::Failed},
      {"owner_failed", R::Failed},
      {"public_key_error", R::Failed},
      {"unknown_error", R::Failed},
      {"error", R::Failed},
      {"other_error", R::Failed},
      {"server_error", R::Retry},
      {"service_error", R::Retry},
      {"server_timeout", R::Retry},
      {"plugin_timeout", R::Retry},
  };
  const auto found = codes.find(message_code);
  return found == codes.end() ? R::Retry : found->second;
}

OutGame::PurchaseRetryType ResponseShopPurchase::GetRetryType() const {
  if (retry == "order") return OutGame::PurchaseRetryType::Order;
  if (retry == "verify") return OutGame::PurchaseRetryType::Verify;
  return OutGame::PurchaseRetryType::Purchase;
}

}  // namespace Ostrel::Network::Models

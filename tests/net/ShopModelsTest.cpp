#include <gtest/gtest.h>

#include "data/master/MasterData.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/ResponseCoinShopList.h"
#include "net/models/ResponseExchangeShopList.h"
#include "net/models/ResponseShopList.h"
#include "net/models/ResponseShopPurchase.h"
#include "net/shop/ShopData.h"
#include "platform/WireReader.h"
#include "tests/net/ReplySamples.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;
using OutGame::PurchaseResultType;
using OutGame::PurchaseRetryType;

class ShopModelsTest : public engine::testing::EngineTest {
 protected:
  template <class T>
  std::shared_ptr<T> Read(const std::string& json) {
    std::shared_ptr<T> model;
    auto result = platform::ReadJson(json, model);
    EXPECT_TRUE(result.ok) << result.error;
    return model;
  }
};

TEST_F(ShopModelsTest, PurchaseOutcomeCodesMapExactlyAndEverythingElseRetries) {
  const std::pair<const char*, PurchaseResultType> cases[] = {
      {"success", PurchaseResultType::Success},
      {"processing", PurchaseResultType::Processing},
      {"failed_product_id", PurchaseResultType::Failed},
      {"failed_bundle_id", PurchaseResultType::Failed},
      {"failed_transaction_id", PurchaseResultType::Failed},
      {"parse_failed", PurchaseResultType::Failed},
      {"used_failed", PurchaseResultType::Failed},
      {"already_processed", PurchaseResultType::Failed},
      {"already_processed_transaction_id", PurchaseResultType::Failed},
      {"auth_failed", PurchaseResultType::Failed},
      {"signature_failed", PurchaseResultType::Failed},
      {"unknown_verify_id", PurchaseResultType::Failed},
      {"payload_failed", PurchaseResultType::Failed},
      {"owner_failed", PurchaseResultType::Failed},
      {"public_key_error", PurchaseResultType::Failed},
      {"unknown_error", PurchaseResultType::Failed},
      {"error", PurchaseResultType::Failed},
      {"other_error", PurchaseResultType::Failed},
      {"server_error", PurchaseResultType::Retry},
      {"service_error", PurchaseResultType::Retry},
      {"server_timeout", PurchaseResultType::Retry},
      {"plugin_timeout", PurchaseResultType::Retry},
      {"Success", PurchaseResultType::Retry},
      {"FAILED_PRODUCT_ID", PurchaseResultType::Retry},
      {"success ", PurchaseResultType::Retry},
      {"refresh", PurchaseResultType::Retry},
      {"", PurchaseResultType::Retry},
  };
  for (const auto& [code, expected] : cases) {
    ResponseShopPurchase purchase;
    purchase.message_code = code;
    EXPECT_EQ(purchase.GetResultType(), expected) << '"' << code << '"';
  }
  EXPECT_EQ(Read<ResponseShopPurchase>(R"({"product_id": "p"})")->GetResultType(), PurchaseResultType::Retry) << "absent";
  EXPECT_EQ(Read<ResponseShopPurchase>(R"({"message_code": null})")->GetResultType(), PurchaseResultType::Retry);
}

TEST_F(ShopModelsTest, RetryStepNamesOrderOrVerifyAndOtherwiseRepeatsThePurchase) {
  const std::pair<const char*, PurchaseRetryType> cases[] = {
      {"order", PurchaseRetryType::Order},       {"verify", PurchaseRetryType::Verify},
      {"purchase", PurchaseRetryType::Purchase}, {"Verify", PurchaseRetryType::Purchase},
      {"ORDER", PurchaseRetryType::Purchase},    {"", PurchaseRetryType::Purchase},
  };
  for (const auto& [retry, expected] : cases) {
    ResponseShopPurchase purchase;
    purchase.retry = retry;
    EXPECT_EQ(purchase.GetRetryType(), expected) << '"' << retry << '"';
  }
  EXPECT_EQ(Read<ResponseShopPurchase>(R"({})")->GetRetryType(), PurchaseRetryType::Purchase);
}

TEST_F(ShopModelsTest, SamplePurchaseReadsAsTheFlowSeesIt) {
  auto reply = nettest::ReadSample<ResponseShopPurchase>("ResponseShopPurchase", nettest::SampleFormat::MsgPack);
  ASSERT_TRUE(reply && reply->message);
  const OutGame::IPurchaseResult& result = *reply->message;
  EXPECT_EQ(result.GetResultType(), PurchaseResultType::Success);
  EXPECT_EQ(result.GetRetryType(), PurchaseRetryType::Purchase);
  EXPECT_EQ(reply->message->add_coin->pay_coin, 210);
}

TEST_F(ShopModelsTest, OrderAreaTypeComesFromItsMasterAreaElseUnknown) {
  auto area = Read<EntityOrderArea>(R"({"area_id": 201, "area_type": 4})");
  EXPECT_EQ(area->areaType(), GameDefine::AreaType::Unknown) << "no master loaded; the type is never read off the wire";

  auto mission = std::make_shared<::Master::Mission>();
  for (auto [id, type] : {std::pair{201, 2}, std::pair{202, 4}}) {
    auto row = std::make_shared<::Master::mst_areas>();
    row->id = id;
    row->area_type = type;
    mission->mst_areas.push_back(row);
  }
  ::Master::MasterData::SetMission(mission);
  ::Master::MasterData::Reset();
  EXPECT_EQ(area->areaType(), GameDefine::AreaType::OrdinaryOrder);
  EXPECT_EQ(Read<EntityOrderArea>(R"({"area_id": 202})")->areaType(), GameDefine::AreaType::LimitedOrder);
  EXPECT_EQ(Read<EntityOrderArea>(R"({"area_id": 999})")->areaType(), GameDefine::AreaType::Unknown);
}

TEST_F(ShopModelsTest, CoinShopOneOffersTheExtensionsAheadOfItsProducts) {
  auto reply = nettest::ReadSample<ResponseCoinShopList>("ResponseCoinShopList", nettest::SampleFormat::MsgPack);
  ASSERT_TRUE(reply && reply->message && reply->message->shops && reply->message->extensions);
  const auto& shops = *reply->message->shops;
  const auto& extensions = *reply->message->extensions;
  ASSERT_EQ(shops.size(), 2u);

  OutGame::ShopData first(shops[0], extensions, *shops[0]->items);
  EXPECT_EQ(first.shop_id(), 1);
  EXPECT_EQ(first.shop_name(), "Coin shop");
  EXPECT_EQ(first.shop_type(), OutGame::ShopType::COIN);
  ASSERT_EQ(first.contents().size(), 3u);
  using Extension = std::shared_ptr<EntityCoinShopExtension>;
  using Product = std::shared_ptr<EntityCoinShopItemObject>;
  EXPECT_EQ(std::get<Extension>(first.contents()[0])->name, "Stamina recovery");
  EXPECT_EQ(std::get<Extension>(first.contents()[1])->name, "Deck slots");
  EXPECT_EQ(std::get<Product>(first.contents()[2])->id, 101);

  OutGame::ShopData second(shops[1], extensions, *shops[1]->items);
  EXPECT_EQ(second.shop_id(), 2);
  ASSERT_EQ(second.contents().size(), 1u) << "other shops hold their products only";
  EXPECT_EQ(std::get<Product>(second.contents()[0])->id, 201);
}

TEST_F(ShopModelsTest, ExchangeAndStoreRowsCarryTheirShopAndContents) {
  auto reply = nettest::ReadSample<ResponseExchangeShopList>("ResponseExchangeShopList", nettest::SampleFormat::Json);
  ASSERT_TRUE(reply && reply->message && reply->message->shops);
  const auto& object = (*reply->message->shops)[0];
  OutGame::ShopData exchange(object->shop, *object->shelves, object->consume_item);
  EXPECT_EQ(exchange.shop_type(), OutGame::ShopType::EXCHANGE_ALL);
  EXPECT_EQ(exchange.shop_id(), 40);
  EXPECT_EQ(exchange.shop_name(), "Medal exchange");
  EXPECT_EQ(exchange.begin_at()->ToIso8601(), "2017-03-01T00:00:00Z");
  EXPECT_FALSE(exchange.end_at());
  ASSERT_EQ(exchange.contents().size(), 2u);
  for (const auto& content : exchange.contents()) {
    const auto& shelf = std::get<OutGame::ShopData::ExchangeShelf>(content);
    EXPECT_EQ(shelf.cost, object->consume_item) << "every shelf costs the shop's currency";
  }
  EXPECT_EQ(std::get<OutGame::ShopData::ExchangeShelf>(exchange.contents()[1]).shelf->id, 4002);

  auto store = nettest::ReadSample<ResponseShopList>("ResponseShopList", nettest::SampleFormat::MsgPack);
  ASSERT_TRUE(store && store->message && store->message->items);
  OutGame::ShopData row(5, "Coins", OutGame::ShopType::COIN, *store->message->items);
  EXPECT_EQ(row.shop_id(), 5);
  EXPECT_EQ(row.shop_name(), "Coins");
  ASSERT_EQ(row.contents().size(), 2u);
  EXPECT_EQ(std::get<std::shared_ptr<EntityShopItem>>(row.contents()[1])->product_id, "coin.pack.400");
  EXPECT_EQ(store->message->shop_usage_limit, 5000);
  EXPECT_FALSE(Read<ResponseShopList>(R"({"shop_usage_limit": null})")->shop_usage_limit) << "no spending limit";
}

}  // namespace

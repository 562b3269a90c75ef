/*
 * Builds one table in which each entry pairs a call's name, reply model and response filter with a
 * function that makes the call from fixed values. Making a call fills its Request, where it has
 * one, and moves it into the call object, handed back as an ApiBase. Nothing is sent here, so a
 * test loops over the table, calls make and decides itself how to run the result. The values
 * follow a fixed pattern, so a field that is swapped or dropped shows up in the body.
 */
#pragma once
// Every game-server call with sample request values, for the request goldens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/apicore/ApiBase.h"
#include "net/gameserver/api/Achievements.h"
#include "net/gameserver/api/Actions.h"
#include "net/gameserver/api/Announces.h"
#include "net/gameserver/api/Banners.h"
#include "net/gameserver/api/Battles.h"
#include "net/gameserver/api/Buddies.h"
#include "net/gameserver/api/Characters.h"
#include "net/gameserver/api/CoinShops.h"
#include "net/gameserver/api/Costumes.h"
#include "net/gameserver/api/Decks.h"
#include "net/gameserver/api/EfficacyPeriods.h"
#include "net/gameserver/api/ExchangeShops.h"
#include "net/gameserver/api/Friends.h"
#include "net/gameserver/api/Items.h"
#include "net/gameserver/api/LoginBonuses.h"
#include "net/gameserver/api/Lotteries.h"
#include "net/gameserver/api/Orders.h"
#include "net/gameserver/api/Presents.h"
#include "net/gameserver/api/Ranking.h"
#include "net/gameserver/api/Shops.h"
#include "net/gameserver/api/Stories.h"
#include "net/gameserver/api/Systems.h"
#include "net/gameserver/api/Transfers.h"
#include "net/gameserver/api/Users.h"
#include "net/gameserver/api/Versions.h"
#include "net/gameserver/api/Weapons.h"

namespace nettest {

// Ties a call to what a test needs to run and check it without knowing its type. The strings are
// owned copies, so an entry can be copied or kept after the table is gone.
struct GameServerCallCase {
  std::string name;         // "<Group>.<Call>", plus a suffix for a variant
  std::string sampleReply;  // the reply model whose sample reply answers it; empty for the bare envelope
  std::string ownFilter;    // the response filter of this call alone; empty for none
  // Each run builds a fresh call, so one entry can serve several tests without sharing state
  // between them. The caller owns the result.
  std::function<std::unique_ptr<ApiCore::ApiBase>()> make;
};

// The table is built anew for each caller. It is inline because the header may be included in
// several test sources.
inline std::vector<GameServerCallCase> GameServerCallCases() {
  using namespace Ostrel::Network::Api;
  // Entries are in alphabetical order by group, then by call, which makes a gap easy to spot.
  // Single numbers encode the field's place in the request, counted from zero: 100 plus the place,
  // or 200 plus the place for some fields. Texts repeat the field name with "-text", and lists
  // hold two elements so that their order shows too. A new entry should keep to this pattern.
  return {
      {"Achievements.Get", "ResponseReceivedAchievement", std::string(Achievements::Get::OwnFilter), [] {
        Achievements::Get::Request request;
        // Integer lists are {1, 2}, outside the range of the numbers used for single fields, so
        // the two cannot be mistaken for each other.
        request.ids = {1, 2};
        // The request is moved into the call, so the local must not be used after this line.
        return std::make_unique<Achievements::Get>(std::move(request));
      }},
      {"Achievements.List", "ResponseAchievementList", std::string(Achievements::List::OwnFilter), [] {
        Achievements::List::Request request;
        request.ids = {1, 2};
        return std::make_unique<Achievements::List>(std::move(request));
      }},
      {"Achievements.Receive", "ResponseReceivedAchievement", std::string(Achievements::Receive::OwnFilter), [] {
        // Takes the same list and is answered by the same reply model as Achievements.Get. The two
        // entries differ only in the call type, so it is the type that the result must be checked
        // against.
        Achievements::Receive::Request request;
        request.ids = {1, 2};
        return std::make_unique<Achievements::Receive>(std::move(request));
      }},
      {"Actions.Boot", "", std::string(Actions::Boot::OwnFilter), [] {
        // The empty reply model above means that the bare envelope answers this call. The numbers
        // show the place rule: user_id is at place 0, so type at place 1 gets 101 and id at place
        // 2 gets 102.
        Actions::Boot::Request request;
        request.user_id = "user_id-text";
        request.type = 101;
        request.id = 102;
        request.platform_user_id = "platform_user_id-text";
        return std::make_unique<Actions::Boot>(std::move(request));
      }},
      {"Actions.Option", "", std::string(Actions::Option::OwnFilter), [] {
        // Nine numbers in a row, 100 for bgm up to 108 for shadow_mode. Exchanging se and voice,
        // for example, would give 102 and 101 where 101 and 102 are expected.
        Actions::Option::Request request;
        request.bgm = 100;
        request.se = 101;
        request.voice = 102;
        request.resolution = 103;
        request.power_saving = 104;
        request.speed_mode = 105;
        request.recovery_notice = 106;
        request.screen_effect = 107;
        request.shadow_mode = 108;
        return std::make_unique<Actions::Option>(std::move(request));
      }},
      {"Actions.ShowAnnounce", "", std::string(Actions::ShowAnnounce::OwnFilter), [] {
        // The banner call below has the same shape, one text and then one number, so both carry
        // 101. The field names announce_id and from, against banner_id and where, are what tells
        // the two bodies apart.
        Actions::ShowAnnounce::Request request;
        request.announce_id = "announce_id-text";
        request.from = 101;
        return std::make_unique<Actions::ShowAnnounce>(std::move(request));
      }},
      {"Actions.TouchBanner", "", std::string(Actions::TouchBanner::OwnFilter), [] {
        Actions::TouchBanner::Request request;
        request.banner_id = "banner_id-text";
        request.where = 101;
        return std::make_unique<Actions::TouchBanner>(std::move(request));
      }},
      {"Actions.TutorialStep", "", std::string(Actions::TutorialStep::OwnFilter), [] {
        Actions::TutorialStep::Request request;
        request.step_no = 100;
        return std::make_unique<Actions::TutorialStep>(std::move(request));
      }},
      {"Announces.List", "ResponseAnnounceList", std::string(Announces::List::OwnFilter), [] {
        // This call takes no request object, so there are no values to fill in and the default
        // constructor is enough.
        return std::make_unique<Announces::List>();
      }},
      {"Banners.List", "ResponseBannerList", std::string(Banners::List::OwnFilter), [] {
        return std::make_unique<Banners::List>();
      }},
      {"Battles.Create", "ResponseBattleCreate", std::string(Battles::Create::OwnFilter), [] {
        // Mixes both kinds of value: numbers 100 and 101 at places 0 and 1, then two texts that
        // name their own fields.
        Battles::Create::Request request;
        request.mission_id = 100;
        request.deck_number = 101;
        request.support_user_id = "support_user_id-text";
        request.order_mission_id = "order_mission_id-text";
        return std::make_unique<Battles::Create>(std::move(request));
      }},
      {"Battles.Result", "ResponseBattleResult", std::string(Battles::Result::OwnFilter), [] {
        Battles::Result::Request request;
        // Both fields are text. The detail is passed as one string and is not built up from parts
        // here.
        request.battle_id = "battle_id-text";
        request.detail = "detail-text";
        return std::make_unique<Battles::Result>(std::move(request));
      }},
      {"Battles.Supporters", "ResponseBattleSupporters", std::string(Battles::Supporters::OwnFilter), [] {
        return std::make_unique<Battles::Supporters>();
      }},
      {"Buddies.LevelUp", "ResponseBuddyLevelUp", std::string(Buddies::LevelUp::OwnFilter), [] {
        // Here the numbers come from the 200 range: use_fc at place 1 is 201 and use_exp at place
        // 2 is 202. The place is still read from the last digits.
        Buddies::LevelUp::Request request;
        request.buddy_id = "buddy_id-text";
        request.use_fc = 201;
        request.use_exp = 202;
        return std::make_unique<Buddies::LevelUp>(std::move(request));
      }},
      {"Buddies.SkillLevelUp", "ResponseBuddySkillLevelUp", std::string(Buddies::SkillLevelUp::OwnFilter), [] {
        Buddies::SkillLevelUp::Request request;
        request.buddy_id = "buddy_id-text";
        // Also at place 1 like use_fc above, but from the 100 range, hence 101 and not 201. Keep
        // the range of a field when editing its entry.
        request.mst_item_grow_id = 101;
        return std::make_unique<Buddies::SkillLevelUp>(std::move(request));
      }},
      {"Characters.ChangeGender", "ResponseCharacterChangeGender", std::string(Characters::ChangeGender::OwnFilter), [] {
        Characters::ChangeGender::Request request;
        // The number comes from the place rule and says nothing about which genders the server
        // accepts. The same goes for the other sample numbers.
        request.gender = 100;
        return std::make_unique<Characters::ChangeGender>(std::move(request));
      }},
      {"Characters.GrowUp", "ResponseCharacterGrowUp", std::string(Characters::GrowUp::OwnFilter), [] {
        // Shows both ranges in one request: character_id at place 0 is 100, material_id at place 1
        // is 201.
        Characters::GrowUp::Request request;
        request.character_id = 100;
        request.material_id = 201;
        return std::make_unique<Characters::GrowUp>(std::move(request));
      }},
      {"CoinShops.AddDeckCapacity", "ResponseCoinShopAddDeckCapacity", std::string(CoinShops::AddDeckCapacity::OwnFilter), [] {
        // No request object here nor in the next entry. The two differ in call type and reply
        // model alone, so those must not be mixed up when copying an entry.
        return std::make_unique<CoinShops::AddDeckCapacity>();
      }},
      {"CoinShops.AddWeaponCapacity", "ResponseCoinShopAddWeaponCapacity", std::string(CoinShops::AddWeaponCapacity::OwnFilter), [] {
        return std::make_unique<CoinShops::AddWeaponCapacity>();
      }},
      {"CoinShops.Buy", "ResponseCoinShopBuy", std::string(CoinShops::Buy::OwnFilter), [] {
        // A single number is always at place 0, so many one-field requests carry 100. In those the
        // field name is the only thing that can reveal a wrong request.
        CoinShops::Buy::Request request;
        request.id = 100;
        return std::make_unique<CoinShops::Buy>(std::move(request));
      }},
      {"CoinShops.List", "ResponseCoinShopList", std::string(CoinShops::List::OwnFilter), [] {
        return std::make_unique<CoinShops::List>();
      }},
      {"CoinShops.RecoverSp", "ResponseCoinShopRecoverSp", std::string(CoinShops::RecoverSp::OwnFilter), [] {
        return std::make_unique<CoinShops::RecoverSp>();
      }},
      {"CoinShops.UseSp", "ResponseCoinShopUseSp", std::string(CoinShops::UseSp::OwnFilter), [] {
        // The field is num, while Items.RecoverSp uses amount for its single number. Both send
        // 100, so only the name differs.
        CoinShops::UseSp::Request request;
        request.num = 100;
        return std::make_unique<CoinShops::UseSp>(std::move(request));
      }},
      {"Costumes.ChangePc", "ResponseChangePc", std::string(Costumes::ChangePc::OwnFilter), [] {
        Costumes::ChangePc::Request request;
        request.costume_id = 100;
        return std::make_unique<Costumes::ChangePc>(std::move(request));
      }},
      {"Decks.CheckName", "ResponseDeckCheckName", std::string(Decks::CheckName::OwnFilter), [] {
        Decks::CheckName::Request request;
        request.name = "name-text";
        return std::make_unique<Decks::CheckName>(std::move(request));
      }},
      {"Decks.List", "ResponseDeckList", std::string(Decks::List::OwnFilter), [] {
        return std::make_unique<Decks::List>();
      }},
      {"Decks.Register", "ResponseDeckRegister", std::string(Decks::Register::OwnFilter), [] {
        // The largest request, with 21 fields. Nearly all are texts, and each text contains its
        // full field name with its slot number, so a value that lands in the wrong slot is visible
        // at once.
        Decks::Register::Request request;
        request.number = 100;
        request.name = "name-text";
        request.pc_user_weapon_id = "pc_user_weapon_id-text";
        // Places 0 to 2 are number, name and pc_user_weapon_id, so the two character ids are at 3
        // and 4 and get 203 and 204.
        request.mst_character_id1 = 203;
        request.mst_character_id2 = 204;
        request.user_buddy_id1 = "user_buddy_id1-text";
        request.user_buddy_id2 = "user_buddy_id2-text";
        request.user_buddy_id3 = "user_buddy_id3-text";
        request.user_buddy_id4 = "user_buddy_id4-text";
        request.sub_user_weapon_id1 = "sub_user_weapon_id1-text";
        request.sub_user_weapon_id2 = "sub_user_weapon_id2-text";
        request.sub_user_weapon_id3 = "sub_user_weapon_id3-text";
        request.sub_user_weapon_id4 = "sub_user_weapon_id4-text";
        request.sub_user_weapon_id5 = "sub_user_weapon_id5-text";
        request.sub_user_weapon_id6 = "sub_user_weapon_id6-text";
        request.sub_user_weapon_id7 = "sub_user_weapon_id7-text";
        request.sub_user_weapon_id8 = "sub_user_weapon_id8-text";
        request.sub_user_weapon_id9 = "sub_user_weapon_id9-text";
        // From here the slot numbers have two digits. The texts for slots 1, 10, 11 and 12 share a
        // beginning, so compare them whole and not by prefix.
        request.sub_user_weapon_id10 = "sub_user_weapon_id10-text";
        request.sub_user_weapon_id11 = "sub_user_weapon_id11-text";
        request.sub_user_weapon_id12 = "sub_user_weapon_id12-text";
        return std::make_unique<Decks::Register>(std::move(request));
      }},
      {"EfficacyPeriods.List", "ResponseEfficacyPeriodList", std::string(EfficacyPeriods::List::OwnFilter), [] {
        return std::make_unique<EfficacyPeriods::List>();
      }},
      {"EfficacyPeriods.UseItem", "ResponseEfficacyPeriodUseItem", std::string(EfficacyPeriods::UseItem::OwnFilter), [] {
        EfficacyPeriods::UseItem::Request request;
        request.item_id = 100;
        return std::make_unique<EfficacyPeriods::UseItem>(std::move(request));
      }},
      {"ExchangeShops.Buy", "ResponseExchangeShopBuy", std::string(ExchangeShops::Buy::OwnFilter), [] {
        // This request names a shelf, while ReplaceShelvesByCoin below names a shop. Both send the
        // number 100, so a mix-up of the two fields shows only in the key.
        ExchangeShops::Buy::Request request;
        request.mst_exchange_shop_shelf_id = 100;
        return std::make_unique<ExchangeShops::Buy>(std::move(request));
      }},
      {"ExchangeShops.List", "ResponseExchangeShopList", std::string(ExchangeShops::List::OwnFilter), [] {
        return std::make_unique<ExchangeShops::List>();
      }},
      {"ExchangeShops.ReplaceShelvesByCoin", "ResponseExchangeShopReplaceShelvesByCoin", std::string(ExchangeShops::ReplaceShelvesByCoin::OwnFilter), [] {
        ExchangeShops::ReplaceShelvesByCoin::Request request;
        request.mst_exchange_shop_id = 100;
        return std::make_unique<ExchangeShops::ReplaceShelvesByCoin>(std::move(request));
      }},
      {"Friends.Add", "ResponseFriendAdd", std::string(Friends::Add::OwnFilter), [] {
        // Text lists number their elements, "user_ids-1" and "user_ids-2", which shows both the
        // source field and the order.
        Friends::Add::Request request;
        request.user_ids = {"user_ids-1", "user_ids-2"};
        return std::make_unique<Friends::Add>(std::move(request));
      }},
      {"Friends.List", "ResponseFriendList", std::string(Friends::List::OwnFilter), [] {
        return std::make_unique<Friends::List>();
      }},
      {"Friends.RandomUsers", "ResponseFriendRandomUsers", std::string(Friends::RandomUsers::OwnFilter), [] {
        return std::make_unique<Friends::RandomUsers>();
      }},
      {"Friends.Ranking", "ResponseFriendRanking", std::string(Friends::Ranking::OwnFilter), [] {
        // The values 100 and 101 form no calendar date. They are there to tell year from month in
        // the body.
        Friends::Ranking::Request request;
        request.year = 100;
        request.month = 101;
        return std::make_unique<Friends::Ranking>(std::move(request));
      }},
      {"Friends.Remove", "ResponseFriendRemove", std::string(Friends::Remove::OwnFilter), [] {
        // The values are the same as for Friends.Add, so the bodies carry equal lists. Only the
        // call type and the reply model separate adding from removing.
        Friends::Remove::Request request;
        request.user_ids = {"user_ids-1", "user_ids-2"};
        return std::make_unique<Friends::Remove>(std::move(request));
      }},
      {"Friends.SearchId", "ResponseFriendSearchId", std::string(Friends::SearchId::OwnFilter), [] {
        Friends::SearchId::Request request;
        request.public_id = "public_id-text";
        return std::make_unique<Friends::SearchId>(std::move(request));
      }},
      {"Items.Get", "ResponseItemGet", std::string(Items::Get::OwnFilter), [] {
        // The ids are texts although Achievements takes its ids as integers. The amount at place 1
        // comes from the 200 range, so it is 201.
        Items::Get::Request request;
        request.mst_item_ids = {"mst_item_ids-1", "mst_item_ids-2"};
        request.amount = 201;
        return std::make_unique<Items::Get>(std::move(request));
      }},
      {"Items.List", "ResponseItemList", std::string(Items::List::OwnFilter), [] {
        return std::make_unique<Items::List>();
      }},
      {"Items.RecoverSp", "ResponseItemRecoverSp", std::string(Items::RecoverSp::OwnFilter), [] {
        Items::RecoverSp::Request request;
        // The same field name as in Items.Get, but here it is at place 0 and in the 100 range, so
        // the value is 100 and not 201.
        request.amount = 100;
        return std::make_unique<Items::RecoverSp>(std::move(request));
      }},
      {"LoginBonuses.Execute", "ResponseLoginBonusesExecute", std::string(LoginBonuses::Execute::OwnFilter), [] {
        return std::make_unique<LoginBonuses::Execute>();
      }},
      {"Lotteries.Cast", "ResponseLotteryCast", std::string(Lotteries::Cast::OwnFilter), [] {
        // The lottery calls key on different fields: Cast on id, Lineup and Reset on event_id,
        // Status on group_id. All send 100, so the key has to be right for the body to match.
        Lotteries::Cast::Request request;
        request.id = 100;
        return std::make_unique<Lotteries::Cast>(std::move(request));
      }},
      {"Lotteries.Lineup", "ResponseLotteryLineup", std::string(Lotteries::Lineup::OwnFilter), [] {
        Lotteries::Lineup::Request request;
        request.event_id = 100;
        return std::make_unique<Lotteries::Lineup>(std::move(request));
      }},
      {"Lotteries.List", "ResponseLotteryList", std::string(Lotteries::List::OwnFilter), [] {
        return std::make_unique<Lotteries::List>();
      }},
      {"Lotteries.Reset", "ResponseLotteryReset", std::string(Lotteries::Reset::OwnFilter), [] {
        // Sends the same event_id as Lineup. The reply model and the call type are what make this
        // a separate case.
        Lotteries::Reset::Request request;
        request.event_id = 100;
        return std::make_unique<Lotteries::Reset>(std::move(request));
      }},
      {"Lotteries.Status", "ResponseLotteryStatus", std::string(Lotteries::Status::OwnFilter), [] {
        Lotteries::Status::Request request;
        request.group_id = 100;
        return std::make_unique<Lotteries::Status>(std::move(request));
      }},
      {"Orders.List", "ResponseOrderList", std::string(Orders::List::OwnFilter), [] {
        return std::make_unique<Orders::List>();
      }},
      {"Orders.Result", "ResponseOrderResult", std::string(Orders::Result::OwnFilter), [] {
        Orders::Result::Request request;
        request.order_mission_id = "order_mission_id-text";
        // The flag is a text field, not a boolean, so it gets a text like any other string.
        request.forced_flg = "forced_flg-text";
        return std::make_unique<Orders::Result>(std::move(request));
      }},
      {"Presents.DebugAdd", "ResponsePresentDebugAdd", std::string(Presents::DebugAdd::OwnFilter), [] {
        // Four numbers follow the title: item_id 101, item_type 102, amount 103 and reason 104.
        // Being distinct, they expose any exchange among these neighbouring fields.
        Presents::DebugAdd::Request request;
        request.title = "title-text";
        request.item_id = 101;
        request.item_type = 102;
        request.amount = 103;
        request.reason = 104;
        // The time is plain text for the request. Building the call works with a value that is no
        // date.
        request.period_at = "period_at-text";
        return std::make_unique<Presents::DebugAdd>(std::move(request));
      }},
      {"Presents.History", "ResponsePresentHistory", std::string(Presents::History::OwnFilter), [] {
        return std::make_unique<Presents::History>();
      }},
      {"Presents.List", "ResponsePresentList", std::string(Presents::List::OwnFilter), [] {
        return std::make_unique<Presents::List>();
      }},
      {"Presents.Receive", "ResponsePresentReceive", std::string(Presents::Receive::OwnFilter), [] {
        Presents::Receive::Request request;
        // These ids are texts, unlike the integer ids of the achievement calls, so the list
        // elements are written as strings.
        request.ids = {"ids-1", "ids-2"};
        return std::make_unique<Presents::Receive>(std::move(request));
      }},
      {"Ranking.DebugAddPoint", "ResponseRankingUser", std::string(Ranking::DebugAddPoint::OwnFilter), [] {
        // Answered by ResponseRankingUser, the same model as Ranking.User below, so a change to
        // that model's sample reply touches both cases.
        Ranking::DebugAddPoint::Request request;
        request.ranking_id = 100;
        request.user_id = "user_id-text";
        // Place 2, after ranking_id and user_id, hence 102. The text in between takes up place 1,
        // so 101 does not appear.
        request.point = 102;
        return std::make_unique<Ranking::DebugAddPoint>(std::move(request));
      }},
      {"Ranking.List", "ResponseRankingList", std::string(Ranking::List::OwnFilter), [] {
        // All four fields are numbers, 100 to 103. The last two matter most, since offset 102 and
        // limit 103 would be easy to exchange unnoticed if they were equal.
        Ranking::List::Request request;
        request.ranking_id = 100;
        request.ranking_type = 101;
        request.offset = 102;
        request.limit = 103;
        return std::make_unique<Ranking::List>(std::move(request));
      }},
      {"Ranking.PointReward", "ResponseRankingPointReward", std::string(Ranking::PointReward::OwnFilter), [] {
        Ranking::PointReward::Request request;
        request.ranking_id = 100;
        return std::make_unique<Ranking::PointReward>(std::move(request));
      }},
      {"Ranking.Result", "ResponseRankingResult", std::string(Ranking::Result::OwnFilter), [] {
        // The same single ranking_id as PointReward above. Only the call and its reply model
        // differ.
        Ranking::Result::Request request;
        request.ranking_id = 100;
        return std::make_unique<Ranking::Result>(std::move(request));
      }},
      {"Ranking.User", "ResponseRankingUser", std::string(Ranking::User::OwnFilter), [] {
        // Starts with the same two fields as Ranking.List and then takes a text, so 100 and 101
        // appear in both bodies and the rest tells them apart.
        Ranking::User::Request request;
        request.ranking_id = 100;
        request.ranking_type = 101;
        request.user_id = "user_id-text";
        return std::make_unique<Ranking::User>(std::move(request));
      }},
      {"Shops.List", "ResponseShopList", std::string(Shops::List::OwnFilter), [] {
        return std::make_unique<Shops::List>();
      }},
      {"Shops.Order", "ResponseShopOrder", std::string(Shops::Order::OwnFilter), [] {
        // Order, Preprocess, Purchase and Verify all send the same product_id text. The fields
        // that follow it, or their absence, identify the call.
        Shops::Order::Request request;
        request.product_id = "product_id-text";
        request.device_name = "device_name-text";
        return std::make_unique<Shops::Order>(std::move(request));
      }},
      {"Shops.Preprocess", "", std::string(Shops::Preprocess::OwnFilter), [] {
        // Of the four shop calls with a product, this is the one answered by the bare envelope, so
        // its reply model stays empty.
        Shops::Preprocess::Request request;
        request.product_id = "product_id-text";
        return std::make_unique<Shops::Preprocess>(std::move(request));
      }},
      {"Shops.Purchase", "ResponseShopPurchase", std::string(Shops::Purchase::OwnFilter), [] {
        Shops::Purchase::Request request;
        request.product_id = "product_id-text";
        // The two verify fields differ by the end of their names alone. Each text repeats its
        // whole field name, so an exchange of id and key is visible.
        request.verify_id = "verify_id-text";
        request.verify_key = "verify_key-text";
        return std::make_unique<Shops::Purchase>(std::move(request));
      }},
      {"Shops.Verify", "ResponseShopVerify", std::string(Shops::Verify::OwnFilter), [] {
        // Six texts and no number, so the place rule gives no help here. The field name inside
        // each text is what ties a value to its key.
        Shops::Verify::Request request;
        request.product_id = "product_id-text";
        request.device_name = "device_name-text";
        request.order_token = "order_token-text";
        request.store = "store-text";
        request.transaction_id = "transaction_id-text";
        request.payload = "payload-text";
        return std::make_unique<Shops::Verify>(std::move(request));
      }},
      {"Stories.List", "ResponseStoryList", std::string(Stories::List::OwnFilter), [] {
        return std::make_unique<Stories::List>();
      }},
      {"Systems.Healthcheck", "", std::string(Systems::Healthcheck::OwnFilter), [] {
        // The smallest case of the table: no request object and no reply model.
        return std::make_unique<Systems::Healthcheck>();
      }},
      {"Systems.Timeout", "", std::string(Systems::Timeout::OwnFilter), [] {
        Systems::Timeout::Request request;
        // Just a value in the request. Making the call neither sends it nor waits.
        request.wait_time = 100;
        return std::make_unique<Systems::Timeout>(std::move(request));
      }},
      {"Transfers.Info", "ResponseTransferInfo", std::string(Transfers::Info::OwnFilter), [] {
        return std::make_unique<Transfers::Info>();
      }},
      {"Transfers.Load", "ResponseTransferLoad", std::string(Transfers::Load::OwnFilter), [] {
        // The one transfer call with a request. Info, Release and Status are built without one.
        Transfers::Load::Request request;
        request.transfer_code = "transfer_code-text";
        return std::make_unique<Transfers::Load>(std::move(request));
      }},
      {"Transfers.Release", "ResponseTransferRelease", std::string(Transfers::Release::OwnFilter), [] {
        return std::make_unique<Transfers::Release>();
      }},
      {"Transfers.Status", "ResponseTransferStatus", std::string(Transfers::Status::OwnFilter), [] {
        return std::make_unique<Transfers::Status>();
      }},
      {"Users.BadgeList", "ResponseUserBadgeList", std::string(Users::BadgeList::OwnFilter), [] {
        return std::make_unique<Users::BadgeList>();
      }},
      {"Users.ChangeName", "ResponseUserChangeName", std::string(Users::ChangeName::OwnFilter), [] {
        // CheckName below sends the same body, a single name. The reply model and the call type
        // keep changing a name apart from checking one.
        Users::ChangeName::Request request;
        request.name = "name-text";
        return std::make_unique<Users::ChangeName>(std::move(request));
      }},
      {"Users.ChangeProfile", "ResponseUserChangeProfile", std::string(Users::ChangeProfile::OwnFilter), [] {
        // The comment text equals the one in CheckComment, but this request adds
        // support_user_buddy_id, so the two bodies still differ.
        Users::ChangeProfile::Request request;
        request.comment = "comment-text";
        request.support_user_buddy_id = "support_user_buddy_id-text";
        return std::make_unique<Users::ChangeProfile>(std::move(request));
      }},
      {"Users.ChatToken", "ResponseUserChatToken", std::string(Users::ChatToken::OwnFilter), [] {
        return std::make_unique<Users::ChatToken>();
      }},
      {"Users.CheckComment", "ResponseUserCheckComment", std::string(Users::CheckComment::OwnFilter), [] {
        Users::CheckComment::Request request;
        request.comment = "comment-text";
        return std::make_unique<Users::CheckComment>(std::move(request));
      }},
      {"Users.CheckName", "ResponseUserCheckName", std::string(Users::CheckName::OwnFilter), [] {
        Users::CheckName::Request request;
        request.name = "name-text";
        return std::make_unique<Users::CheckName>(std::move(request));
      }},
      {"Users.CoinUsageList", "ResponseUserCoinUsageList", std::string(Users::CoinUsageList::OwnFilter), [] {
        Users::CoinUsageList::Request request;
        // Another number given by place: 100 is no month, and building the request does not object
        // to it.
        request.month = 100;
        return std::make_unique<Users::CoinUsageList>(std::move(request));
      }},
      {"Users.Create", "ResponseUserCreate", std::string(Users::Create::OwnFilter), [] {
        // Gender is the only number here. It is at place 1, after name, so it gets 101, and the
        // other seven fields are texts.
        Users::Create::Request request;
        request.name = "name-text";
        request.gender = 101;
        request.platform_user_id = "platform_user_id-text";
        request.device_name = "device_name-text";
        request.os_name = "os_name-text";
        request.os_version = "os_version-text";
        request.country_code = "country_code-text";
        request.ad_id = "ad_id-text";
        return std::make_unique<Users::Create>(std::move(request));
      }},
      {"Users.Detail", "ResponseUserDetail", std::string(Users::Detail::OwnFilter), [] {
        Users::Detail::Request request;
        request.user_id = "user_id-text";
        return std::make_unique<Users::Detail>(std::move(request));
      }},
      {"Users.Login", "ResponseUserLogin", std::string(Users::Login::OwnFilter), [] {
        // Shares platform_user_id, device_name, os_name, os_version and ad_id with Users.Create,
        // but has no country_code. Keep that difference when one of the two entries is copied from
        // the other.
        Users::Login::Request request;
        request.user_id = "user_id-text";
        request.secret = "secret-text";
        // An integer list amid texts, so this case also covers a request that mixes both kinds.
        request.character_ids = {1, 2};
        request.platform_user_id = "platform_user_id-text";
        request.device_name = "device_name-text";
        request.os_name = "os_name-text";
        request.os_version = "os_version-text";
        request.ad_id = "ad_id-text";
        return std::make_unique<Users::Login>(std::move(request));
      }},
      {"Users.Status", "ResponseUserStatus", std::string(Users::Status::OwnFilter), [] {
        return std::make_unique<Users::Status>();
      }},
      {"Users.TutorialFinish", "ResponseUserTutorialFinish", std::string(Users::TutorialFinish::OwnFilter), [] {
        return std::make_unique<Users::TutorialFinish>();
      }},
      {"Users.UpdateBirthday", "ResponseUserUpdateBirthday", std::string(Users::UpdateBirthday::OwnFilter), [] {
        Users::UpdateBirthday::Request request;
        // A text field, so any string will do here, and nothing in this table parses it as a date.
        request.birthday = "birthday-text";
        return std::make_unique<Users::UpdateBirthday>(std::move(request));
      }},
      {"Versions.Info", "ResponseVersionInfo", std::string(Versions::Info::OwnFilter), [] {
        return std::make_unique<Versions::Info>();
      }},
      {"Weapons.Collections", "ResponseWeaponCollectionList", std::string(Weapons::Collections::OwnFilter), [] {
        return std::make_unique<Weapons::Collections>();
      }},
      {"Weapons.GrowLevelUp", "ResponseWeaponGrowLevelUp", std::string(Weapons::GrowLevelUp::OwnFilter), [] {
        // Takes exactly one material weapon as a single text, whereas LevelUp below takes a list
        // of them under the plural name. The values differ accordingly: "-text" here, "-1" and
        // "-2" there.
        Weapons::GrowLevelUp::Request request;
        request.weapon_id = "weapon_id-text";
        request.material_weapon_id = "material_weapon_id-text";
        return std::make_unique<Weapons::GrowLevelUp>(std::move(request));
      }},
      {"Weapons.LevelUp", "ResponseWeaponLevelUp", std::string(Weapons::LevelUp::OwnFilter), [] {
        Weapons::LevelUp::Request request;
        request.weapon_id = "weapon_id-text";
        // Between weapon_id at place 0 and the material list at place 2, hence 201.
        request.use_fc = 201;
        request.material_weapon_ids = {"material_weapon_ids-1", "material_weapon_ids-2"};
        return std::make_unique<Weapons::LevelUp>(std::move(request));
      }},
      {"Weapons.Lock", "ResponseWeaponLock", std::string(Weapons::Lock::OwnFilter), [] {
        // Both lists are filled with different texts. If locking and unlocking were crossed,
        // "unlock_ids-1" would turn up under lock_ids.
        Weapons::Lock::Request request;
        request.lock_ids = {"lock_ids-1", "lock_ids-2"};
        request.unlock_ids = {"unlock_ids-1", "unlock_ids-2"};
        return std::make_unique<Weapons::Lock>(std::move(request));
      }},
      {"Weapons.Sell", "ResponseWeaponSell", std::string(Weapons::Sell::OwnFilter), [] {
        // StorageExtract below sends the same two weapon ids. The cases are told apart by the call
        // type and the reply model.
        Weapons::Sell::Request request;
        request.weapon_ids = {"weapon_ids-1", "weapon_ids-2"};
        return std::make_unique<Weapons::Sell>(std::move(request));
      }},
      {"Weapons.StorageExtract", "ResponseStorageExtract", std::string(Weapons::StorageExtract::OwnFilter), [] {
        Weapons::StorageExtract::Request request;
        request.weapon_ids = {"weapon_ids-1", "weapon_ids-2"};
        return std::make_unique<Weapons::StorageExtract>(std::move(request));
      }},
      {"Weapons.StorageList", "ResponseStorageWeaponList", std::string(Weapons::StorageList::OwnFilter), [] {
        Weapons::StorageList::Request request;
        // The first field, from the 200 range, gives 200. The value is set so that this case and
        // the next cover the request with and without an offset.
        request.offset = 200;
        return std::make_unique<Weapons::StorageList>(std::move(request));
      }},
      {"Weapons.StorageList.NoOffset", "ResponseStorageWeaponList", std::string(Weapons::StorageList::OwnFilter), [] {
        // Leaves offset untouched, so the request goes out in its default state. The reply model
        // and filter are those of Weapons.StorageList, and the suffix in the name keeps the two
        // entries distinct. Names must stay unique if results are looked up by them.
        Weapons::StorageList::Request request;
        return std::make_unique<Weapons::StorageList>(std::move(request));
      }},
  };
}

}  // namespace nettest

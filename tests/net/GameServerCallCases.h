#pragma once
// Every game-server call with sample request values, for the request goldens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/apicore/ApiBase.h"
#include "net/gameserver/api/Actions.h"
#include "net/gameserver/api/Buddies.h"
#include "net/gameserver/api/Characters.h"
#include "net/gameserver/api/Costumes.h"
#include "net/gameserver/api/Decks.h"
#include "net/gameserver/api/LoginBonuses.h"
#include "net/gameserver/api/Systems.h"
#include "net/gameserver/api/Transfers.h"
#include "net/gameserver/api/Versions.h"
#include "net/gameserver/api/Weapons.h"

namespace nettest {

struct GameServerCallCase {
  std::string name;         // "<Group>.<Call>", plus a suffix for a variant
  std::string sampleReply;  // the reply model whose sample reply answers it; empty for the bare envelope
  std::string ownFilter;    // the response filter of this call alone; empty for none
  std::function<std::unique_ptr<ApiCore::ApiBase>()> make;
};

inline std::vector<GameServerCallCase> GameServerCallCases() {
  using namespace Ostrel::Network::Api;
  return {
      {"Actions.Boot", "", std::string(Actions::Boot::OwnFilter), [] {
        Actions::Boot::Request request;
        request.user_id = "user_id-text";
        request.type = 101;
        request.id = 102;
        request.platform_user_id = "platform_user_id-text";
        return std::make_unique<Actions::Boot>(std::move(request));
      }},
      {"Actions.Option", "", std::string(Actions::Option::OwnFilter), [] {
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
      {"Buddies.LevelUp", "ResponseBuddyLevelUp", std::string(Buddies::LevelUp::OwnFilter), [] {
        Buddies::LevelUp::Request request;
        request.buddy_id = "buddy_id-text";
        request.use_fc = 201;
        request.use_exp = 202;
        return std::make_unique<Buddies::LevelUp>(std::move(request));
      }},
      {"Buddies.SkillLevelUp", "ResponseBuddySkillLevelUp", std::string(Buddies::SkillLevelUp::OwnFilter), [] {
        Buddies::SkillLevelUp::Request request;
        request.buddy_id = "buddy_id-text";
        request.mst_item_grow_id = 101;
        return std::make_unique<Buddies::SkillLevelUp>(std::move(request));
      }},
      {"Characters.ChangeGender", "ResponseCharacterChangeGender", std::string(Characters::ChangeGender::OwnFilter), [] {
        Characters::ChangeGender::Request request;
        request.gender = 100;
        return std::make_unique<Characters::ChangeGender>(std::move(request));
      }},
      {"Characters.GrowUp", "ResponseCharacterGrowUp", std::string(Characters::GrowUp::OwnFilter), [] {
        Characters::GrowUp::Request request;
        request.character_id = 100;
        request.material_id = 201;
        return std::make_unique<Characters::GrowUp>(std::move(request));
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
        Decks::Register::Request request;
        request.number = 100;
        request.name = "name-text";
        request.pc_user_weapon_id = "pc_user_weapon_id-text";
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
        request.sub_user_weapon_id10 = "sub_user_weapon_id10-text";
        request.sub_user_weapon_id11 = "sub_user_weapon_id11-text";
        request.sub_user_weapon_id12 = "sub_user_weapon_id12-text";
        return std::make_unique<Decks::Register>(std::move(request));
      }},
      {"LoginBonuses.Execute", "ResponseLoginBonusesExecute", std::string(LoginBonuses::Execute::OwnFilter), [] {
        return std::make_unique<LoginBonuses::Execute>();
      }},
      {"Systems.Healthcheck", "", std::string(Systems::Healthcheck::OwnFilter), [] {
        return std::make_unique<Systems::Healthcheck>();
      }},
      {"Systems.Timeout", "", std::string(Systems::Timeout::OwnFilter), [] {
        Systems::Timeout::Request request;
        request.wait_time = 100;
        return std::make_unique<Systems::Timeout>(std::move(request));
      }},
      {"Transfers.Info", "ResponseTransferInfo", std::string(Transfers::Info::OwnFilter), [] {
        return std::make_unique<Transfers::Info>();
      }},
      {"Transfers.Load", "ResponseTransferLoad", std::string(Transfers::Load::OwnFilter), [] {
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
      {"Versions.Info", "ResponseVersionInfo", std::string(Versions::Info::OwnFilter), [] {
        return std::make_unique<Versions::Info>();
      }},
      {"Weapons.Collections", "ResponseWeaponCollectionList", std::string(Weapons::Collections::OwnFilter), [] {
        return std::make_unique<Weapons::Collections>();
      }},
      {"Weapons.GrowLevelUp", "ResponseWeaponGrowLevelUp", std::string(Weapons::GrowLevelUp::OwnFilter), [] {
        Weapons::GrowLevelUp::Request request;
        request.weapon_id = "weapon_id-text";
        request.material_weapon_id = "material_weapon_id-text";
        return std::make_unique<Weapons::GrowLevelUp>(std::move(request));
      }},
      {"Weapons.LevelUp", "ResponseWeaponLevelUp", std::string(Weapons::LevelUp::OwnFilter), [] {
        Weapons::LevelUp::Request request;
        request.weapon_id = "weapon_id-text";
        request.use_fc = 201;
        request.material_weapon_ids = {"material_weapon_ids-1", "material_weapon_ids-2"};
        return std::make_unique<Weapons::LevelUp>(std::move(request));
      }},
      {"Weapons.Lock", "ResponseWeaponLock", std::string(Weapons::Lock::OwnFilter), [] {
        Weapons::Lock::Request request;
        request.lock_ids = {"lock_ids-1", "lock_ids-2"};
        request.unlock_ids = {"unlock_ids-1", "unlock_ids-2"};
        return std::make_unique<Weapons::Lock>(std::move(request));
      }},
      {"Weapons.Sell", "ResponseWeaponSell", std::string(Weapons::Sell::OwnFilter), [] {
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
        request.offset = 200;
        return std::make_unique<Weapons::StorageList>(std::move(request));
      }},
      {"Weapons.StorageList.NoOffset", "ResponseStorageWeaponList", std::string(Weapons::StorageList::OwnFilter), [] {
        Weapons::StorageList::Request request;
        return std::make_unique<Weapons::StorageList>(std::move(request));
      }},
  };
}

}  // namespace nettest

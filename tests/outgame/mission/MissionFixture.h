/*
 * Collects master rows in a private group that MasterData receives on Apply, and writes server
 * records straight into the static GameData lists, creating a missing list on the way. The builder
 * calls return their own object, so they can be chained. Record_ and SupportOrder make the records
 * that go into those lists. Rows and records are held by shared pointer, so a test can still
 * change one after adding it.
 */
#pragma once
// Master rows and server area lists for the mission screens' tests, built in a few lines.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/master/MissionRows.h"
#include "net/lists/GameData.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityStoryArea.h"
#include "net/models/EntitySupportOrderMission.h"
#include "net/models/EntityUserDetail.h"
#include "platform/DateTime.h"

namespace OutGame::Mission::testing {

namespace Models = Ostrel::Network::Models;
using Ostrel::Network::Lists::GameData;

// In the tests the mode of a story area is its difficulty (1 Normal, 2 Hard), and the kind ties
// the variants of one area together, as with areas 10 and 11 of kind 7.
struct AreaRow {
  int32_t id;
  GameDefine::AreaType type;
  int32_t mode = 0;
  int32_t kind = 0;
};

struct MissionRow {
  int32_t id;
  int32_t area;
  GameDefine::MissionType type = GameDefine::MissionType::Mission;
  // Ends up in use_amount, so a row built without a cost shows "10" as its stamina.
  int32_t cost = 10;
};

// The master tables of the Mission group.
class MissionMaster {
 public:
  MissionMaster& Area(AreaRow row) {
    auto area = std::make_shared<Master::mst_areas>();
    area->id = row.id;
    area->area_type = static_cast<int32_t>(row.type);
    area->mode = row.mode;
    area->area_kind = row.kind;
    area->area_image1 = "area_" + std::to_string(row.id);
    // Rows keep the order of the calls, which matters where the first match wins.
    group_->mst_areas.push_back(area);
    return *this;
  }
  MissionMaster& Mission(MissionRow row) {
    auto mission = std::make_shared<Master::mst_missions>();
    mission->id = row.id;
    mission->mst_area_id = row.area;
    mission->mission_type = static_cast<int32_t>(row.type);
    mission->use_amount = row.cost;
    mission->wave_count = 3;
    mission->dangerously = 120;
    group_->mst_missions.push_back(mission);
    return *this;
  }
  // A weakness of -1 stands for none and yields no icon.
  MissionMaster& Monster(int32_t id, int32_t physics, int32_t weak1, int32_t weak2) {
    auto row = std::make_shared<Master::mst_monster_categories>();
    row->id = id;
    row->physics_element_type = physics;
    row->weak_element_type1 = weak1;
    row->weak_element_type2 = weak2;
    group_->mst_monster_categories.push_back(row);
    return *this;
  }
  // The last area row added.
  Master::mst_areas& LastArea() { return *group_->mst_areas.back(); }
  // Needs a row added before, since back() on an empty vector is undefined. The reference reaches
  // the stored row, so a test can also edit it after Apply.
  Master::mst_missions& LastMission() { return *group_->mst_missions.back(); }
  // Replaces the whole Mission group. After a second MissionMaster is applied, the areas and
  // missions of the first are no longer found.
  void Apply() {
    Master::MasterData::SetMission(group_);
    Master::MasterData::Reset();
  }

 private:
  std::shared_ptr<Master::Mission> group_ = std::make_shared<Master::Mission>();
};

// Gives an optional, which fits fields such as cleared_at directly; callers that need a plain time
// dereference it.
inline std::optional<platform::DateTime> At(int year, int month, int day, int hour = 0) {
  return platform::DateTime::FromParts(year, month, day, hour);
}

// A server area record listing the missions; `cleared` ones carry a clear time.
template <class Record = Models::EntityStoryArea>
std::shared_ptr<Record> Record_(int32_t areaID, std::vector<int32_t> missions, std::vector<int32_t> cleared = {}) {
  auto record = std::make_shared<Record>();
  record->area_id = areaID;
  // Present even with no missions, so that an area can be listed yet empty, which the screens show
  // as locked.
  record->missions.emplace();
  for (int32_t id : missions) {
    auto mission = std::make_shared<Models::EntityMission>();
    mission->mission_id = id;
    for (int32_t c : cleared) {
      // Only the mission gets a time: {101, 102} with {101} cleared marks 101 and leaves 102 open.
      // The area's own cleared_at stays unset, and a cleared id that is not among the missions is
      // ignored.
      if (c == id) mission->cleared_at = At(2026, 1, 1);
    }
    record->missions->push_back(mission);
  }
  return record;
}

// The server lists the screens read.
class ServerLists {
 public:
  ServerLists& Story(int32_t difficulty, std::shared_ptr<Models::EntityStoryArea> record) {
    if (!GameData::storyAreaLists()) GameData::SetStoryAreaLists(std::make_shared<GameData::StoryAreaLists>());
    auto& list = GameData::storyAreaLists()->GetOrAdd(difficulty);
    // GetOrAdd leaves a null pointer for a new difficulty, so its map has to be made before an
    // area goes in.
    if (!list) list = std::make_shared<GameData::StoryAreaMap>();
    // Adding the same area again replaces its record, which is how a test lets the server open
    // another mission.
    list->GetOrAdd(record->area_id) = record;
    return *this;
  }
  // A difficulty's list with no areas.
  ServerLists& EmptyStory(int32_t difficulty) {
    if (!GameData::storyAreaLists()) GameData::SetStoryAreaLists(std::make_shared<GameData::StoryAreaLists>());
    auto& list = GameData::storyAreaLists()->GetOrAdd(difficulty);
    // A list that already exists is kept with its areas.
    if (!list) list = std::make_shared<GameData::StoryAreaMap>();
    return *this;
  }
  ServerLists& Event(std::shared_ptr<Models::EntityStoryArea> record) {
    if (!GameData::eventAreaList()) GameData::SetEventAreaList(std::make_shared<GameData::StoryAreaMap>());
    GameData::eventAreaList()->GetOrAdd(record->area_id) = record;
    return *this;
  }
  ServerLists& Order(GameDefine::AreaType type, std::shared_ptr<Models::EntityOrderArea> record) {
    // Every type other than OrdinaryOrder lands in the limited list.
    const bool ordinary = type == GameDefine::AreaType::OrdinaryOrder;
    if (ordinary && !GameData::ordinaryOrderAreaList())
      GameData::SetOrdinaryOrderAreaList(std::make_shared<GameData::OrderAreaMap>());
    if (!ordinary && !GameData::limitedOrderAreaList())
      GameData::SetLimitedOrderAreaList(std::make_shared<GameData::OrderAreaMap>());
    auto& list = ordinary ? GameData::ordinaryOrderAreaList() : GameData::limitedOrderAreaList();
    list->GetOrAdd(record->area_id) = record;
    return *this;
  }
};

inline std::shared_ptr<Models::EntitySupportOrderMission> SupportOrder(const std::string& id, int32_t areaID,
                                                                       const std::string& owner) {
  auto order = std::make_shared<Models::EntitySupportOrderMission>();
  order->order_mission_id = id;
  order->area_id = areaID;
  order->owner_user_id = owner;
  order->detail = std::make_shared<Models::EntityUserDetail>();
  // The tags let a test see that the name reaches the row unchanged. closed_at and the profile are
  // left for the test to set.
  order->detail->name = "<b>" + owner + "</b>";
  return order;
}

}  // namespace OutGame::Mission::testing

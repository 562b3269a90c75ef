#pragma once
// The templates of the battle's announcements and short-lived presentation objects, loaded once
// per process from the bundle "battle".
#include "engine/Object.h"
#include "engine/RefList.h"

namespace Battle {

class BattleAssetBundleSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.BattleAssetBundleSettings";
  static constexpr const char* kBundleName = "battle";
  static constexpr const char* kAssetName = "battleassetbundlesettings";
  static constexpr int kAnnouncerCount = 5;
  static constexpr int kLauncherCount = 13;

  engine::RefList<engine::Object> _ANNOUNCER_TEMPLATE = engine::RefList<engine::Object>(kAnnouncerCount);
  engine::RefList<engine::Object> _LAUNCHER_TEMPLATE = engine::RefList<engine::Object>(kLauncherCount);

  // The loaded settings; null until the resource cache sets them.
  static BattleAssetBundleSettings* Instance();
  static void SetInstance(BattleAssetBundleSettings* settings);

  static void DescribeFields(auto& f) {
    f.Field("_ANNOUNCER_TEMPLATE", &BattleAssetBundleSettings::_ANNOUNCER_TEMPLATE);
    f.Field("_LAUNCHER_TEMPLATE", &BattleAssetBundleSettings::_LAUNCHER_TEMPLATE);
  }
};

}  // namespace Battle

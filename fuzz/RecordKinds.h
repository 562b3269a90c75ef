#pragma once
// The twelve local record kinds, a record folder of the process's own, and the development
// cipher key the committed record files are written with.
#include <functional>
#include <memory>
#include <vector>

#include "data/records/BadgeRecord.h"
#include "data/records/BattleOptionRecord.h"
#include "data/records/BattleTutorialReadRecord.h"
#include "data/records/DataBaseRecord.h"
#include "data/records/FStorageManager.h"
#include "data/records/FavoriteRecord.h"
#include "data/records/InterruptDescriptionReadRecord.h"
#include "data/records/JsonSerializer.h"
#include "data/records/MissionCheckRecord.h"
#include "data/records/NewsReadRecord.h"
#include "data/records/OptionRecord.h"
#include "data/records/OutGameTutorialRecord.h"
#include "data/records/PurchaseRecord.h"
#include "data/records/UserRecord.h"
#include "engine/Application.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

using RecordMaker = std::function<std::shared_ptr<data::record::RecordBase>()>;

inline const std::vector<RecordMaker>& RecordKinds() {
  using namespace data::record;
  static const std::vector<RecordMaker> kinds = {
      [] { return std::make_shared<UserRecord>(); },
      [] { return std::make_shared<OptionRecord>(); },
      [] { return std::make_shared<NewsReadRecord>(); },
      [] { return std::make_shared<BattleOptionRecord>(); },
      [] { return std::make_shared<InterruptDescriptionReadRecord>(); },
      [] { return std::make_shared<FavoriteRecord>(); },
      [] { return std::make_shared<BadgeRecord>(); },
      [] { return std::make_shared<DataBaseRecord>(); },
      [] { return std::make_shared<BattleTutorialReadRecord>(); },
      [] { return std::make_shared<OutGameTutorialRecord>(); },
      [] { return std::make_shared<MissionCheckRecord>(); },
      [] { return std::make_shared<PurchaseRecord>(); },
  };
  return kinds;
}

// A fresh world whose record folder is the process's own; the cipher key is the build
// environment's, read from the built-in resources.
inline void SetUpRecords() {
  FreshWorld();
  engine::Application::SetPersistentDataPath((Scratch() / "records").string());
  std::filesystem::create_directories(Scratch() / "records");
}

struct LoadOutcome {
  ZVLib::IO_RESULT result = ZVLib::IO_RESULT::NONE;
  std::shared_ptr<data::record::RecordBase> record;
};

inline LoadOutcome Load(ZVLib::FStorageManager& manager, const std::shared_ptr<data::record::RecordBase>& into) {
  LoadOutcome outcome;
  manager.Load(into, [&](ZVLib::IO_RESULT result, ZVLib::DataInfo& info) {
    outcome.result = result;
    outcome.record = std::dynamic_pointer_cast<data::record::RecordBase>(info.serializeInterface);
  });
  return outcome;
}

}  // namespace fuzz

#pragma once
#include <memory>
#include <unordered_set>

#include "data/records/BadgeRecord.h"
#include "data/records/BattleOptionRecord.h"
#include "data/records/BattleTutorialReadRecord.h"
#include "data/records/DataBaseRecord.h"
#include "data/records/FStorageManager.h"
#include "data/records/FavoriteRecord.h"
#include "data/records/InterruptDescriptionReadRecord.h"
#include "data/records/MissionCheckRecord.h"
#include "data/records/NewsReadRecord.h"
#include "data/records/OptionRecord.h"
#include "data/records/OutGameTutorialRecord.h"
#include "data/records/PurchaseRecord.h"
#include "data/records/UserRecord.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace data::record {

// Owns the twelve local records. Start-up loads them all once; screens then read a record
// here, change it in memory and save it through the banker. A successful load fills the
// banker's record object in place, so a pointer from a getter stays valid as long as the
// banker lives. Everything runs synchronously on the main thread.
class RecordBanker : public foundation::ComponentSingleton<RecordBanker> {
 public:
  // Loads the twelve records one after the other. A record without a file keeps its
  // defaults; one whose file and backup both fail is reset to its defaults on disk, with the
  // damaged files moved aside (".bad") rather than deleted. A record whose files could not be
  // read at all keeps its defaults in memory and is not saved until a later load reads it, so
  // that the files, which may be good, stay as they are.
  void LoadAll();
  // Saves one of the banker's records synchronously (`async` is ignored); does nothing unless
  // the application is playing. Any other record reports NONE; a record held back by a load
  // that could not read its files reports SAVE_FAILED.
  void Save(ZVLib::IFSerialize* record, ZVLib::FinishHandler finishHandler = {}, bool async = false);
  // True for NONE and LOAD_SUCCESS. For LOAD_FAILED the record's files are moved aside and the
  // record is saved as it is in memory (not when the files could not be moved: they stay);
  // for LOAD_IO_FAILED the record is held back from saving. Both answer false.
  bool ErrorHandling(ZVLib::IFSerialize* record, ZVLib::IO_RESULT result, bool async);
  void ClearAll() {}

  UserRecord* userRecord() const { return _userRecord.get(); }
  OptionRecord* optionRecord() const { return _optionRecord.get(); }
  NewsReadRecord* newsReadRecord() const { return _newsReadRecord.get(); }
  BattleOptionRecord* battleOptionRecord() const { return _battleOptionRecord.get(); }
  InterruptDescriptionReadRecord* interruptDescriptionReadRecord() const {
    return _interruptDescriptionReadRecord.get();
  }
  FavoriteRecord* favoriteRecord() const { return _favoriteRecord.get(); }
  BadgeRecord* badgeRecord() const { return _badgeRecord.get(); }
  DataBaseRecord* dataBaseRecord() const { return _dataBaseRecord.get(); }
  BattleTutorialReadRecord* battleTutorialReadRecord() const { return _battleTutorialReadRecord.get(); }
  OutGameTutorialRecord* outGameTutorialRecord() const { return _outGameTutorialRecord.get(); }
  MissionCheckRecord* missionCheckRecord() const { return _missionCheckRecord.get(); }
  PurchaseRecord* purchaseRecord() const { return _purchaseRecord.get(); }

 protected:
  void OnInitialize() override;

 private:
  template <class T>
  void Load(std::shared_ptr<T>& field);
  // The banker's own pointer to the record; null for any other record.
  std::shared_ptr<ZVLib::IFSerialize> Hold(ZVLib::IFSerialize* record) const;

  std::unique_ptr<ZVLib::FStorageManager> _storageManager;
  std::shared_ptr<UserRecord> _userRecord;
  std::shared_ptr<OptionRecord> _optionRecord;
  std::shared_ptr<NewsReadRecord> _newsReadRecord;
  std::shared_ptr<BattleOptionRecord> _battleOptionRecord;
  std::shared_ptr<InterruptDescriptionReadRecord> _interruptDescriptionReadRecord;
  std::shared_ptr<FavoriteRecord> _favoriteRecord;
  std::shared_ptr<BadgeRecord> _badgeRecord;
  std::shared_ptr<DataBaseRecord> _dataBaseRecord;
  std::shared_ptr<BattleTutorialReadRecord> _battleTutorialReadRecord;
  std::shared_ptr<OutGameTutorialRecord> _outGameTutorialRecord;
  std::shared_ptr<MissionCheckRecord> _missionCheckRecord;
  std::shared_ptr<PurchaseRecord> _purchaseRecord;
  // Records whose files could not be read; saving them could overwrite good files.
  std::unordered_set<const ZVLib::IFSerialize*> _heldBack;
};

}  // namespace data::record

#include "data/records/RecordBanker.h"

#include "data/records/JsonSerializer.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace data::record {

namespace {

// The twelve records of one banker, made and freed together: one block instead of one each.
// Declared in the getters' order, so they are made and destroyed in the order they were apart.
struct Records {
  UserRecord user;
  OptionRecord option;
  NewsReadRecord newsRead;
  BattleOptionRecord battleOption;
  InterruptDescriptionReadRecord interruptDescriptionRead;
  FavoriteRecord favorite;
  BadgeRecord badge;
  DataBaseRecord dataBase;
  BattleTutorialReadRecord battleTutorialRead;
  OutGameTutorialRecord outGameTutorial;
  MissionCheckRecord missionCheck;
  PurchaseRecord purchase;
};

// A record's own pointer shares the block: any one held (a save's handler may keep it) keeps
// every record alive.
template <class T>
std::shared_ptr<T> Share(const std::shared_ptr<Records>& records, T& record) {
  return std::shared_ptr<T>(records, &record);
}

}  // namespace

void RecordBanker::OnInitialize() {
  _storageManager = std::make_unique<ZVLib::FStorageManager>(std::make_shared<Record::JsonSerializer>());
  const auto records = std::make_shared<Records>();
  _userRecord = Share(records, records->user);
  _optionRecord = Share(records, records->option);
  _newsReadRecord = Share(records, records->newsRead);
  _battleOptionRecord = Share(records, records->battleOption);
  _interruptDescriptionReadRecord = Share(records, records->interruptDescriptionRead);
  _favoriteRecord = Share(records, records->favorite);
  _badgeRecord = Share(records, records->badge);
  _dataBaseRecord = Share(records, records->dataBase);
  _battleTutorialReadRecord = Share(records, records->battleTutorialRead);
  _outGameTutorialRecord = Share(records, records->outGameTutorial);
  _missionCheckRecord = Share(records, records->missionCheck);
  _purchaseRecord = Share(records, records->purchase);
  ComponentSingleton::OnInitialize();
}

template <class T>
void RecordBanker::Load(std::shared_ptr<T>& field) {
  _heldBack.erase(field.get());
  _storageManager->Load(
      field,
      [&](ZVLib::IO_RESULT ret, ZVLib::DataInfo& info) {
        if (!ErrorHandling(field.get(), ret, false)) return;
        // Filled in place: callers may keep the pointer from a getter.
        const auto loaded = std::dynamic_pointer_cast<T>(info.serializeInterface);
        if (loaded && loaded != field) *field = std::move(*loaded);
      },
      false);
}

void RecordBanker::LoadAll() {
  if (!_storageManager) return;
  Load(_userRecord);
  Load(_optionRecord);
  Load(_newsReadRecord);
  Load(_battleOptionRecord);
  Load(_interruptDescriptionReadRecord);
  Load(_favoriteRecord);
  Load(_badgeRecord);
  Load(_dataBaseRecord);
  Load(_battleTutorialReadRecord);
  Load(_outGameTutorialRecord);
  Load(_missionCheckRecord);
  Load(_purchaseRecord);
}

void RecordBanker::Save(ZVLib::IFSerialize* record, ZVLib::FinishHandler finishHandler, bool) {
  if (!engine::Application::IsPlaying() || !_storageManager) return;
  auto held = Hold(record);
  if (held && _heldBack.contains(record)) {
    engine::Debug::LogError("record banker: a record whose files could not be read is not saved");
    ZVLib::DataInfo info;
    info.serializeInterface = std::move(held);
    info.filePath = record->filePath();
    info.backup = record->backup();
    if (finishHandler) finishHandler(ZVLib::IO_RESULT::SAVE_FAILED, info);
    return;
  }
  _storageManager->Save(std::move(held), std::move(finishHandler), false);
}

bool RecordBanker::ErrorHandling(ZVLib::IFSerialize* record, ZVLib::IO_RESULT result, bool) {
  if (result != ZVLib::IO_RESULT::LOAD_FAILED && result != ZVLib::IO_RESULT::LOAD_IO_FAILED) return true;
  if (record == nullptr || !_storageManager) return false;
  if (result == ZVLib::IO_RESULT::LOAD_IO_FAILED) {
    if (Hold(record)) _heldBack.insert(record);
    return false;
  }
  // Damaged files are kept aside for a later look instead of being destroyed; files that
  // cannot be moved are not overwritten either.
  const std::string path = record->filePath();
  if (!path.empty() && (!_storageManager->MoveAside(path) ||
                        !_storageManager->MoveAside(path + std::string(ZVLib::FStorageManager::backupKey)))) {
    engine::Debug::LogError("record banker: the damaged files of a record stay as they are");
    return false;
  }
  _heldBack.erase(record);  // its files were read and found damaged
  Save(record, {}, false);
  return false;
}

std::shared_ptr<ZVLib::IFSerialize> RecordBanker::Hold(ZVLib::IFSerialize* record) const {
  if (record == nullptr) return nullptr;
  const std::shared_ptr<ZVLib::IFSerialize> own[] = {
      _userRecord,         _optionRecord,       _newsReadRecord,           _battleOptionRecord,
      _interruptDescriptionReadRecord, _favoriteRecord, _badgeRecord,     _dataBaseRecord,
      _battleTutorialReadRecord,       _outGameTutorialRecord, _missionCheckRecord, _purchaseRecord,
  };
  for (const auto& held : own) {
    if (held.get() == record) return held;
  }
  return nullptr;
}

}  // namespace data::record

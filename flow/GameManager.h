/*
 * Keeps the state that has to survive a scene change in one singleton and offers parts of it
 * through three interfaces, so that battle and lobby code need not know this class. The setters
 * just store: they neither check a value nor tell anyone about it, so a screen must write its
 * choice before the next screen reads it. Absence is expressed by an empty optional, a null
 * pointer or a zero number, depending on the member.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "app/ICommonCanvas.h"
#include "app/ICurrentSelections.h"
#include "battle/flow/BattleRewardData.h"
#include "battle/flow/IGameManager.h"
#include "data/master/LobbyRows.h"
#include "engine/ui/Canvas.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace Ostrel::Network::Models {
// Declarations are enough here, as the class holds these two types through shared_ptr only. Code
// that looks inside them has to include their full definitions.
class EntityUserDetail;
class ResponseLotteryCast;
}  // namespace Ostrel::Network::Models

namespace app {

// The persistent holder of what one screen chooses and a later one reads (the battle being
// prepared, the last selections, deck numbers, the lottery choice, the last rewards). It owns
// the common canvas and provides the error pop-up of the logging front end.
class GameManager : public foundation::ComponentSingleton<GameManager>,
                    public ICommonCanvas,
                    public ICurrentSelections,
                    public Battle::IGameManager {
 public:
  static constexpr const char* COMMON_CANVAS_PATH = "Templates/CommonCanvas";
  // Shown instead of the detail of an error in builds that are not for development.
  static constexpr const char* GENERIC_ERROR_LABEL = "e_unexpected_error";

  enum class FADE_TYPE : int32_t { NORMAL = 0, RAINBOW = 1, RESULT_WIN = 2, RESULT_LOSE = 3 };

  // Hides the struct of the same name inherited from Battle::IGameManager, which is why the
  // interface's version is written with its full scope in this class.
  struct SingleBattleParams {
    int missionID = 0;
    int deckNumber = 0;
    std::optional<std::string> helperID;
    std::optional<std::string> orderMissionID;
    bool isCleared = false;
    // Resets every field by hand. A new field must be reset here too, or the previous battle's
    // value would carry over into the next.
    void Clear() {
      isCleared = false;
      missionID = 0;
      deckNumber = 0;
      helperID.reset();
      orderMissionID.reset();
    }
  };

  // --- cross-screen choices --------------------------------------------------------------------
  SingleBattleParams& singleBattleParams() { return _singleBattleParams; }
  // Hands out the map itself for writing. Reading it with operator[] adds a false entry for an
  // unknown area, which IsPlayedArea treats the same as no entry.
  std::map<int, bool>& playedArea() { return _playedArea; }
  // Returns a reference to the member, which changes with the next SetHelper. Helper() returns a
  // shared copy instead, which keeps the old object alive across such a change.
  const std::shared_ptr<Ostrel::Network::Models::EntityUserDetail>& helper() const { return _helper; }
  void SetHelper(std::shared_ptr<Ostrel::Network::Models::EntityUserDetail> v) override { _helper = std::move(v); }
  std::shared_ptr<Ostrel::Network::Models::EntityUserDetail> Helper() const override { return _helper; }
  // No helper and an empty helper id look the same to the caller: both come back as an empty
  // string.
  std::string SingleBattleHelperID() const override { return _singleBattleParams.helperID.value_or(std::string()); }
  int LastFocusDeckNumber() const override { return _lastForcusDeckNumber; }
  void SetLastFocusDeckNumber(int v) override { _lastForcusDeckNumber = v; }
  // An empty optional and an optional holding an empty list are different states. The reference
  // shows whatever the setter stored last, so copy it to keep a value.
  const std::optional<std::vector<int>>& DeckNumbersForCAList() const override { return _deckNumbersForCAList; }
  void SetDeckNumbersForCAList(std::optional<std::vector<int>> v) override { _deckNumbersForCAList = std::move(v); }
  int CurrentEditDeckNumber() const override { return _currentEditDeckNumber; }
  void SetCurrentEditDeckNumber(int v) { _currentEditDeckNumber = v; }
  // SceneChanger::Next stores a non-zero sub id here before it loads SceneGasha. A sub id of 0
  // leaves the present value as it was.
  const std::optional<int>& bannerDetailId() const { return _bannerDetailId; }
  void SetBannerDetailId(std::optional<int> v) { _bannerDetailId = v; }
  const std::optional<int>& GashaSelectId() const { return _gashaSelectId; }
  void SetGashaSelectId(std::optional<int> v) { _gashaSelectId = v; }
  const std::shared_ptr<Ostrel::Network::Models::ResponseLotteryCast>& GashaLotteryCast() const { return _gashaLotteryCast; }
  void SetGashaLotteryCast(std::shared_ptr<Ostrel::Network::Models::ResponseLotteryCast> v) { _gashaLotteryCast = std::move(v); }
  const std::optional<std::vector<Master::mst_lottery_hotimage>>& GashaHotItemData() const { return _gashaHotItemData; }
  void SetGashaHotItemData(std::optional<std::vector<Master::mst_lottery_hotimage>> v) { _gashaHotItemData = std::move(v); }
  const std::shared_ptr<Battle::BattleRewardData>& battleRewardData() const { return _battleRewardData; }
  // Also the end point of the handOverRewards callback installed in OnInitialize. Storing null
  // removes the last rewards, after which RewardMissionID() returns 0.
  void SetBattleRewardData(std::shared_ptr<Battle::BattleRewardData> v) { _battleRewardData = std::move(v); }
  int LastSelectedAreaID() const override { return _lastSelectedAreaID; }
  void SetLastSelectedAreaID(int v) override { _lastSelectedAreaID = v; }
  int LastSelectedMissionID() const override { return _lastSelectedMissionID; }
  void SetLastSelectedMissionID(int v) override { _lastSelectedMissionID = v; }
  int LastSelectedOrderAreaID() const override { return _lastSelectedOrderAreaID; }
  void SetLastSelectedOrderAreaID(int v) override { _lastSelectedOrderAreaID = v; }
  int LastSelecteOrderdMissionID() const override { return _lastSelecteOrderdMissionID; }
  void SetLastSelecteOrderdMissionID(int v) override { _lastSelecteOrderdMissionID = v; }

  // --- Battle::IGameManager: the mission screen's battle being prepared ----------------------
  void ClearSingleBattleParams() override { _singleBattleParams.Clear(); }
  void SetSingleBattleParams(const Battle::IGameManager::SingleBattleParams& params) override;
  // Drops the helper but keeps the mission, deck, order mission and cleared flag, unlike
  // ClearSingleBattleParams.
  void ClearSingleBattleHelperID() override { _singleBattleParams.helperID.reset(); }
  bool IsPlayedArea(int32_t areaID) const override;
  // 0 stands for no stored rewards, so callers need no null check of their own.
  int32_t RewardMissionID() const override { return _battleRewardData ? _battleRewardData->missionID : 0; }
  std::shared_ptr<Battle::BattleRewardData> CurrentBattleRewardData() const override { return _battleRewardData; }
  bool IsSingleBattleCleared() const override { return _singleBattleParams.isCleared; }

  // --- common canvas ---------------------------------------------------------------------------
  engine::Canvas* commonCanvas() const { return _commonCanvas.Get(); }
  engine::SceneObject* commonCanvasObject() override;

  // --- direct scene loads ----------------------------------------------------------------------
  FADE_TYPE fadeType() const { return _fadeType; }
  void SetFadeType(FADE_TYPE v) { _fadeType = v; }
  // LoadLevel moves these three records on its own. SceneChanger does not touch them, so a change
  // made through it shows up here only if some caller uses the setters.
  GameDefine::GAMESCENE prevScene() const { return _prevScene; }
  void SetPrevScene(GameDefine::GAMESCENE v) { _prevScene = v; }
  GameDefine::GAMESCENE nowScene() const { return _nowScene; }
  void SetNowScene(GameDefine::GAMESCENE v) { _nowScene = v; }
  GameDefine::GAMESCENE nextScene() const { return _nextScene; }
  void SetNextScene(GameDefine::GAMESCENE v) { _nextScene = v; }
  // The battle's exit: loads the scene at once, not through the scene changer.
  void LoadLevel(GameDefine::GAMESCENE scene, FADE_TYPE fadetype = FADE_TYPE::NORMAL);

  // --- errors ----------------------------------------------------------------------------------
  // Stops every fade and shows the error in an OK box; fades resume once it is answered.
  void OnPopupError(const std::string& message, bool assert);
  void TestLogCallBackHandler(const std::string& condition, const std::string& stackTrace, int type);

  static void DescribeFields(auto&) {}

 protected:
  void OnInitialize() override;
  void OnFinalize() override;

 private:
  // Static, so the suspended routine does not depend on the manager still being alive.
  static engine::Routine LoadLevelRoutine(std::string sceneName);

  SingleBattleParams _singleBattleParams;
  std::map<int, bool> _playedArea;
  std::shared_ptr<Ostrel::Network::Models::EntityUserDetail> _helper;
  // Starts at 1, unlike the other plain numbers here, which start at 0.
  int _lastForcusDeckNumber = 1;
  std::optional<std::vector<int>> _deckNumbersForCAList;
  int _currentEditDeckNumber = 0;
  // Empty until set, which keeps "nothing chosen" apart from an id of 0.
  std::optional<int> _bannerDetailId;
  std::optional<int> _gashaSelectId;
  std::shared_ptr<Ostrel::Network::Models::ResponseLotteryCast> _gashaLotteryCast;
  std::optional<std::vector<Master::mst_lottery_hotimage>> _gashaHotItemData;
  std::shared_ptr<Battle::BattleRewardData> _battleRewardData;
  int _lastSelectedAreaID = 0;
  int _lastSelectedMissionID = 0;
  int _lastSelectedOrderAreaID = 0;
  int _lastSelecteOrderdMissionID = 0;
  // A Ref, not a plain pointer, so it tests false once the canvas object has been destroyed.
  engine::Ref<engine::Canvas> _commonCanvas;
  FADE_TYPE _fadeType = FADE_TYPE::NORMAL;
  // NONE until a load or a setter changes it, so the first LoadLevel records NONE as the previous
  // scene unless SetNowScene ran before.
  GameDefine::GAMESCENE _prevScene = GameDefine::GAMESCENE::NONE;
  GameDefine::GAMESCENE _nowScene = GameDefine::GAMESCENE::NONE;
  GameDefine::GAMESCENE _nextScene = GameDefine::GAMESCENE::NONE;
};

}  // namespace app

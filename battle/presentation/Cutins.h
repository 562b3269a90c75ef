#pragma once
// Cut-ins laid over the battle: the boss announcement, the enemy activation, a character's burst
// ability, a buddy's divider skill and the all-burst charge of the party. Each is a copy of a
// battle launcher template that plays its own animation and goes by itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/ImagePositionCorrection.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/RefList.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableGraph.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Battle {

class Actor;

class CutinUtility {
 public:
  static constexpr const char* kBossNameNode = "namespace";
  static constexpr const char* kNoBossText = "ボス情報なしorプレビュー中";
  static constexpr const char* kBurstPictureNode = "chara_ilust";
  static constexpr float kBurstAbilityTime = 2.0f;

  CutinUtility() = delete;
  static engine::SceneObject* PlayBoss();
  static engine::SceneObject* PlayActivation();
  static engine::SceneObject* PlayBurstAbility(Actor& actor);

  // The first canvas of a cut-in renders with the battle's interface camera.
  static void UseInterfaceCamera(engine::SceneObject* cutin);
  // The battle manager destroys it after that many battle seconds (the object itself without a
  // manager).
  static void DestroyAfterBattleTime(engine::SceneObject* object, float seconds);
  // The battle announcer's picture corrections; null without them.
  static const ImagePositionCorrection* Corrections();
};

// Ends a cut-in after its time and tells whoever waits on it.
class FinishCutIn : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.FinishCutIn";
  float _FINISH_TIME = 0.0f;
  std::function<void()> onFinished;

  static void DescribeFields(auto& f) { f.Field("_FINISH_TIME", &FinishCutIn::_FINISH_TIME); }

 protected:
  void Start() override;
  void OnDestroy() override;
};

enum class DividerBackgrounds : int32_t { NONE = 0, FIRE = 1, ICE = 2, THUNDER = 3, GOD = 4, BUFF = 5, DEBUFF = 6 };

class DividerCutInController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.DividerCutInController";
  engine::RefList<engine::Sprite> backgrounds;
  engine::RefList<engine::Sprite> rarities;
  engine::Ref<engine::SceneObject> holder, bg, charilust, charilust_big, text;
  engine::Ref<engine::Animator> anim;
  engine::RefList<engine::SceneObject> turnOnObjects;
  int32_t rarity = 1;
  DividerBackgrounds background_id = DividerBackgrounds::NONE;

  void setRarityAndBackground(int32_t rarity, DividerBackgrounds background);
  // Out-of-range rarities and backgrounds leave their image as it is.
  void reset();
  void setChar(engine::Sprite* picture);
  void setTitle(const std::string& title);

  static void DescribeFields(auto& f) {
    f.Field("backgrounds", &DividerCutInController::backgrounds);
    f.Field("rarities", &DividerCutInController::rarities);
    f.Field("holder", &DividerCutInController::holder);
    f.Field("bg", &DividerCutInController::bg);
    f.Field("charilust", &DividerCutInController::charilust);
    f.Field("charilust_big", &DividerCutInController::charilust_big);
    f.Field("text", &DividerCutInController::text);
    f.Field("anim", &DividerCutInController::anim);
    f.Field("turnOnObjects", &DividerCutInController::turnOnObjects);
  }

 protected:
  void Update() override;
};

class DividerCutinUtility {
 public:
  DividerCutinUtility() = delete;
  static DividerCutInController* Play(Actor& actor);
  // The background of a buddy skill: from its first effect's type, and for damage its element.
  static DividerBackgrounds BackgroundOf(int32_t effectType, int32_t element);
};

class EatAllAtOnceCutInController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.EatAllAtOnceCutInController";
  static constexpr float kWideAspect = 1.5f;
  static constexpr float kProportion43 = 0.746f;
  enum class PlayerNum : int32_t { P1 = 0, P2 = 1, P3 = 2 };

  engine::RefList<engine::AnimationClip> clipList, clipList43;
  PlayerNum playerNum = PlayerNum::P1;
  engine::Ref<engine::SceneObject> characterContainer;
  engine::RefList<engine::Image> charImages, charImages43;
  engine::Ref<engine::Animator> anim;
  std::function<void()> onFinished;

  ~EatAllAtOnceCutInController() override;

  static bool Is43();
  void UpdateData();
  void SetCharactersSprites(const std::vector<engine::Sprite*>& pictures);
  void correctSprite(engine::Image* slot, engine::Sprite* picture, const ImagePositionCorrection* corrections);
  void PlayCutIn(std::function<void()> onFinished);
  void Play(engine::AnimationClip* clip);
  void SetSpeedAnimator(float value);
  void DisconnectMixerInputs();

  engine::PlayableGraph* graph() const { return graph_.get(); }
  const engine::AnimationMixerPlayable& mixer() const { return mixer_; }
  const engine::AnimationClipPlayable& currentPlayable() const { return currentPlayable_; }
  bool uses43() const { return uses43_; }

  static void DescribeFields(auto& f) {
    f.Field("clipList", &EatAllAtOnceCutInController::clipList);
    f.Field("clipList43", &EatAllAtOnceCutInController::clipList43);
    f.Field("characterContainer", &EatAllAtOnceCutInController::characterContainer);
    f.Field("charImages", &EatAllAtOnceCutInController::charImages);
    f.Field("charImages43", &EatAllAtOnceCutInController::charImages43);
    f.Field("anim", &EatAllAtOnceCutInController::anim);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const engine::RefList<engine::AnimationClip>& inUseClipList() const { return uses43_ ? clipList43 : clipList; }
  const engine::RefList<engine::Image>& inUseCharImages() const { return uses43_ ? charImages43 : charImages; }
  engine::AnimationClip* ClipForParty() const;
  void StopListening();

  bool uses43_ = false;
  std::unique_ptr<engine::PlayableGraph> graph_;
  engine::AnimationMixerPlayable mixer_;
  engine::AnimationClipPlayable currentPlayable_;
  std::optional<engine::Event<float>::Token> speedToken_;
  bool finished_ = false;
};

// Sounds the cut-in animations call at their key frames.
class PlaySound : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.PlaySound";
  void PlayEatAllAtOnceSFX();
  void PlayWinCutInSFX();
  static void DescribeFields(auto&) {}
};

class EatAllAtOnceCutinUtility {
 public:
  EatAllAtOnceCutinUtility() = delete;
  // With no character able to take part nothing is shown and `onFinished` runs at once.
  static EatAllAtOnceCutInController* Play(std::function<void()> onFinished);
  static bool IsPlay();
  // The pictures of the characters with hit points and no action-blocking state, in order.
  static std::vector<engine::Sprite*> ChargeablePictures();
};

}  // namespace Battle

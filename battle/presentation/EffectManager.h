#pragma once
// The battle scene's effect service: hands out pooled effects inside fresh holders, keeps each
// actor's looping ailment effects until the ailment goes, and carries the lock under which a skill
// event's fly texts wait to appear together. Serves IEffectManager while it lives.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/actors/BattleCalculator.h"
#include "battle/actors/StatusAilments.h"
#include "battle/presentation/ActorEffectTexts.h"
#include "battle/presentation/FlyTextConfig.h"
#include "battle/presentation/ValueEffect.h"
#include "data/battle/ActorParameterType.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/presentation/PoolEffectParent.h"
#include "battle/presentation/SkillEffectPresentation.h"
#include "battle/presentation/TotalDamageText.h"
#include "battle/hud/StatusIcon.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector3.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {
class Actor;
}

namespace Battle::Effect {

class EffectManager : public foundation::SingletonBehaviour<EffectManager>, public Presentation::IEffectManager {
 public:
  static constexpr const char* kTypeName = "Battle.Effect.EffectManager";
  using foundation::SingletonBehaviour<EffectManager>::Instance;

  bool locked() const { return _locked; }
  // Setting the value in force does nothing; releasing raises onUnlock after storing.
  void SetLocked(bool value);
  engine::Event<>& onUnlock() { return onUnlock_; }

  // A new "effectParent" holder with the effect as its only child, scaled; null without template.
  engine::SceneObject* Generate(const engine::SceneObject* effectTemplate, const engine::Vector3& scale);
  void AddPoolEffect(engine::Object* effectTemplate) override;

  void PoolStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, engine::SceneObject* holder);
  void RemoveStatusAilmentEffectObject(Actor* actor, float delay);
  void RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float delay);
  void RemoveStatusAilmentFromAll();
  // True while the actor has an entry, even an empty one.
  bool IsShowingStatusAilmentEffect(Actor* actor) const;
  // True while the actor has at least one recorded ailment effect.
  bool HasStatusAilmentEffectObjects(Actor* actor) const;

  PoolEffectParent* poolEffectParent() const { return poolEffectParent_.Get(); }

  // --- fly texts: each returns the new text, or null without a fly-text template ---------------
  ValueEffect* GenerateText(Actor* actor, const std::string& text, const engine::Color& inlineColor,
                            const engine::Color& outlineColor, int32_t fontSize,
                            ValueEffect::AnimationType animationType, bool isRandomPosition, bool numericValue,
                            bool ignoreStop);
  ValueEffect* GenerateDamageText(Actor* actor, int64_t damage, bool critical, AttackSituationType situationType,
                                  bool ignoreStop, bool invalidDamage);
  ValueEffect* GenerateHealText(Actor* actor, int64_t value);
  ValueEffect* GenerateStatusAilmentText(Actor* actor, StatusAilments ailment, int32_t skillEffect);
  ValueEffect* GenerateParameterEffectText(Actor* actor, ActorParameterType parameterType, bool buff,
                                           int32_t skillEffect);
  ValueEffect* GenerateApplyEffectText(Actor* actor, const std::string& text, bool goodEffect, int32_t skillEffect);
  ValueEffect* GenerateMissText(Actor* actor);
  ValueEffect* GenerateMovingMissText(Actor* actor);
  ValueEffect* GenerateResistText(Actor* actor);
  ValueEffect* GenerateReflectText(Actor* actor);
  ValueEffect* GenerateDownText(Actor* actor);
  ValueEffect* GenerateNoEffectText(Actor* actor);
  ValueEffect* GenerateCoolTimeChargeText(Actor* actor, int32_t count);

  // Shows the sum in the display's own place in the interface; the world position is not used.
  void DisplayTotalDamageText(const engine::Vector3& position, int32_t value);
  void HideTotalDamageText();

  const FlyTextConfigData& flyTextConfig() const { return flyTextConfig_; }

  engine::Ref<engine::SceneObject> valueEffectTemplate;
  engine::Ref<engine::RectTransform> effectCanvas;
  engine::Ref<TotalDamageText> totalDamageText;
  // Made beside ailment and parameter texts, just left of the word; none shows without it.
  engine::Ref<Hud::StatusIcon> statusIconTemplate;

  static void DescribeFields(auto& f) {
    f.Field("totalDamageText", &EffectManager::totalDamageText);
    f.Field("valueEffectTemplate", &EffectManager::valueEffectTemplate);
    f.Field("effectCanvas", &EffectManager::effectCanvas);
    f.Field("statusIconTemplate", &EffectManager::statusIconTemplate);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 public:
  ~EffectManager() override;

 private:
  struct ActorEffects {
    Actor* key = nullptr;
    std::vector<std::pair<StatusAilments, engine::Ref<engine::SceneObject>>> holders;
  };
  ActorEffects* Find(Actor* actor);
  const ActorEffects* Find(Actor* actor) const;
  void DestroyLater(engine::SceneObject* holder, float delay);

  // Insertion-ordered: actors in the order their first effect was recorded.
  std::vector<ActorEffects> statusAilmentEffectObjects_;
  FlyTextConfigData flyTextConfig_;
  bool _locked = false;
  engine::Event<> onUnlock_;
  engine::Ref<PoolEffectParent> poolEffectParent_;
  std::unique_ptr<ActorEffectTexts> observerTexts_;
  std::unique_ptr<SkillEffectPresentation> skillEffects_;
  // A text copied from the template in use, or one taken back from the pool.
  engine::SceneObject* MakeFlyText();

  // What the texts' pass reads of a text every frame, a cache line a text side by side: a
  // settled text's step reads this and the text's own fields it moves, nothing else.
  struct alignas(64) FlyTextStep {
    // The text itself, null once it ended or was found destroyed; followed only while the text
    // is settled or its link is asked first.
    ValueEffect* shown = nullptr;
    // Twice the hierarchy's version plus the texts' step changes when the text was last found
    // alive, shown, placed, following an actor and with its curve set, plus the frame's step it
    // takes then (see ValueEffect::TimeStep); 0: not found so. While the sum stands the text is
    // all of that still: the pass tells both from one subtraction.
    uint64_t settledAs = 0;
    ValueEffect::Placement placement;
  };
  // The rest of a text's entry, read when it is not settled and at its end; an entry's two
  // halves share their index.
  struct FlyText {
    engine::Ref<ValueEffect> text;
    uint32_t generation = 0;  // the template's, when it was made
    // The hierarchy's version when the text was last found alive and its placement confirmed;
    // 0: never.
    uint64_t placedAt = 0;
  };
  // The live fly texts in the order they were made, stepped from here in one pass rather than
  // one engine call each. An ended or destroyed text leaves a hole, closed once holes are a
  // quarter of the list: closing them every frame would move every text after the frame's first
  // ending.
  std::vector<FlyTextStep> flyTextSteps_;
  std::vector<FlyText> flyTexts_;
  // The entries that let go of their text or found it destroyed: the holes.
  size_t holes_ = 0;
  // A text at the end of its curve lets go of its entry and leaves the canvas for the pool
  // instead of being destroyed.
  void EndFlyText(size_t at);
  // The actors' spots the placements point into, and the epoch now.
  std::vector<ValueEffect::Spot> spots_;
  ValueEffect::CanvasRecord canvasRecord_;
  uint64_t epoch_ = 0;
  // The texts in [from, to) take their placements again when next stepped.
  void ForgetPlacements(size_t from, size_t to);
  // Ended texts, inactive under a holder of their own, each reset to the template and shown
  // again as a new text: ending one and making the next then allocate and free nothing.
  // A new template starts a new generation and the texts of the old one are not kept.
  engine::Ref<engine::SceneObject> flyTextPool_;
  std::vector<engine::Ref<ValueEffect>> pooledTexts_;
  engine::Ref<engine::SceneObject> pooledTemplate_;
  // The template's text, found once for all the texts reset to it.
  engine::Ref<const ValueEffect> pooledOriginal_;
  // Inline: every ending asks, and it is nearly always found already.
  const ValueEffect* PooledOriginal() {
    if (!pooledTemplate_) return nullptr;
    if (const ValueEffect* found = pooledOriginal_.Get()) [[likely]]
      return found;
    return FindPooledOriginal();
  }
  const ValueEffect* FindPooledOriginal();
  uint32_t templateGeneration_ = 0;
};

}  // namespace Battle::Effect

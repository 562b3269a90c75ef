#include "battle/presentation/EffectManager.h"

#include <algorithm>

#include "app/ServiceSlot.h"
#include "app/text/GameTextManager.h"
#include "battle/actors/StatusAilment.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/flow/TimeStopper.h"
#include "battle/flow/BattleManager.h"
#include "battle/presentation/ActorEffectTexts.h"
#include "battle/presentation/PoolableEffect.h"
#include "battle/presentation/SkillEffectPresentation.h"
#include "battle/presentation/ValueEffectStep.h"
#include "engine/HierarchyVersion.h"
#include "engine/Reissue.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "platform/text/CompositeFormat.h"
#include "engine/TypeRegistry.h"

namespace Battle::Effect {

void EffectManager::Awake() {
  engine::SceneObject* pool = engine::SceneObject::Create("PoolEffectParent");
  poolEffectParent_ = pool->AddComponent<PoolEffectParent>();
  pool->GetTransform()->SetLocalPosition({-1000.0f, -1000.0f, -1000.0f});
  Create(false, GetSceneObject());
  onUnlock_ = {};
  if (engine::Ref<FlyTextConfig> asset = engine::Resources::Load<FlyTextConfig>(FlyTextConfig::kResourcePath))
    flyTextConfig_ = FlyTextConfigData(*asset);
  app::ServiceSlot<Presentation::IEffectManager>::Set(this, this);
  observerTexts_ = std::make_unique<ActorEffectTexts>(*this);
  app::ServiceSlot<IActorEffectHandlers>::Set(observerTexts_.get(), this);
  skillEffects_ = std::make_unique<SkillEffectPresentation>(*this);
  app::ServiceSlot<Skill::Effects::ISkillEffectPresentation>::Set(skillEffects_.get(), this);
  ActorEffectTexts* texts = observerTexts_.get();
  engine::Ref<EffectManager> self(this);
  onUnlock_.Add([self, texts] {
    if (self) texts->UnlockAll();
  });
}

EffectManager::~EffectManager() = default;

void EffectManager::Update() {
  if (flyTexts_.empty()) return;
  const size_t count = flyTexts_.size();
  // The spots are kept over changes, where the texts' next placements find them again, until
  // they outnumber the texts (those of actors no text follows any more). A frame adds at most one
  // a text: with room for twice the texts they never move while placements point into them.
  if (spots_.size() > count || spots_.capacity() < 2 * count) {
    spots_.clear();
    spots_.reserve(2 * count);
    ForgetPlacements(0, count);
  }
  ValueEffect::Frame frame = ValueEffect::BeginFrame(spots_, canvasRecord_, ++epoch_);
  // A text confirmed under the hierarchy's version now is alive and placed: nothing is destroyed,
  // moved or reissued without moving the version, so until it moves a text's step reads neither
  // its link nor its target's. A step (the projection included) only reads the hierarchy; an
  // ending text changes it, and its callbacks may change anything, so every text after one is
  // confirmed again, and next frame so is every text before it. While the step changes stand
  // too, a text found shown, following an actor and with its curve set still is: it is settled,
  // and its step reads only its small record, its spot and what it moves.
  uint64_t settled = 2 * (engine::HierarchyVersion() + ValueEffect::StepChanges());
  // Texts made while stepping join the list's end and wait for the next frame, as a new
  // behaviour would. The list is taken again only after an ending text, whose callbacks may
  // make texts.
  FlyTextStep* first = flyTextSteps_.data();
  FlyTextStep* end = first + count;
  for (FlyTextStep* step = first; step != end; ++step) {
    ValueEffect* text = step->shown;
    bool ended;
    ValueEffect::Placement& placement = step->placement;
    if (const uint64_t timeStep = step->settledAs - settled; timeStep <= 1) [[likely]] {
      text->Follow(frame, placement);
      ended = text->StepFollowing(frame, static_cast<uint8_t>(timeStep));
    } else {
      if (!text) continue;
      FlyText& entry = flyTexts_[static_cast<size_t>(step - first)];
      const uint64_t version = engine::HierarchyVersion();
      if (entry.placedAt != version || text->targetKey() != placement.actor) {
        if (!entry.text) {
          step->shown = nullptr;
          ++holes_;
          continue;
        }
        if (!text->IsActiveAndEnabled()) continue;
        text->ConfirmPlacement(frame, placement, entry.placedAt);
        entry.placedAt = version;
      } else if (!text->IsActiveAndEnabled()) {
        continue;
      }
      if (placement.actor && text->textAnimation()) {
        step->settledAs = settled + text->TimeStep();
        ended = text->AdvanceFollowing(frame, placement);
      } else {
        step->settledAs = 0;
        ended = text->AdvancePlaced(frame, placement);
      }
    }
    if (ended) [[unlikely]] {
      const size_t at = static_cast<size_t>(step - first);
      EndFlyText(at);
      settled = 2 * (engine::HierarchyVersion() + ValueEffect::StepChanges());
      frame.epoch = ++epoch_;
      first = flyTextSteps_.data();
      step = first + at;
      end = first + count;
    }
  }
  if (holes_ * 4 > flyTexts_.size()) {
    // Every hole had let go of its text or found it destroyed.
    size_t kept = 0;
    for (size_t i = 0; i < flyTexts_.size(); ++i) {
      if (!flyTexts_[i].text) continue;
      if (kept != i) {
        flyTexts_[kept] = std::move(flyTexts_[i]);
        flyTextSteps_[kept] = flyTextSteps_[i];
      }
      ++kept;
    }
    flyTexts_.erase(flyTexts_.begin() + static_cast<std::ptrdiff_t>(kept), flyTexts_.end());
    flyTextSteps_.resize(kept);
    holes_ = 0;
  }
}

// Out of line: the texts' loop keeps no counters for it.
[[gnu::noinline]] void EffectManager::ForgetPlacements(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    flyTextSteps_[i].placement.actor = nullptr;
    flyTextSteps_[i].settledAs = 0;
  }
}

void EffectManager::OnDestroy() {
  // Nothing else would step the texts on to their end.
  for (FlyText& made : flyTexts_)
    if (made.text) engine::Destroy(made.text->GetSceneObject());
  flyTexts_.clear();
  flyTextSteps_.clear();
  holes_ = 0;
  pooledTexts_.clear();
  if (flyTextPool_) engine::Destroy(flyTextPool_.Get());
  if (app::ServiceSlot<Presentation::IEffectManager>::Get() == this)
    app::ServiceSlot<Presentation::IEffectManager>::Clear();
  if (observerTexts_ && app::ServiceSlot<IActorEffectHandlers>::Get() == observerTexts_.get())
    app::ServiceSlot<IActorEffectHandlers>::Clear();
  if (skillEffects_ && app::ServiceSlot<Skill::Effects::ISkillEffectPresentation>::Get() == skillEffects_.get())
    app::ServiceSlot<Skill::Effects::ISkillEffectPresentation>::Clear();
  if (Instance() == this) Release();
}

void EffectManager::SetLocked(bool value) {
  if (_locked == value) return;
  _locked = value;
  if (!value) onUnlock_.Invoke();
}

engine::SceneObject* EffectManager::Generate(const engine::SceneObject* effectTemplate, const engine::Vector3& scale) {
  if (!effectTemplate || !poolEffectParent_) return nullptr;
  engine::SceneObject* holder = engine::SceneObject::Create("effectParent");
  poolEffectParent_->Generate(effectTemplate, engine::Vector3::zero, engine::Quaternion::identity,
                              holder->GetTransform());
  holder->GetTransform()->SetLocalScale(scale);
  return holder;
}

void EffectManager::AddPoolEffect(engine::Object* effectTemplate) {
  auto* source = dynamic_cast<engine::SceneObject*>(effectTemplate);
  if (!source || !poolEffectParent_) return;
  engine::SceneObject* copy = poolEffectParent_->AddPoolEffect(source, engine::Vector3::zero,
                                                               engine::Quaternion::identity,
                                                               GetSceneObject()->GetTransform()->Parent());
  if (!copy) return;
  if (auto* poolable = copy->GetComponent<PoolableEffect>()) poolable->ReturnToPool();
}

EffectManager::ActorEffects* EffectManager::Find(Actor* actor) {
  for (ActorEffects& entry : statusAilmentEffectObjects_)
    if (entry.key == actor) return &entry;
  return nullptr;
}

const EffectManager::ActorEffects* EffectManager::Find(Actor* actor) const {
  return const_cast<EffectManager*>(this)->Find(actor);
}

void EffectManager::PoolStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, engine::SceneObject* holder) {
  if (!actor || !holder) return;
  ActorEffects* entry = Find(actor);
  if (!entry) entry = &statusAilmentEffectObjects_.emplace_back(ActorEffects{actor, {}});
  auto recorded = std::find_if(entry->holders.begin(), entry->holders.end(),
                               [ailment](const auto& held) { return held.first == ailment; });
  if (recorded == entry->holders.end()) {
    entry->holders.emplace_back(ailment, holder);
    // The actor's ailment reaction may be resting outside the battle display: it takes this down.
    StatusAilmentAction::WakeResting();
    return;
  }
  // A second loop for the same ailment could never be taken down again: it goes now.
  if (recorded->second.Get() != holder) engine::Destroy(holder);
}

void EffectManager::DestroyLater(engine::SceneObject* holder, float delay) {
  if (!holder) return;
  StartRoutine(BattleManager::DelayDestroy(engine::Ref<engine::SceneObject>(holder), delay));
}

void EffectManager::RemoveStatusAilmentEffectObject(Actor* actor, float delay) {
  auto entry = std::find_if(statusAilmentEffectObjects_.begin(), statusAilmentEffectObjects_.end(),
                            [actor](const ActorEffects& e) { return e.key == actor; });
  if (entry == statusAilmentEffectObjects_.end()) return;
  // Inactive holders go too: once the actor is forgotten nothing else would ever destroy them.
  for (auto& held : entry->holders) DestroyLater(held.second.Get(), delay);
  statusAilmentEffectObjects_.erase(entry);
}

void EffectManager::RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float delay) {
  ActorEffects* entry = Find(actor);
  if (!entry) return;
  auto recorded = std::find_if(entry->holders.begin(), entry->holders.end(),
                               [ailment](const auto& held) { return held.first == ailment; });
  if (recorded == entry->holders.end()) return;
  DestroyLater(recorded->second.Get(), delay);
  entry->holders.erase(recorded);
}

void EffectManager::RemoveStatusAilmentFromAll() {
  for (ActorEffects& entry : statusAilmentEffectObjects_)
    for (auto& held : entry.holders)
      if (held.second) engine::Destroy(held.second.Get());
  // Forgotten too, so no actor still counts as showing an effect that is gone.
  statusAilmentEffectObjects_.clear();
}

bool EffectManager::IsShowingStatusAilmentEffect(Actor* actor) const { return Find(actor) != nullptr; }

bool EffectManager::HasStatusAilmentEffectObjects(Actor* actor) const {
  const ActorEffects* entry = Find(actor);
  return entry && !entry->holders.empty();
}

namespace {

using Curve = ValueEffect::AnimationType;

std::string Label(std::string_view label) {
  app::GameTextManager* texts = app::GameTextManager::Instance();
  return texts ? texts->GetText(label) : std::string(label);
}

// A numbered label: the label with the number filled in, looked up.
std::string NumberedLabel(std::string_view format, int32_t number) {
  return Label(platform::text::TryFormat(format, number).value_or(std::string(format)));
}

// The icon is a square of the font size, just left of the centred word.
void PlaceIcon(ValueEffect& text, Hud::StatusIcon* icon) {
  if (!icon) return;
  const float size = static_cast<float>(text.fontSize());
  if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->GetSceneObject()->GetTransform()))
    rect->SetSizeDelta({size, size});
  engine::Transform* t = icon->GetSceneObject()->GetTransform();
  engine::Vector3 at = t->LocalPosition();
  at.x -= size + text.textWidth() * 0.5f;
  t->SetLocalPosition(at);
}

}  // namespace

ValueEffect* EffectManager::GenerateText(Actor* actor, const std::string& text, const engine::Color& inlineColor,
                                         const engine::Color& outlineColor, int32_t fontSize, Curve animationType,
                                         bool isRandomPosition, bool numericValue, bool ignoreStop) {
  if (!valueEffectTemplate) return nullptr;
  engine::SceneObject* made = MakeFlyText();
  auto* effect = made ? made->GetComponent<ValueEffect>() : nullptr;
  if (!effect) {
    if (made) engine::Destroy(made);
    return nullptr;
  }
  made->GetTransform()->SetParent(effectCanvas.Get(), false);
  effect->Init(actor, text, inlineColor, outlineColor, fontSize, animationType, isRandomPosition, numericValue);
  flyTexts_.push_back({engine::Ref<ValueEffect>(effect), templateGeneration_});
  flyTextSteps_.push_back({effect});
  if (ignoreStop)
    if (TimeStopper* stopper = TimeStopper::Instance()) stopper->AddIgnoreStop(effect);
  return effect;
}

engine::SceneObject* EffectManager::MakeFlyText() {
  if (pooledTemplate_.Get() != valueEffectTemplate.Get()) {
    for (engine::Ref<ValueEffect>& pooled : pooledTexts_)
      if (pooled) engine::Destroy(pooled->GetSceneObject());
    pooledTexts_.clear();
    pooledTemplate_ = valueEffectTemplate;
    pooledOriginal_ = nullptr;
    ++templateGeneration_;
  }
  const ValueEffect* original = PooledOriginal();
  while (original && !pooledTexts_.empty()) {
    engine::Ref<ValueEffect> pooled = std::move(pooledTexts_.back());
    pooledTexts_.pop_back();
    if (!pooled) continue;
    // Reset while still hidden: it shows up as the template has it.
    pooled->ResetAs(*original);
    return pooled->GetSceneObject();
  }
  return engine::Instantiate(valueEffectTemplate.Get(), engine::Vector3::zero, engine::Quaternion::identity);
}

const ValueEffect* EffectManager::FindPooledOriginal() {
  // Its first text stays its first while it lives: components join at the end.
  pooledOriginal_ = pooledTemplate_->GetComponent<ValueEffect>();
  return pooledOriginal_.Get();
}

[[gnu::noinline]] void EffectManager::EndFlyText(size_t at) {
  FlyTextStep& step = flyTextSteps_[at];
  FlyText& entry = flyTexts_[at];
  ValueEffect& text = *step.shown;
  const uint32_t generation = entry.generation;
  // Let go first: a link nobody else holds survives the reissue instead of being replaced.
  entry.text.Reset();
  step.shown = nullptr;
  step.settledAs = 0;
  ++holes_;
  engine::SceneObject* object = text.GetSceneObject();
  const ValueEffect* original = PooledOriginal();
  engine::RectTransform* node = text.textParent();
  const engine::RectTransform* originalNode = original ? original->textParent() : nullptr;
  if (generation != templateGeneration_ || !original || !node || !originalNode) {
    engine::Destroy(object);
    return;
  }
  // To everyone who held it the text is gone; its own reference into itself stays. Dropped over
  // the reissue, it holds no link that would have to be replaced.
  engine::CanvasGroup* group = text.canvasGroup.Get();
  text.canvasGroup.Reset();
  const bool reissued = engine::Reissue(*object);
  text.canvasGroup = group;
  if (!reissued) {
    engine::Destroy(object);
    return;
  }
  engine::SceneObject* pool = flyTextPool_.Get();
  if (!pool) {
    pool = engine::SceneObject::Create("FlyTextPool");
    pool->SetActive(false);
    pool->GetTransform()->SetParent(GetSceneObject()->GetTransform(), false);
    flyTextPool_ = pool;
  }
  // What was added to the text node on the way (a status icon) goes as it would with the text.
  for (int i = node->ChildCount() - 1; i >= originalNode->ChildCount(); --i)
    engine::Destroy(node->GetChild(i)->GetSceneObject());
  object->GetTransform()->SetParent(pool->GetTransform(), false);
  pooledTexts_.emplace_back(&text);
}

ValueEffect* EffectManager::GenerateDamageText(Actor* actor, int64_t damage, bool critical,
                                               AttackSituationType situationType, bool ignoreStop,
                                               bool invalidDamage) {
  const FlyTextConfigData& c = flyTextConfig_;
  ValueEffect* text = GenerateText(actor, std::to_string(damage),
                                   invalidDamage ? c.invalidDamageInlineColor : c.damageInlineColor,
                                   invalidDamage ? c.invalidDamageOutlineColor : c.damageOutlineColor,
                                   c.defaultFontSize, Curve::Damage, true, true, ignoreStop);
  if (!text) return nullptr;
  text->SetCritical(critical);
  if (situationType != AttackSituationType::Even) {
    const bool advantage = situationType == AttackSituationType::Advantage;
    text->SetSituationTextEnable(true);
    text->SetSituationTextBody(Label(std::string("fly_text_other_situation_") + (advantage ? "weak" : "resist")));
    text->SetSituationTextColor(advantage ? c.goodEffectApplyOutlineColor : c.badEffectApplyOutlineColor);
  }
  return text;
}

ValueEffect* EffectManager::GenerateHealText(Actor* actor, int64_t value) {
  const FlyTextConfigData& c = flyTextConfig_;
  return GenerateText(actor, std::to_string(value), c.healInlineColor, c.healOutlineColor, c.defaultFontSize,
                      Curve::GoodEffect, false, true, false);
}

ValueEffect* EffectManager::GenerateStatusAilmentText(Actor* actor, StatusAilments ailment, int32_t) {
  const FlyTextConfigData& c = flyTextConfig_;
  const bool good = StatusAilment::IsGoodStatusAilement(ailment);
  ValueEffect* text =
      GenerateText(actor, NumberedLabel("fly_text_status_ailments_{0:D3}", StatusAilment::GetStatusAilmentIndex(ailment)),
                   c.effectApplyInlineColor, good ? c.goodEffectApplyOutlineColor : c.badEffectApplyOutlineColor,
                   c.statusAilmentFontSize, good ? Curve::GoodEffect : Curve::BadEffect, false, false, false);
  if (text && statusIconTemplate)
    PlaceIcon(*text, Hud::StatusIcon::CreateIcon(nullptr, ailment, statusIconTemplate.Get(), text->textParent()));
  return text;
}

ValueEffect* EffectManager::GenerateParameterEffectText(Actor* actor, ActorParameterType parameterType, bool buff,
                                                        int32_t) {
  const FlyTextConfigData& c = flyTextConfig_;
  const char* format = buff ? "fly_text_buff_parameter_{0:D3}" : "fly_text_debuff_parameter_{0:D3}";
  ValueEffect* text =
      GenerateText(actor, NumberedLabel(format, static_cast<int32_t>(parameterType)), c.effectApplyInlineColor,
                   buff ? c.goodEffectApplyOutlineColor : c.badEffectApplyOutlineColor, c.statusAilmentFontSize,
                   buff ? Curve::GoodEffect : Curve::BadEffect, false, false, false);
  if (text && statusIconTemplate)
    PlaceIcon(*text,
              Hud::StatusIcon::CreateIcon(nullptr, parameterType, buff, statusIconTemplate.Get(), text->textParent()));
  return text;
}

ValueEffect* EffectManager::GenerateApplyEffectText(Actor* actor, const std::string& text, bool goodEffect, int32_t) {
  const FlyTextConfigData& c = flyTextConfig_;
  return GenerateText(actor, text, c.effectApplyInlineColor,
                      goodEffect ? c.goodEffectApplyOutlineColor : c.badEffectApplyOutlineColor,
                      c.statusAilmentFontSize, goodEffect ? Curve::GoodEffect : Curve::BadEffect, false, false, false);
}

ValueEffect* EffectManager::GenerateCoolTimeChargeText(Actor* actor, int32_t count) {
  const FlyTextConfigData& c = flyTextConfig_;
  const bool decrease = count < 0;
  const char* label = decrease ? "fly_text_other_cool_time_decrease" : "fly_text_other_cool_time_increase";
  const int64_t magnitude = count < 0 ? -static_cast<int64_t>(count) : count;
  app::GameTextManager* texts = app::GameTextManager::Instance();
  std::string text = texts ? texts->GetFormattedString(label, magnitude) : std::string(label);
  return GenerateText(actor, text, c.effectApplyInlineColor,
                      decrease ? c.goodEffectApplyOutlineColor : c.badEffectApplyOutlineColor, c.statusAilmentFontSize,
                      decrease ? Curve::GoodEffect : Curve::BadEffect, false, false, false);
}

ValueEffect* EffectManager::GenerateMissText(Actor* actor) {
  const FlyTextConfigData& c = flyTextConfig_;
  return GenerateText(actor, Label("fly_text_other_miss"), c.missInlineColor, c.missOutlineColor, c.defaultFontSize,
                      Curve::Default, false, false, false);
}

ValueEffect* EffectManager::GenerateMovingMissText(Actor* actor) {
  const FlyTextConfigData& c = flyTextConfig_;
  return GenerateText(actor, Label("fly_text_other_miss"), c.missInlineColor, c.missOutlineColor, c.defaultFontSize,
                      Curve::Damage, true, false, false);
}

ValueEffect* EffectManager::GenerateResistText(Actor* actor) {
  const FlyTextConfigData& c = flyTextConfig_;
  return GenerateText(actor, Label("fly_text_other_resist"), c.missInlineColor, c.missOutlineColor,
                      c.defaultFontSize, Curve::Default, false, false, false);
}

ValueEffect* EffectManager::GenerateNoEffectText(Actor* actor) {
  const FlyTextConfigData& c = flyTextConfig_;
  return GenerateText(actor, Label("fly_text_other_noeffect"), c.missInlineColor, c.missOutlineColor,
                      c.defaultFontSize, Curve::Default, false, false, false);
}

ValueEffect* EffectManager::GenerateReflectText(Actor* actor) {
  return GenerateText(actor, "Reflect", engine::Color::black, engine::Color::red, flyTextConfig_.defaultFontSize,
                      Curve::Default, false, false, false);
}

ValueEffect* EffectManager::GenerateDownText(Actor* actor) {
  return GenerateText(actor, "Down", engine::Color::white, engine::Color::blue, flyTextConfig_.defaultFontSize,
                      Curve::Default, false, false, false);
}

void EffectManager::DisplayTotalDamageText(const engine::Vector3&, int32_t value) {
  if (totalDamageText) totalDamageText->Init(value);
}

void EffectManager::HideTotalDamageText() {
  if (totalDamageText) totalDamageText->Hide();
}

ENGINE_REGISTER_TYPE(EffectManager);

}  // namespace Battle::Effect

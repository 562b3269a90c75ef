/*
 * Turns recipe data into a SkillRecipe and a SkillRecipe into a Skill. Reading goes from FromJson
 * to FromRecord and down through one reader function per record kind; these copy fields into
 * freshly made argument objects and report problems through a per-thread error slot instead of
 * return values. A single problem rejects the whole recipe, but only after everything has been
 * read. Build then replays the recipe as builder calls, where the order of the calls tells the
 * builder what each target, condition and trigger belongs to.
 */
#include "battle/skill/SkillRecipe.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "battle/actors/Actor.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "engine/JsonNumbers.h"

namespace Battle::Skill {

std::shared_ptr<Skill> SkillRecipe::Build(ActorSkillBuilder& builder, bool repeat) const {
  builder.Clear();
  builder.SetRepeat(repeat);
  // At most the groups closed so far and the open group's entries are held at once.
  size_t closed = 0, most = 0;
  // Works out the peak for the reservation. Groups of 3, 2 and 4 effects give 0+3, 1+2 and 2+4, so
  // room for 6 is reserved. Null entries are counted too, which can only make the figure larger
  // than needed.
  for (const auto& group : groups) {
    if (!group) continue;
    most = std::max(most, closed + group->effects.size());
    if (!group->effects.empty()) ++closed;
  }
  builder.ReserveInvokers(most);
  // Kind None is the same as having no trigger, so the builder is not told about it.
  if (skillInvokeTrigger && skillInvokeTrigger->type != SkillInvokeTriggerType::None)
    builder.SetSkillInvokeTrigger(skillInvokeTrigger->type, *skillInvokeTrigger);
  if (target && target->type != SkillEffectTargetType::None) builder.SetMainTarget(target->type, *target);
  for (const auto& group : groups) {
    if (!group) continue;
    // Group and entry use the same SetTarget and AddCondition calls. What is set between this call
    // and BeginSkillEffect concerns the group; what follows BeginSkillEffect concerns that effect.
    builder.BeginSkillEffectGroup();
    if (group->target && group->target->type != SkillEffectTargetType::None)
      builder.SetTarget(group->target->type, *group->target);
    for (const auto& condition : group->conditions)
      if (condition) builder.AddCondition(condition->type, *condition);
    for (const auto& entry : group->effects) {
      if (!entry) continue;
      // An entry without effect arguments is still built, from default ones; only a null entry is
      // skipped. The default is static, so it is made once and outlives the builder calls that
      // receive it by reference.
      static const SkillEffectArgs kDefaultEffect;
      const SkillEffectArgs& effect = entry->effect ? *entry->effect : kDefaultEffect;
      builder.BeginSkillEffect(effect.type, effect);
      if (entry->target && entry->target->type != SkillEffectTargetType::None)
        builder.SetTarget(entry->target->type, *entry->target);
      for (const auto& condition : entry->conditions)
        if (condition) builder.AddCondition(condition->type, *condition);
      if (entry->conditionTarget && entry->conditionTarget->type != SkillEffectTargetType::None)
        builder.SetConditionTarget(entry->conditionTarget->type, *entry->conditionTarget);
      // The trigger arguments carry no role, so the role travels beside them as a separate
      // argument.
      for (const auto& [role, trigger] : entry->triggers())
        if (trigger) builder.AddTrigger(trigger->type, *trigger, role);
      builder.FinishSkillEffect();
    }
    builder.FinishSkillEffectGroup();
  }
  return builder.Build();
}

std::shared_ptr<Skill> SkillRecipe::Build(Actor* owner, bool repeat) const {
  ActorSkillBuilder builder(owner);
  return Build(builder, repeat);
}

// Despite the name, the recipe has content: main target Self and one group with one fixed damage
// effect of value 0 on Target. Each caller gets the same object, so changing it through the
// pointer changes it for all of them.
const std::shared_ptr<SkillRecipe>& SkillRecipe::Empty() {
  static const std::shared_ptr<SkillRecipe> empty = [] {
    auto recipe = std::make_shared<SkillRecipe>();
    recipe->name = "ダミースキル";
    recipe->skillInvokeTrigger = nullptr;
    recipe->target->type = SkillEffectTargetType::Self;
    auto group = std::make_shared<SkillEffectGroup>();
    group->description = "スキルグループ１";
    auto entry = std::make_shared<SkillEffectData>();
    entry->description = "ダメージ効果";
    entry->effect->type = SkillEffectType::Damage;
    entry->effect->valueType = ValueType::Fixed;
    entry->effect->value = 0.0f;
    entry->target->type = SkillEffectTargetType::Target;
    group->effects.push_back(entry);
    recipe->groups.push_back(group);
    return recipe;
  }();
  return empty;
}

// --- reading ------------------------------------------------------------------------------

namespace {

using nlohmann::json;

// The first reason a read failed; reading goes on without effect until the end.
struct ReadState {
  // Empty means that nothing has failed, so each reason passed to Fail has to be a non-empty text.
  std::string error;
};
// Points to the ReadState on the stack of the read now running on this thread, which spares the
// readers an extra parameter. It is null between reads, and Fail then does nothing.
thread_local ReadState* state = nullptr;

// Keeps the first reason and drops later ones. It does not stop the read, so callers return by
// themselves. The messages name the field but not its path: a bad "type" reads the same in a
// target and in a trigger.
void Fail(const std::string& reason) {
  if (state && state->error.empty()) state->error = reason;
}

// A missing field and an explicit null are treated alike, so writing null in the data keeps the
// default.
const json* Member(const json& object, const char* name) {
  const auto it = object.find(name);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Leaves the destination untouched when the field is absent or unfit, so the value set by the
// constructor stays. The type of the destination decides which JSON type is accepted.
template <class V>
void Read(const json& object, const char* name, V& into) {
  const json* value = Member(object, name);
  if (!value) return;
  if constexpr (std::is_same_v<V, bool>) {
    if (!value->is_boolean()) return Fail(std::string("\"") + name + "\" is not a boolean");
    into = value->get<bool>();
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!value->is_string()) return Fail(std::string("\"") + name + "\" is not a text");
    into = value->get<std::string>();
  } else if constexpr (std::is_same_v<V, float>) {
    if (!value->is_number()) return Fail(std::string("\"") + name + "\" is not a number");
    const double number = value->get<double>();
    // Written as a negated comparison so that NaN fails as well. A value such as 1e39 is refused
    // here, because converting a double beyond the float range is undefined.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())))
      return Fail(std::string("\"") + name + "\" is out of the single-precision range");
    into = static_cast<float>(number);
  } else {
    // Integers and enumerations by their 32-bit values.
    if (!value->is_number() || !engine::FitsJson<V>(*value))
      return Fail(std::string("\"") + name + "\" is not a 32-bit integer");
    // Enumerations go through their underlying type, so -1 in a trigger's "type" becomes
    // SkillEffectTriggerType::Never.
    if constexpr (std::is_enum_v<V>)
      into = static_cast<V>(value->get<std::underlying_type_t<V>>());
    else
      into = value->get<V>();
  }
}

template <class Item, class Fn>
void ReadArray(const json& object, const char* name, std::vector<Item>& into, Fn&& readItem) {
  // Cleared before the lookup, so an absent or null list ends up empty whatever the vector held
  // before.
  into.clear();
  const json* value = Member(object, name);
  if (!value) return;
  if (!value->is_array()) return Fail(std::string("\"") + name + "\" is not a list");
  for (const json& item : *value) {
    // Stops at the first element that is not a record. The elements already added do no harm,
    // since the recorded failure discards the whole result.
    if (!item.is_object()) return Fail(std::string("an element of \"") + name + "\" is not a record");
    into.push_back(readItem(item));
  }
}

// Always calls the reader: an absent or wrongly typed field is read as an empty record, which
// gives an object with all defaults. Recipes that were read therefore have no null targets or
// effects, unlike recipes put together in code.
template <class Fn>
auto ReadRecord(const json& object, const char* name, Fn&& readItem) -> decltype(readItem(object)) {
  const json* value = Member(object, name);
  if (!value) return readItem(json::object());
  if (!value->is_object()) {
    Fail(std::string("\"") + name + "\" is not a record");
    return readItem(json::object());
  }
  return readItem(*value);
}

// Serves main targets, group targets, entry targets and condition targets, so a field added here
// is read in all four places.
std::shared_ptr<SkillTargetArgs> ReadTarget(const json& j) {
  auto t = std::make_shared<SkillTargetArgs>();
  Read(j, "type", t->type);
  Read(j, "mode", t->mode);
  Read(j, "count", t->count);
  Read(j, "excludeSelf", t->excludeSelf);
  Read(j, "parameter", t->parameter);
  Read(j, "order", t->order);
  Read(j, "statusAilment", t->statusAilment);
  Read(j, "allAttack", t->allAttack);
  return t;
}

std::shared_ptr<SkillEffectConditionArgs> ReadCondition(const json& j) {
  auto c = std::make_shared<SkillEffectConditionArgs>();
  Read(j, "type", c->type);
  Read(j, "parameter", c->parameter);
  Read(j, "expression", c->expression);
  Read(j, "any", c->any);
  Read(j, "correct", c->correct);
  Read(j, "weight", c->weight);
  Read(j, "value", c->value);
  return c;
}

// The role comes from the list that holds the record, not from the record itself. Here "value" is
// a text, so "3" is accepted and a bare 3 is refused.
std::shared_ptr<SkillEffectTriggerArgs> ReadTrigger(const json& j) {
  auto t = std::make_shared<SkillEffectTriggerArgs>();
  Read(j, "type", t->type);
  Read(j, "rate", t->rate);
  Read(j, "value", t->value);
  Read(j, "preSpecialState", t->preSpecialState);
  Read(j, "specialState", t->specialState);
  return t;
}

std::shared_ptr<SkillEffectArgs> ReadEffect(const json& j) {
  auto e = std::make_shared<SkillEffectArgs>();
  Read(j, "type", e->type);
  Read(j, "maxCharge", e->maxCharge);
  Read(j, "turnChargeCount", e->turnChargeCount);
  Read(j, "valueType", e->valueType);
  Read(j, "noKill", e->noKill);
  Read(j, "specialDamage", e->specialDamage);
  Read(j, "useAgainstSpecial", e->useAgainstSpecial);
  Read(j, "value", e->value);
  // The elements are built by value, and their failures land in the same error slot as those of
  // the effect around them.
  ReadArray(j, "invokeData", e->invokeData, [](const json& i) {
    EnemyInvokeData d;
    Read(i, "id", d.id);
    Read(i, "level", d.level);
    Read(i, "coefficient", d.coefficient);
    return d;
  });
  Read(j, "invokeNum", e->invokeNum);
  Read(j, "useInvokerLevel", e->useInvokerLevel);
  Read(j, "elementType", e->elementType);
  Read(j, "useWeaponElement", e->useWeaponElement);
  Read(j, "down", e->down);
  Read(j, "target", e->target);
  Read(j, "applySuccessOdds", e->applySuccessOdds);
  Read(j, "valueUpperLimit", e->valueUpperLimit);
  ReadArray(j, "decayData", e->decayData, [](const json& i) {
    SystemParameterDefineData::DecayData d;
    Read(i, "decayValue", d.decayValue);
    Read(i, "decayRate", d.decayRate);
    return d;
  });
  Read(j, "valueLowerLimit", e->valueLowerLimit);
  return e;
}

// Shared by whole recipes and EntryFromJson, so both accept the same fields. The order of the
// reads decides which of several problems is reported.
std::shared_ptr<SkillEffectData> ReadEntry(const json& j) {
  auto d = std::make_shared<SkillEffectData>();
  Read(j, "description", d->description);
  d->effect = ReadRecord(j, "effect", ReadEffect);
  d->target = ReadRecord(j, "target", ReadTarget);
  ReadArray(j, "conditions", d->conditions, ReadCondition);
  d->conditionTarget = ReadRecord(j, "conditionTarget", ReadTarget);
  ReadArray(j, "enableTriggers", d->enableTriggers, ReadTrigger);
  ReadArray(j, "invokeTriggers", d->invokeTriggers, ReadTrigger);
  ReadArray(j, "disableTriggers", d->disableTriggers, ReadTrigger);
  return d;
}

std::shared_ptr<SkillRecipe::SkillEffectGroup> ReadGroup(const json& j) {
  auto g = std::make_shared<SkillRecipe::SkillEffectGroup>();
  Read(j, "description", g->description);
  g->target = ReadRecord(j, "target", ReadTarget);
  ReadArray(j, "conditions", g->conditions, ReadCondition);
  ReadArray(j, "effects", g->effects, ReadEntry);
  return g;
}

}  // namespace

std::shared_ptr<SkillRecipe> SkillRecipe::FromJson(std::string_view text, std::string* error) {
  // The last argument turns exceptions off: bad syntax yields a discarded value instead of a
  // throw. Valid JSON of another shape, such as a list, passes this test and is refused by
  // FromRecord.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    if (error) *error = "a skill recipe must be a JSON record";
    return nullptr;
  }
  return FromRecord(document, error);
}

std::shared_ptr<SkillRecipe> SkillRecipe::FromRecord(const nlohmann::json& document, std::string* error) {
  if (!document.is_object()) {
    if (error) *error = "a skill recipe must be a JSON record";
    return nullptr;
  }
  ReadState read;
  state = &read;
  {
    auto recipe = std::make_shared<SkillRecipe>();
    Read(document, "name", recipe->name);
    recipe->skillInvokeTrigger = ReadRecord(document, "skillInvokeTrigger", [](const json& j) {
      auto t = std::make_shared<SkillInvokeTriggerArgs>();
      Read(j, "type", t->type);
      return t;
    });
    recipe->target = ReadRecord(document, "target", ReadTarget);
    ReadArray(document, "groups", recipe->groups, ReadGroup);
    // Reset before the result is checked, because the pointer must not outlive the local it points
    // to. Since it is set to null and not to its former value, a reader must not call FromRecord
    // or EntryFromJson: later failures of the outer read would be lost.
    state = nullptr;
    // On success the caller's error text is left as it was, so the returned pointer, not the text,
    // tells whether the read worked.
    if (!read.error.empty()) {
      if (error) *error = read.error;
      return nullptr;
    }
    return recipe;
  }
}

// Runs the entry reader with an error slot of its own, so an entry outside any recipe gets the
// same checks. One bad field gives null, not a partly filled entry.
std::shared_ptr<SkillEffectData> SkillRecipe::EntryFromJson(const nlohmann::json& record, std::string* error) {
  if (!record.is_object()) {
    if (error) *error = "a skill effect entry must be a JSON record";
    return nullptr;
  }
  ReadState read;
  state = &read;
  auto entry = ReadEntry(record);
  state = nullptr;
  if (!read.error.empty()) {
    if (error) *error = read.error;
    return nullptr;
  }
  return entry;
}

}  // namespace Battle::Skill

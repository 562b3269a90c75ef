/*
 * Puts an actor's sprite on an Image, fits it to a set width or height and picks the grey or the
 * default material from the actor's hp. The sprite is assigned before the sizing step, because
 * sizing reads it back from the image. The status variant looks up an enemy's offsets in a table
 * and hands over to the base afterwards, since the base applies them while sizing. The table is
 * filled in its container's constructor and stays empty when the resource does not load.
 */
#include "battle/hud/ActorIcon.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/resources/ActorAssets.h"
#include "engine/JsonNumbers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Battle::Hud {

engine::Image* ActorIcon::Icon() {
  if (!icon) icon = GetComponent<engine::Image>();
  return icon.Get();
}

void ActorIcon::Initialize() {
  Actor* actor = target();
  if (!actor) return;
  if (engine::Image* image = Icon(); image && actor->Assets()) image->SetSprite(actor->Assets()->icon.Get());
  if (ajustType != AjustType::None) AjustSize();
  ActorStatus* status = actor->status();
  SetIsDead(status && status->hp() < 1);
}

// The flag is stored before the character check, so isDead() also answers for an enemy whose
// material is left alone.
void ActorIcon::SetIsDead(bool value) {
  isDead_ = value;
  Actor* actor = target();
  if (!actor || !actor->IsCharacter()) return;
  if (engine::Image* image = Icon()) image->SetMaterial(value ? grayScaleMaterial.Get() : defaultMaterial.Get());
}

void ActorIcon::AjustSize() {
  engine::Image* image = Icon();
  engine::Sprite* sprite = image ? image->GetSprite() : nullptr;
  auto* rect = image ? dynamic_cast<engine::RectTransform*>(image->GetTransform()) : nullptr;
  if (!sprite || !rect) return;
  const float w = sprite->GetRect().width;
  const float h = sprite->GetRect().height;
  if (w <= 0 || h <= 0) return;  // an empty sprite has nothing to scale
  // One factor serves both sides, which keeps the proportions. With a default size of 100 x 100, a
  // 200 x 400 sprite becomes 100 x 200 for Width and 50 x 100 for Height.
  const float scale = ajustType == AjustType::Width ? defaultSize.x / w : defaultSize.y / h;
  rect->SetSizeDelta(engine::Vector2(w * scale, h * scale));
  rect->SetLocalPosition(engine::Vector3(offsetX, offsetY, 0));
}

void StatusActorIcon::Initialize() {
  Actor* actor = target();
  if (actor && !actor->IsCharacter()) {
    const IconOffsetDataContainer* table = IconOffsetDataContainer::Instance();
    const IconOffsetData offset = table ? table->Item(static_cast<int32_t>(actor->Id())) : IconOffsetData{};
    offsetX = offset.offsetX;
    offsetY = offset.offsetY;
  }
  ActorIcon::Initialize();
}

void from_json(const nlohmann::json& j, IconOffsetEntry& entry) {
  // Starting from a fresh entry gives absent keys their defaults instead of values left in a
  // reused object.
  entry = IconOffsetEntry{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "icon offset entry is not an object", &j);
  if (j.contains("vorrakName")) entry.vorrakName = j.at("vorrakName").get<std::string>();
  if (j.contains("vorrakId")) entry.vorrakId = engine::JsonInteger<int32_t>(j.at("vorrakId"));
  if (j.contains("offsetX")) entry.offsetX = j.at("offsetX").get<float>();
  if (j.contains("offsetY")) entry.offsetY = j.at("offsetY").get<float>();
}

IconOffsetDataContainer::IconOffsetDataContainer() {
  const auto list = engine::Resources::Load<ActorStatusIconOffsetList>(ActorStatusIconOffsetList::kResourcePath);
  if (!list) return;
  // When an id is listed twice, the later entry wins.
  for (const IconOffsetEntry& entry : list->iconOffsetDataList)
    iconOffsetList_[entry.vorrakId] = IconOffsetData{entry.offsetX, entry.offsetY};
}

IconOffsetData IconOffsetDataContainer::Item(int32_t enemyId) const {
  auto it = iconOffsetList_.find(enemyId);
  return it == iconOffsetList_.end() ? IconOffsetData{} : it->second;
}

ENGINE_REGISTER_TYPE(ActorIcon);
ENGINE_REGISTER_TYPE(StatusActorIcon);
ENGINE_REGISTER_TYPE(ActorStatusIconOffsetList);

}  // namespace Battle::Hud

/*
 * Hands out highlight cursors from a list that grows on demand up to a shared capacity. The
 * setters go through GetCachedCursor, which creates the cursor for a slot when it is first needed
 * and then places it on an object or a rectangle. The single-object and single-rectangle calls
 * work on slot 0, the plural ones on slots counted from 0. Clean removes cursors without a target
 * and closes the gaps.
 */
#include "battle/hud/Highlighter.h"

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"

namespace Battle::Hud {

namespace {

int32_t& Capacity() {
  static int32_t capacity = 0;
  // A reset leaves the capacity at 0, and no cursor is handed out until Awake or SetCapacity
  // raises it.
  static engine::ResetHookRegistration reset([] { capacity = 0; });
  return capacity;
}

Cursor* CursorAt(const engine::RefList<Cursor>& cursors, size_t index) {
  return index < cursors.size() ? cursors[index].Get() : nullptr;
}

}  // namespace

void Highlighter::Awake() {
  Create(false, GetSceneObject());
  Capacity() = 1;
}

int32_t Highlighter::capacity() { return Capacity(); }
// Lowering the capacity destroys nothing: cursors beyond it stay in the list but can no longer be
// fetched by index.
void Highlighter::SetCapacity(int32_t capacity) { Capacity() = capacity; }

Cursor* Highlighter::GetCachedCursor(int32_t index) {
  Highlighter* self = Instance();
  if (!self || index < 0 || index >= Capacity()) return nullptr;
  auto& cursors = self->cursors;
  // Asking for index 2 of an empty list, with a capacity of 3, makes three slots but creates a
  // cursor only for the last one.
  const auto slot = static_cast<size_t>(index);
  while (cursors.size() <= slot) cursors.emplace_back();
  if (!cursors[slot]) {
    app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
    // Without the lobby service the slot stays empty and the caller gets null; the next request
    // tries again.
    engine::SceneObject* made = lobby ? lobby->InstantiateTemplate(kCursorTemplate, nullptr) : nullptr;
    if (made) cursors[slot] = made->GetComponent<Cursor>();
  }
  return cursors[slot].Get();
}

Cursor* Highlighter::GetCachedCursor(int32_t index, engine::SceneObject* object) {
  Cursor* cursor = GetCachedCursor(index);
  if (cursor) {
    // A null object is allowed: it clears the target and hides the frame.
    cursor->SetTargetObject(object);
    cursor->SetEnabled(true);
  }
  return cursor;
}

Cursor* Highlighter::GetCachedCursor(int32_t index, const engine::Rect& rect) {
  Cursor* cursor = GetCachedCursor(index);
  if (cursor) {
    cursor->SetRect(rect);
    cursor->SetEnabled(true);
  }
  return cursor;
}

int32_t Highlighter::count() {
  Highlighter* self = Instance();
  // Counts slots, including those that hold no cursor.
  return self ? static_cast<int32_t>(self->cursors.size()) : 0;
}

bool Highlighter::active() {
  Highlighter* self = Instance();
  Cursor* first = self ? CursorAt(self->cursors, 0) : nullptr;
  // Looks at slot 0 alone and at its target object, so a cursor placed by rectangle does not count
  // by itself.
  return first && first->targetObject();
}

void Highlighter::SetActive(bool /*value*/) {
  if (Highlighter* self = Instance())
    for (const auto& cursor : self->cursors)
      if (cursor && cursor->image()) cursor->image()->SetEnabled(false);
}

engine::SceneObject* Highlighter::activeObject() {
  // Instance() needs no check here, because active() is true only when the instance and its first
  // cursor exist.
  return active() ? CursorAt(Instance()->cursors, 0)->targetObject() : nullptr;
}

void Highlighter::SetActiveObject(engine::SceneObject* object) { GetCachedCursor(0, object); }

std::vector<engine::SceneObject*> Highlighter::activeObjects() {
  std::vector<engine::SceneObject*> objects;
  if (Highlighter* self = Instance())
    for (const auto& cursor : self->cursors)
      if (cursor) objects.push_back(cursor->targetObject());
  return objects;
}

void Highlighter::SetActiveObjects(const std::vector<engine::SceneObject*>& objects) {
  // Objects beyond the capacity are ignored: of three objects with a capacity of 2, the first two
  // are shown. The signed cast keeps a negative capacity from turning into a huge unsigned limit.
  for (size_t i = 0; i < objects.size() && static_cast<int64_t>(i) < Capacity(); ++i)
    GetCachedCursor(static_cast<int32_t>(i), objects[i]);
}

engine::Rect Highlighter::activeRect() { return active() ? CursorAt(Instance()->cursors, 0)->rect() : engine::Rect{}; }

void Highlighter::SetActiveRect(const engine::Rect& rect) { GetCachedCursor(0, rect); }

std::vector<engine::Rect> Highlighter::activeRects() {
  std::vector<engine::Rect> rects;
  if (Highlighter* self = Instance())
    for (const auto& cursor : self->cursors)
      if (cursor) rects.push_back(cursor->rect());
  return rects;
}

void Highlighter::SetActiveRects(const std::vector<engine::Rect>& rects) {
  // Stops at the capacity too; cursors past the end of a shorter list are left as they were.
  for (size_t i = 0; i < rects.size() && static_cast<int64_t>(i) < Capacity(); ++i)
    GetCachedCursor(static_cast<int32_t>(i), rects[i]);
}

void Highlighter::Clean() {
  Highlighter* self = Instance();
  if (!self) return;
  auto& cursors = self->cursors;
  // Runs backwards because erasing shifts later entries down. With slot 0 untargeted and slot 1
  // targeted, the second cursor ends up in slot 0, so indices held across this call may no longer
  // fit.
  for (size_t i = cursors.size(); i-- > 0;) {
    Cursor* cursor = cursors[i].Get();
    if (cursor && cursor->targetObject()) continue;
    if (cursor) engine::Destroy(cursor->GetSceneObject());
    cursors.erase(cursors.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

ENGINE_REGISTER_TYPE(Highlighter);

}  // namespace Battle::Hud

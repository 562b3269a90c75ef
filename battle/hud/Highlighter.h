#pragma once
// Keeps the HUD's highlight cursors by slot, made on demand from the lobby's "Cursor" template.
#include <cstdint>
#include <vector>

#include "battle/hud/Cursor.h"
#include "engine/RefList.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle::Hud {

class Highlighter : public foundation::SingletonBehaviour<Highlighter> {
 public:
  static constexpr const char* kCursorTemplate = "Cursor";

  static int32_t capacity();
  static void SetCapacity(int32_t capacity);

  // Null at or beyond the capacity, or when the template cannot be made.
  static Cursor* GetCachedCursor(int32_t index);
  static Cursor* GetCachedCursor(int32_t index, engine::SceneObject* object);
  static Cursor* GetCachedCursor(int32_t index, const engine::Rect& rect);

  static int32_t count();
  static bool active();
  // Any value hides every cursor.
  static void SetActive(bool value);
  static engine::SceneObject* activeObject();
  static void SetActiveObject(engine::SceneObject* object);
  static std::vector<engine::SceneObject*> activeObjects();
  static void SetActiveObjects(const std::vector<engine::SceneObject*>& objects);
  static engine::Rect activeRect();
  static void SetActiveRect(const engine::Rect& rect);
  static std::vector<engine::Rect> activeRects();
  static void SetActiveRects(const std::vector<engine::Rect>& rects);
  // Drops the cursors whose target is gone.
  static void Clean();

 protected:
  void Awake() override;

 private:
  engine::RefList<Cursor> cursors;
};

}  // namespace Battle::Hud

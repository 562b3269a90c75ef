#pragma once
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/InfoContentData.h"
#include "ui/ScrollViewItem.h"

namespace OutGame {

// One row of the news list: the title, the start date and the "new" marker.
class NewsItem : public BaseSystem::UI::ScrollViewItem, public INewsItem {
 public:
  // A row without a start date shows an empty date.
  void SetParams(const InfoContentData& data) override;

  engine::Text* title() const { return _title.Get(); }
  engine::Text* beginAt() const { return _beginAt.Get(); }
  engine::SceneObject* newObject() const { return _newObject.Get(); }
  void SetReferences(engine::Text* title, engine::Text* beginAt, engine::SceneObject* newObject) {
    _title = title;
    _beginAt = beginAt;
    _newObject = newObject;
  }

  static void DescribeFields(auto& f) {
    f.Field("title", &NewsItem::_title);
    f.Field("beginAt", &NewsItem::_beginAt);
    f.Field("newObject", &NewsItem::_newObject);
  }

 private:
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _beginAt;
  engine::Ref<engine::SceneObject> _newObject;
};

}  // namespace OutGame

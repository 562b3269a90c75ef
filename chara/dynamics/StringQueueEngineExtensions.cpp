/*
 * Takes text items off the front of a queue and parses them. The typed readers all go through
 * Dequeue, so an item that does not parse is already gone and cannot be read again as another
 * type.
 */
#include "chara/dynamics/StringQueueEngineExtensions.h"

#include "chara/dynamics/TextRecordParsing.h"

namespace Corvel::StringQueueExtensions {

std::optional<std::string> StringQueueEngineExtensions::Dequeue(StringQueue& queue) {
  if (queue.empty()) return std::nullopt;
  // Moved out before pop_front, which destroys the element.
  std::string front = std::move(queue.front());
  queue.pop_front();
  return front;
}

std::optional<std::int32_t> StringQueueEngineExtensions::DequeueInt(StringQueue& queue) {
  std::optional<std::string> item = Dequeue(queue);
  std::int32_t value = 0;
  if (!item || !TextRecordParsing::TryParseInt(*item, value)) return std::nullopt;
  return value;
}

std::optional<float> StringQueueEngineExtensions::DequeueFloat(StringQueue& queue) {
  std::optional<std::string> item = Dequeue(queue);
  float value = 0;
  if (!item || !TextRecordParsing::TryParseFloat(*item, value)) return std::nullopt;
  return value;
}

std::optional<engine::Vector3> StringQueueEngineExtensions::DequeueVector3(StringQueue& queue) {
  // A braced list is evaluated left to right, so the items arrive as x, y, z. With only two left,
  // both are removed and the result is still nothing.
  std::optional<std::string> items[3] = {Dequeue(queue), Dequeue(queue), Dequeue(queue)};
  engine::Vector3 value;
  float* axes[3] = {&value.x, &value.y, &value.z};
  for (int i = 0; i < 3; ++i)
    if (!items[i] || !TextRecordParsing::TryParseFloat(*items[i], *axes[i])) return std::nullopt;
  return value;
}

}  // namespace Corvel::StringQueueExtensions

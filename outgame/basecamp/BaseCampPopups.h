#pragma once

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace OutGame {

// The hub template's home-banner carousel (under the canvas) and its login-bonus, information
// and banner steps (on the scene object), each installing itself when the hub wakes.
void AddBaseCampPopups(engine::SceneObject& root, engine::RectTransform* canvas);

}  // namespace OutGame

/*
 * Animates a camera's orthographic size and local position for zooms, and adds a random offset for
 * shakes. Requests only record targets and reset timers; Proc advances whichever is active and
 * writes the sum of zoom position and shake offset. Initialize should come before a first shake,
 * because that sum starts from the stored zoom position.
 */
#include "sequencer/FOrthoCamera.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace sequencer {

engine::Camera* FOrthoCamera::master() {
  if (!myCamera) myCamera = GetComponent<engine::Camera>();
  return myCamera.Get();
}

void FOrthoCamera::SetOrthographicSize(float value) {
  if (engine::Camera* camera = master()) camera->SetOrthographicSize(value);
}

void FOrthoCamera::Initialize() {
  const engine::Vector3 here = localPosition();
  prevPos = here;
  nextPos = here;
  nowZoomPos = here;
}

void FOrthoCamera::Request(float time, float newSize, const engine::Vector3& screenPosition) {
  if (nowZoomPos == screenPosition && newSize == size) return;
  tweenType = FTWEENTYPE::EASEINOUT_QUBIC;
  size = newSize;
  duration = time;
  if (engine::Camera* camera = master()) prevSize = camera->OrthographicSize();
  // A larger factor shows less of the scene: a factor of 2 ends at orthographic size 0.5.
  nextSize = 1 / newSize;
  prevPos = localPosition();
  nextPos = screenPosition;
  procTime = 0;
  zoomReq = true;
}

void FOrthoCamera::ShakeRequest(float time, float oneFrameTime) {
  shakeDuration = time;
  shakeOneFrameTime = oneFrameTime;
  shakeProcTime = 0;
  shakeElapsedTime = 0;
  shakeOffect = engine::Vector3::zero;
  shakeReq = true;
}

void FOrthoCamera::ZoomStep(float elapsedTime) {
  procTime += elapsedTime;
  // Tested before the division, so a zero duration jumps straight to the target on the first step.
  if (procTime >= duration) {
    zoomReq = false;
    SetOrthographicSize(nextSize);
    nowZoomPos = nextPos;
    return;
  }
  const float x = procTime / duration;
  SetOrthographicSize(FMath::Tween(tweenType, prevSize, nextSize, x));
  nowZoomPos = FMath::TweenVec3(tweenType, prevPos, nextPos, x);
}

void FOrthoCamera::ShakeStep(float elapsedTime) {
  shakeProcTime += elapsedTime;
  shakeElapsedTime += elapsedTime;
  if (shakeProcTime >= shakeDuration) {
    shakeReq = false;
    shakeOffect = engine::Vector3::zero;
    return;
  }
  if (shakeElapsedTime >= shakeOneFrameTime) {
    // Keeps the remainder so the rhythm does not drift; 0.25 s against a 0.1 s interval leaves
    // 0.05 s and draws one offset.
    shakeElapsedTime = std::fmod(shakeElapsedTime, shakeOneFrameTime);
    const engine::Vector2 point = engine::Random::InsideUnitCircle() * kShakeRadius;
    shakeOffect = engine::Vector3(point.x, point.y, 0);
  }
}

void FOrthoCamera::Proc(float elapsedTime) {
  bool ran = false;
  if (zoomReq) {
    ZoomStep(elapsedTime);
    ran = true;
  }
  if (shakeReq) {
    ShakeStep(elapsedTime);
    ran = true;
  }
  // Uses `ran`, not the request flags, so the step that ends a zoom or shake still writes its
  // final position.
  if (ran) SetLocalPosition(nowZoomPos + shakeOffect);
}

ENGINE_REGISTER_TYPE(FOrthoCamera);

}  // namespace sequencer

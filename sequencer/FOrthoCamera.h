#pragma once
#include "engine/math/MathJson.h"
#include "engine/rendering/Camera.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "sequencer/FMath.h"

namespace sequencer {

// Zooms the orthographic camera on its object towards a point and shakes it. Idle until a
// request; its owner calls Proc once a frame. Zoom and shake run independently and each ends
// by itself.
class FOrthoCamera : public foundation::CachedBehaviour {
 public:
  static constexpr float kShakeRadius = 4.0F;

  float size = 1;      // the zoom factor asked for; the orthographic size goes to its inverse
  float prevSize = 1;  // orthographic size at the start of the zoom
  float nextSize = 1;  // orthographic size at its end
  engine::Vector3 prevPos;
  engine::Vector3 nextPos;
  engine::Vector3 nowZoomPos;
  float duration = 0;
  float procTime = 0;
  engine::Ref<engine::Camera> myCamera;
  FTWEENTYPE tweenType = FTWEENTYPE::SININ;  // every request sets EASEINOUT_QUBIC
  bool zoomReq = false;
  bool shakeReq = false;
  float shakeProcTime = 0;
  float shakeDuration = 0;
  float shakeElapsedTime = 0;
  float shakeOneFrameTime = 0;  // seconds between new shake offsets
  engine::Vector3 shakeOffect;

  bool isActive() const { return zoomReq || shakeReq; }
  bool isZoomActive() const { return zoomReq; }
  bool isShakeActive() const { return shakeReq; }
  float zoomSize() const { return size; }
  // The camera of this object, looked up on first use; without one the zoom moves only the
  // position.
  engine::Camera* master();

  // Zoom and shake start from the current local position.
  void Initialize();
  // Zooms over `time` seconds to the factor `size` while moving to `screenPosition`. Nothing
  // when already at that position with that factor.
  void Request(float time, float size, const engine::Vector3& screenPosition);
  // Shakes for `time` seconds, with a new offset every `oneFrameTime` seconds.
  void ShakeRequest(float time, float oneFrameTime);
  void Proc(float elapsedTime);

  static void DescribeFields(auto& f) {
    f.Field("size", &FOrthoCamera::size);
    f.Field("prevSize", &FOrthoCamera::prevSize);
    f.Field("nextSize", &FOrthoCamera::nextSize);
    f.Field("prevPos", &FOrthoCamera::prevPos);
    f.Field("nextPos", &FOrthoCamera::nextPos);
    f.Field("nowZoomPos", &FOrthoCamera::nowZoomPos);
    f.Field("duration", &FOrthoCamera::duration);
    f.Field("procTime", &FOrthoCamera::procTime);
    f.Field("myCamera", &FOrthoCamera::myCamera);
    f.Field("tweenType", &FOrthoCamera::tweenType);
    f.Field("zoomReq", &FOrthoCamera::zoomReq);
    f.Field("shakeReq", &FOrthoCamera::shakeReq);
    f.Field("shakeProcTime", &FOrthoCamera::shakeProcTime);
    f.Field("shakeDuration", &FOrthoCamera::shakeDuration);
    f.Field("shakeElapsedTime", &FOrthoCamera::shakeElapsedTime);
    f.Field("shakeOneFrameTime", &FOrthoCamera::shakeOneFrameTime);
    f.Field("shakeOffect", &FOrthoCamera::shakeOffect);
  }

 private:
  void ZoomStep(float elapsedTime);
  void ShakeStep(float elapsedTime);
  void SetOrthographicSize(float value);
};

}  // namespace sequencer

/*
 * Shares one dim image among the attached windows by moving transforms: the backdrop goes under
 * the new window's parent, and the window goes into the safe area. A window counts as held when
 * its parent is the safe area, so the hierarchy itself stores that state. Attach and Detach set
 * the fade's direction, length and clock, and Update draws the fade and suspends the backdrop when
 * a fade-out ends.
 */
#include "ui/OutOfWindow.h"

#include <algorithm>
#include <string>

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventMethods.h"
#include "ui/IWindow.h"

namespace BaseSystem::UI {
namespace {

// Finds the engine object whose life stands for the window's, since a raw interface pointer cannot
// tell that its window was destroyed.
engine::Object* OwnerOf(IOutOfWindowAttachable* window) {
  if (auto* object = dynamic_cast<engine::Object*>(window)) return object;
  return window->gameObject();
}

}  // namespace

bool OutOfWindow::AttachTo(IOutOfWindowAttachable* window, float time) {
  if (!window || !window->transform()->Parent()) return false;
  if (!IsExist()) {
    app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
    engine::SceneObject* made = lobby ? lobby->InstantiateTemplate(TEMPLATE_NAME, nullptr) : nullptr;
    // The new object must bring the singleton into being; one that does not is destroyed again, so
    // that a failed attach leaves no stray object.
    if (!made || !IsExist()) {
      engine::Debug::LogWarning(std::string("the dim backdrop could not be made from the lobby template '") +
                                TEMPLATE_NAME + "'");
      if (made) engine::Destroy(made);
      return false;
    }
  }
  Instance()->Attach(window, time, false);
  return true;
}

void OutOfWindow::DetachFrom(IOutOfWindowAttachable* window, float time) {
  if (!window || !IsExist()) return;
  Instance()->Detach(window, time);
}

void OutOfWindow::OnInitialize() {
  _blackBoard = GetComponent<engine::Image>();
  if (_blackBoard) {
    // The image's own colour is kept as the basis of the fades, and the image starts transparent
    // so that nothing is dimmed before the first one.
    _color = _blackBoard->GetColor();
    _blackBoard->SetColor(engine::Color(0, 0, 0, 0));
  }
  app::ServiceSlot<app::IWindowStack>::Set(this, this);
}

int OutOfWindow::SortingOrderOf(IOutOfWindowAttachable* window) {
  engine::Canvas* canvas = window->gameObject()->GetComponentInParent<engine::Canvas>(true);
  return canvas ? canvas->SortingOrder() : 0;
}

void OutOfWindow::Prune() {
  std::erase_if(_attachHistory, [](const Entry& e) { return !e.owner; });
}

std::vector<OutOfWindow::Entry>::iterator OutOfWindow::Find(IOutOfWindowAttachable* window) {
  return std::find_if(_attachHistory.begin(), _attachHistory.end(), [window](const Entry& e) { return e.window == window; });
}

void OutOfWindow::Attach(IOutOfWindowAttachable* window, float time, bool isReplace) {
  engine::SceneObject* self = GetSceneObject();
  engine::Transform* own = self->GetTransform();
  if (!self->ActiveInHierarchy()) self->SetActive(true);
  // Destroyed windows must go before the sort, which calls into the window of every entry.
  Prune();
  if (!isReplace) {
    _attachHistory.push_back({window, engine::Ref<engine::Object>(OwnerOf(window))});
    // Stable: windows of equal order keep their attach order, later ones above.
    std::stable_sort(_attachHistory.begin(), _attachHistory.end(),
                     [](const Entry& a, const Entry& b) { return SortingOrderOf(a.window) < SortingOrderOf(b.window); });
    // Just the first window starts a fade-in. Later ones find the dim running or complete, and
    // their time goes unused. A window attached during a fade-out finds the history empty, so it
    // starts a new fade-in.
    if (_attachHistory.size() <= 1) {
      _isDone = false;
      _isClose = false;
      _animationTime = time;
      _time = 0;
    }
  }
  // Holding the window already held changes nothing.
  if (IsHeld(window)) return;
  // The window held so far goes back to the backdrop's place.
  if (IOutOfWindowAttachable* held = heldWindow(); held && held != window) {
    int index = own->GetSiblingIndex();
    held->transform()->SetParent(own->Parent(), true);
    held->transform()->SetSiblingIndex(index);
  }
  // The backdrop must move first: once the window is in the safe area, its parent no longer tells
  // where the backdrop belongs.
  own->SetParent(window->transform()->Parent(), false);
  if (_safeArea) window->transform()->SetParent(_safeArea.Get(), false);
}

void OutOfWindow::Detach(IOutOfWindowAttachable* window, float time) {
  Prune();
  auto found = Find(window);
  if (found == _attachHistory.end()) return;
  const size_t n = _attachHistory.size();
  // Only the held window leaves the safe area; the others already sit in their own places.
  if (IsHeld(window)) window->transform()->SetParent(GetSceneObject()->GetTransform()->Parent(), true);
  _attachHistory.erase(found);
  if (n < 2) {
    if (time <= 0) {
      Suspend();
    } else {
      _isDone = false;
      _isClose = true;
      _animationTime = time;
      _time = 0;
    }
    return;
  }
  // The entry is already erased, so n - 2 is the last remaining index: with three windows before,
  // entry 1 is held next. If that window is held already, Attach leaves it alone.
  Attach(_attachHistory[n - 2].window, 0, true);
}

bool OutOfWindow::IsHeld(IOutOfWindowAttachable* window) const {
  return _safeArea && window->transform()->Parent() == _safeArea.Get();
}

bool OutOfWindow::IsWindowExist() const {
  return std::any_of(_attachHistory.begin(), _attachHistory.end(), [](const Entry& e) { return static_cast<bool>(e.owner); });
}

void OutOfWindow::CloseAll() {
  // Loops over a copy of the history, so a window that detaches while closing does not disturb the
  // loop.
  for (IOutOfWindowAttachable* window : attachHistory())
    if (auto* closable = dynamic_cast<IWindow*>(window)) closable->Close();
}

IOutOfWindowAttachable* OutOfWindow::heldWindow() const {
  engine::SceneObject* self = GetSceneObject();
  if (!self) return nullptr;
  return self->GetComponentInChildren<IOutOfWindowAttachable>(true);
}

std::vector<IOutOfWindowAttachable*> OutOfWindow::attachHistory() const {
  std::vector<IOutOfWindowAttachable*> windows;
  for (const Entry& e : _attachHistory)
    if (e.owner) windows.push_back(e.window);
  return windows;
}

void OutOfWindow::Close() {
  IOutOfWindowAttachable* held = _safeArea ? _safeArea->GetSceneObject()->GetComponentInChildren<IOutOfWindowAttachable>(true)
                                           : nullptr;
  if (!held) return;
  if (auto action = held->OnTapOutOfWindow()) action();
}

void OutOfWindow::OnTap() {
  IOutOfWindowAttachable* held = _safeArea ? _safeArea->GetSceneObject()->GetComponentInChildren<IOutOfWindowAttachable>(true)
                                           : nullptr;
  // This check is made here and not in Close, so CloseTopWindow runs the window's action even
  // during an animation.
  if (!held || HasFlags(held->state(), WindowState::Animating)) return;
  Close();
}

void OutOfWindow::Suspend() {
  GetSceneObject()->GetTransform()->SetParent(nullptr, false);
  GetSceneObject()->SetActive(false);
}

void OutOfWindow::Update() {
  if (_isDone) return;
  // A fade-out runs the share backwards: 0.05 s into a fade of 0.125 s, a is 0.075 and the share
  // 0.6, so a stored alpha of 0.5 is drawn as 0.3.
  const float a = _isClose ? _animationTime - _time : _time;
  // A zero-length fade is at its end at once.
  const float share = _animationTime > 0 ? a / _animationTime : (_isClose ? 0.0F : 1.0F);
  if (_blackBoard) _blackBoard->SetColor(engine::Color(_color.r, _color.g, _color.b, share * _color.a));
  if (_animationTime <= _time) {
    _isDone = true;
    if (_isClose) {
      Suspend();
    } else if (_blackBoard) {
      _blackBoard->SetColor(_defaultColor);
    }
  }
  // Time is added last, so the first frame of a fade draws its starting point.
  _time += engine::Time::DeltaTime();
}

ENGINE_REGISTER_TYPE(OutOfWindow);
ENGINE_REGISTER_EVENT_METHOD(OutOfWindow, OnTap);

}  // namespace BaseSystem::UI

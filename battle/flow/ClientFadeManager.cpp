/*
 * Forwards the battle's fades to the full-screen fader, looking it up at each call; while there is
 * none, fades do nothing and IsFading answers false.
 */
#include "battle/flow/ClientFadeManager.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "engine/math/Color.h"
#include "ui/FadeManager.h"

namespace Battle {

using Slot = app::ServiceSlot<IFadeManager>;
using Fader = BaseSystem::UI::FadeManager;

void ClientFadeManager::Install() {
  if (!Slot::Get()) Slot::Set(std::make_shared<ClientFadeManager>());
}

void ClientFadeManager::Clear() {
  // An empty slot fails the cast too, so clearing twice does nothing.
  if (dynamic_cast<ClientFadeManager*>(Slot::Get())) Slot::Clear();
}

bool ClientFadeManager::IsFading() const { return Fader::IsExist() && Fader::Instance()->IsActive(); }

void ClientFadeManager::FadeOut(float time) {
  if (Fader::IsExist()) Fader::Instance()->FadeOut(engine::Color::black, time);
}

void ClientFadeManager::FadeIn(float time) {
  if (Fader::IsExist()) Fader::Instance()->FadeIn(time);
}

engine::Behaviour* ClientFadeManager::RoutineHost() { return Fader::IsExist() ? Fader::Instance() : nullptr; }

}  // namespace Battle

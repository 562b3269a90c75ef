/*
 * Puts a voice balloon with a name, a comment and an icon under the window manager's voice-chat
 * root.
 */
#include "battle/hud/VoiceChatLauncher.h"

#include "battle/hud/WindowManager.h"
#include "battle/presentation/VoiceChat.h"
#include "battle/resources/BattleLauncher.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Battle::Hud {

void VoiceChatLauncher::Launch(const std::string& name, const std::string& comment, engine::Sprite* icon) {
  WindowManager* windows = WindowManager::Instance();
  engine::Transform* root = windows ? windows->GetVoiceChatRoot() : nullptr;
  // The root is checked before the template is requested, so no balloon is taken that would have
  // nowhere to go.
  if (!root) return;
  engine::SceneObject* balloon = BattleLauncher::Template(BattleLauncher::TemplateType::VoiceChat);
  if (!balloon) return;
  // The template's own placement, under the root.
  balloon->GetTransform()->SetParent(root, false);
  if (auto* chat = balloon->GetComponentInChildren<Presentation::VoiceChat>(true)) chat->Initialize(name, comment, icon);
}

}  // namespace Battle::Hud

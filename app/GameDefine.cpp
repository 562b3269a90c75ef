/*
 * Keeps the screen size and document addresses that the program shares, next to small lookups for
 * levels, offsets, scene names and physics elements. The addresses begin as built-in defaults,
 * ApplyDocumentLinks replaces those it receives a value for, and ResetToDefaults, which a world
 * reset also runs, restores them. The lookups touch no changeable state and have a fallback for
 * unknown input.
 */
#include "app/GameDefine.h"

#include "engine/World.h"

namespace GameDefine {

float GAMEDEFINE::OriginalScreenWidth = 0.0f;
float GAMEDEFINE::OriginalScreenHeight = 0.0f;

std::string GAMEDEFINE::URL_TERMS_OF_SERVICE{DEFAULT_URL_TERMS_OF_SERVICE};
std::string GAMEDEFINE::URL_PRIVACY_POLICY{DEFAULT_URL_PRIVACY_POLICY};
std::string GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW{DEFAULT_URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW};
std::string GAMEDEFINE::URL_FUND_SETTLEMENT_LAW{DEFAULT_URL_FUND_SETTLEMENT_LAW};
std::string GAMEDEFINE::URL_MANUAL{DEFAULT_URL_MANUAL};
std::string GAMEDEFINE::URL_APP_STORE{DEFAULT_URL_APP_STORE};

namespace {
// Defined after the values above so that they exist before any reset can run.
const engine::ResetHookRegistration resetHook([] { GAMEDEFINE::ResetToDefaults(); });
}  // namespace

// The steps are uneven, 5 each up to grow 3 and then 10, so grow * 5 would not do: grow 4 gives
// 25. Values outside 0 to 4 give 0, which a caller cannot tell from grow 0.
int32_t SYSTEM::CharacterGrowUpLevel(int32_t grow) {
  switch (grow) {
    case 0: return 0;
    case 1: return 5;
    case 2: return 10;
    case 3: return 15;
    case 4: return 25;
    default: return 0;
  }
}

// A type without its own case gets the zero offset with no error, so a new type that needs one
// must be added here.
engine::Vector3 SYSTEM::OffsetPosBySoulbrandType(SoulbrandType formType) {
  switch (formType) {
    case SoulbrandType::Short: return {-0.1f, -0.15f, 0.0f};
    case SoulbrandType::Long: return {-0.2f, -0.25f, 0.0f};
    case SoulbrandType::Buster: return {-0.3f, -0.25f, 0.0f};
    case SoulbrandType::Hammer: return {-0.25f, -0.15f, 0.0f};
    case SoulbrandType::Spear: return {-0.2f, -0.3f, 0.0f};
    case SoulbrandType::Scythe: return {-0.2f, 0.1f, 0.0f};
    case SoulbrandType::Scissors: return {-0.2f, 0.0f, 0.0f};
    case SoulbrandType::Drill: return {-0.1f, 0.0f, 0.0f};
    case SoulbrandType::Sniper: return {-0.15f, -0.05f, 0.0f};
    case SoulbrandType::Assault: return {-0.1f, 0.1f, 0.0f};
    case SoulbrandType::Blast: return {-0.1f, 0.1f, 0.0f};
    case SoulbrandType::Shotgun: return {-0.1f, -0.05f, 0.0f};
    case SoulbrandType::Bow: return {-0.1f, 0.1f, 0.0f};
    case SoulbrandType::Cannon: return {-0.1f, 0.0f, 0.0f};
    default: return {0.0f, 0.0f, 0.0f};
  }
}

std::string_view GAMEDEFINE::SceneName(GAMESCENE scene) {
  const auto index = static_cast<int32_t>(scene);
  // The check uses signed numbers, because a negative scene cast to size_t would become a huge
  // index. The enumerator's value is the index, so SCENE_NAME_LIST must follow the numbering of
  // GAMESCENE.
  if (index < 0 || index >= static_cast<int32_t>(SCENE_NAME_LIST.size())) return {};
  return SCENE_NAME_LIST[static_cast<size_t>(index)];
}

// The three types form a cycle, Slash to Penetration to Crush and back to Slash, so each is the
// answer for exactly one other.
PhysicsElementType GAMEDEFINE::GetWeakPhysicsElementType(PhysicsElementType type) {
  switch (type) {
    case PhysicsElementType::Slash: return PhysicsElementType::Penetration;
    case PhysicsElementType::Penetration: return PhysicsElementType::Crush;
    case PhysicsElementType::Crush: return PhysicsElementType::Slash;
    default: return PhysicsElementType::None;
  }
}

// An empty argument leaves the current address alone, whether that is the default or came from an
// earlier call.
void GAMEDEFINE::ApplyDocumentLinks(std::string_view tos_url, std::string_view privacy_url,
                                    std::string_view document_url, std::string_view help_ver,
                                    std::string_view update_url) {
  if (!tos_url.empty()) URL_TERMS_OF_SERVICE = tos_url;
  if (!privacy_url.empty()) URL_PRIVACY_POLICY = privacy_url;
  if (!document_url.empty()) {
    // The base is joined as it stands, so it has to end in a slash: "base/" with help_ver "12"
    // gives "base/help/12/index.html". A help_ver without a document_url has no effect.
    const std::string base(document_url);
    URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW = base + "info/" + "google/" + "commerce.html";
    URL_FUND_SETTLEMENT_LAW = base + "info/" + "google/" + "settlement.html";
    if (!help_ver.empty()) URL_MANUAL = base + "help/" + std::string(help_ver) + "/index.html";
  }
  if (!update_url.empty()) URL_APP_STORE = update_url;
}

// Runs from the reset hook as well, so a changeable value added to this class must be restored
// here or it outlives a world reset.
void GAMEDEFINE::ResetToDefaults() {
  OriginalScreenWidth = 0.0f;
  OriginalScreenHeight = 0.0f;
  URL_TERMS_OF_SERVICE = DEFAULT_URL_TERMS_OF_SERVICE;
  URL_PRIVACY_POLICY = DEFAULT_URL_PRIVACY_POLICY;
  URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW = DEFAULT_URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW;
  URL_FUND_SETTLEMENT_LAW = DEFAULT_URL_FUND_SETTLEMENT_LAW;
  URL_MANUAL = DEFAULT_URL_MANUAL;
  URL_APP_STORE = DEFAULT_URL_APP_STORE;
}

}  // namespace GameDefine

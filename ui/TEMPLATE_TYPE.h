/*
 * Gives each lobby window template a compile-time constant holding its lookup string, and gathers
 * the same constants in one array for code that must go through them all. A constant used directly
 * and the array element at its position lead to the same text, since the array is built from the
 * constants instead of repeating the strings. The constants are plain C strings, so comparing two
 * with == compares addresses; compare the characters or convert to a string type first. Static
 * constexpr members are implicitly inline, so including the header in many sources creates no
 * duplicate definitions.
 */
#pragma once
#include <array>

namespace OutGame {

// The names of the lobby's window templates, as code asks for them. Each equals the object
// name of its template in the registry.
struct TEMPLATE_TYPE {
  // The string carries a UI prefix that the identifier lacks. Lookups have to use the constant's
  // value, because the identifier's own text would not match. As the first entry it is also
  // element 0 of ALL.
  static constexpr const char* OverlayCanvas = "UIOverlayCanvas";
  static constexpr const char* DialogParent = "DialogParent";
  static constexpr const char* TransitionBoard = "TransitionBoard";
  static constexpr const char* CommonHeader = "CommonHeader";
  static constexpr const char* CommonFooter = "CommonFooter";
  static constexpr const char* CommonCloseButton = "CommonCloseButton";
  // Both spellings, Dialogue and Dialog, occur in this table: this entry ends in Dialogue, while
  // CommonDetailDialog ends in Dialog. Neither ending can be derived from the other, so take the
  // constant and don't build the string by hand.
  static constexpr const char* CommonDialogue = "CommonDialogue";
  static constexpr const char* OutOfWindow = "OutOfWindow";
  static constexpr const char* MirrorImage = "MirrorImage";
  static constexpr const char* TouchBlocker = "TouchBlocker";
  static constexpr const char* CommonUserList = "CommonUserList";
  static constexpr const char* EmergencyAnnounce = "EmergencyAnnounce";
  static constexpr const char* QoIcon = "QoIcon";
  static constexpr const char* WeaponPassiveSkillIcon = "WeaponPassiveSkillIcon";
  static constexpr const char* CommonDetailDialog = "CommonDetailDialog";
  static constexpr const char* CommonListPanel = "CommonListPanel";
  // The string ends in Panel although the identifier doesn't. Searching the project for the
  // identifier alone therefore misses places that hold the raw name.
  static constexpr const char* CommonWebView = "CommonWebViewPanel";
  static constexpr const char* CommonLoading = "CommonLoading";
  static constexpr const char* InterruptDescriptionDialog = "InterruptDescriptionDialog";
  static constexpr const char* ItemToCostDialogue = "ItemToCostDialogue";
  static constexpr const char* LeftArrow = "LeftArrow";
  static constexpr const char* RightArrow = "RightArrow";
  static constexpr const char* OutBlinkMaskTemplate = "OutBlinkMaskTemplate";
  // The underscore and the two digits are part of the name. Nothing here parses them as a number,
  // and this is the only entry with such a suffix.
  static constexpr const char* ButtonEffect_01 = "ButtonEffect_01";
  static constexpr const char* UIFilter = "UIFilter";
  static constexpr const char* MissionPrizePanel = "MissionPrizePanel";
  static constexpr const char* UnlockingRequirement = "UnlockingRequirement";
  static constexpr const char* MissionAnnouncement = "MissionAnnouncement";
  static constexpr const char* SelfOrderRewardPanel = "SelfOrderRewardPanel";
  static constexpr const char* PartnerFollowPanel = "PartnerFollowPanel";
  static constexpr const char* ResultScenarioCanvas = "ResultScenarioCanvas";
  static constexpr const char* SPRecoveryItemDialog = "SPRecoveryItemDialog";
  static constexpr const char* SPRecoveryConfirmationDialog = "SPRecoveryConfirmationDialog";
  static constexpr const char* ClosedOwnerMissionListDialog = "ClosedOwnerMissionListDialog";
  static constexpr const char* MissionInformationDialog = "MissionInformationDialog";
  static constexpr const char* SaleConsole = "SaleConsole";
  static constexpr const char* SaleDialogue = "SaleDialogue";
  static constexpr const char* AbilityListContent = "AbilityListContent";
  static constexpr const char* GrowthApproachSelector = "GrowthApproachSelector";
  static constexpr const char* GrowthApproachContent = "GrowthApproachContent";
  static constexpr const char* GrowthConfirmationPanel = "GrowthConfirmationPanel";
  static constexpr const char* GrowthConsumptionMaterial = "GrowthConsumptionMaterial";
  static constexpr const char* GrowingItemSelector = "GrowingItemSelector";
  // The string has ForSB in the middle, which the identifier leaves out. Shortening the string to
  // match the identifier would break the equality with the template's object name.
  static constexpr const char* GrowthChangesPanel = "GrowthChangesForSBPanel";
  static constexpr const char* EnhancementConsole = "EnhancementConsole";
  // From here to ChangesUnlockSkill the seven Changes entries have strings identical to their
  // identifiers, unlike GrowthChangesPanel above. Each is a separate name, and the shared prefix
  // has no meaning to the code here.
  static constexpr const char* ChangesLevelExp = "ChangesLevelExp";
  static constexpr const char* ChangesHpApDp = "ChangesHpApDp";
  static constexpr const char* ChangesSkillLevel = "ChangesSkillLevel";
  static constexpr const char* ChangesPassiveSkillLevel = "ChangesPassiveSkillLevel";
  static constexpr const char* ChangesPassiveSkillInfo = "ChangesPassiveSkillInfo";
  static constexpr const char* ChangesEvolutionLevel = "ChangesEvolutionLevel";
  static constexpr const char* ChangesUnlockSkill = "ChangesUnlockSkill";
  static constexpr const char* GrowthResultPanel = "GrowthResultPanel";
  static constexpr const char* PersonalAbilityPanel = "PersonalAbilityPanel";
  static constexpr const char* PersonalAbilityContent = "PersonalAbilityContent";
  static constexpr const char* GashaPrizePanel = "GashaPrizePanel";
  static constexpr const char* GashaDetailPanel = "GashaDetailPanel";
  static constexpr const char* GashaNewItemsPanel = "GashaNewItemsPanel";
  static constexpr const char* ScrollTextTitlePanel = "ScrollTextTitlePanel";
  // Identifier and string differ in their first word: Sctoll in code, Scroll in the string.
  // Renaming the identifier touches only source code, including its entry in ALL, whereas changing
  // the string also requires renaming the template object.
  static constexpr const char* SctollGashaHotViewPanel = "ScrollGashaHotViewPanel";
  static constexpr const char* AutoCompositionResultDialog = "AutoCompositionResultDialog";
  static constexpr const char* ShopMainPanel = "ShopMainPanel";
  static constexpr const char* AgeContents = "AgeContents";
  static constexpr const char* PaidContentAgreementForm = "PaidContentAgreementForm";
  static constexpr const char* ItemListPanel = "ItemListPanel";
  static constexpr const char* MainInfoDialog = "MainInfoDialog";
  static constexpr const char* OtherMenuDialog = "OtherMenuDialog";
  static constexpr const char* TitleMenuDialog = "TitleMenuDialog";
  // The capital S inside the word belongs to the string. An ordinary string comparison is
  // case-sensitive, so a variant with other capitals is a different name.
  static constexpr const char* ToSDialogue = "ToSDialogue";
  static constexpr const char* StartDialogue = "StartDialogue";
  static constexpr const char* StartGraphicDialogue = "StartGraphicDialogue";
  static constexpr const char* MovieDialogue = "MovieDialogue";
  // This string is also the beginning of AchievementPanel, which is an entry of its own. Matching
  // must compare whole strings, because a prefix test for this name would accept both.
  static constexpr const char* Achievement = "Achievement";
  static constexpr const char* ShopDialog = "ShopDialog";
  static constexpr const char* ClearCachePanel = "ClearCachePanel";
  static constexpr const char* SupportPanel = "SupportPanel";
  static constexpr const char* FriendListPanel = "FriendListPanel";
  static constexpr const char* OptionPanel = "OptionPanel";
  static constexpr const char* AchievementPanel = "AchievementPanel";
  static constexpr const char* ScenarioFadeSheet = "ScenarioFadeSheet";
  // The CA prefix of this and the next two entries exists only in the identifiers. Their strings
  // start directly with Sort or Filter, so the prefix must not be added when looking for the
  // objects.
  static constexpr const char* CASortSettingDialog = "SortSettingDialog";
  static constexpr const char* CASortButton = "SortButton";
  static constexpr const char* CAFilterButton = "FilterButton";
  static constexpr const char* NormalLoginBonusDialog = "NormalLoginBonusDialog";
  static constexpr const char* ReviewDialog = "ReviewDialog";
  static constexpr const char* DeckCharacterDetailDialog = "DeckCharacterDetailDialog";
  static constexpr const char* TapEffect = "TapEffect";
  // The string ends in Layer, which the identifier omits. TapEffect above is a separate entry
  // whose string equals its identifier, so the two are not interchangeable.
  static constexpr const char* TouchEffect = "TouchEffectLayer";
  // Here the identifier is the longer one: Panel is missing from the string, and the same holds
  // for FriendProfilePanel. This is the reverse of CommonWebView, where only the string has the
  // suffix.
  static constexpr const char* UserProfilePanel = "UserProfile";
  static constexpr const char* FriendProfilePanel = "FriendProfile";
  static constexpr const char* PurchaseHistoryPanel = "PurchaseHistoryPanel";
  static constexpr const char* HelpPanel = "HelpPanel";
  static constexpr const char* Cursor = "Cursor";
  static constexpr const char* ActorSelectorWindow = "ActorSelectorWindow";
  static constexpr const char* LinkAidSelectorWindow = "LinkAidSelectorWindow";
  static constexpr const char* FavoriteSelectorKpScroll = "FavoriteSelectorKpScroll";
  // The last of the 97 entries, at index 96 of ALL. A new name needs a constant, an element in ALL
  // and a larger array size. An extra element without the larger size fails to compile, while a
  // larger size without the element leaves a null pointer at the end, which a loop over the names
  // would then read.
  static constexpr const char* AssetListDialog = "AssetListDialog";

  // Every name, in table order.
  static constexpr std::array<const char*, 97> ALL{
      OverlayCanvas,
      DialogParent,
      TransitionBoard,
      CommonHeader,
      CommonFooter,
      CommonCloseButton,
      CommonDialogue,
      OutOfWindow,
      MirrorImage,
      TouchBlocker,
      CommonUserList,
      EmergencyAnnounce,
      QoIcon,
      WeaponPassiveSkillIcon,
      CommonDetailDialog,
      CommonListPanel,
      CommonWebView,
      CommonLoading,
      InterruptDescriptionDialog,
      ItemToCostDialogue,
      LeftArrow,
      RightArrow,
      OutBlinkMaskTemplate,
      ButtonEffect_01,
      UIFilter,
      MissionPrizePanel,
      UnlockingRequirement,
      MissionAnnouncement,
      SelfOrderRewardPanel,
      PartnerFollowPanel,
      ResultScenarioCanvas,
      SPRecoveryItemDialog,
      SPRecoveryConfirmationDialog,
      ClosedOwnerMissionListDialog,
      MissionInformationDialog,
      SaleConsole,
      SaleDialogue,
      AbilityListContent,
      GrowthApproachSelector,
      GrowthApproachContent,
      GrowthConfirmationPanel,
      GrowthConsumptionMaterial,
      GrowingItemSelector,
      GrowthChangesPanel,
      EnhancementConsole,
      ChangesLevelExp,
      ChangesHpApDp,
      ChangesSkillLevel,
      ChangesPassiveSkillLevel,
      ChangesPassiveSkillInfo,
      ChangesEvolutionLevel,
      ChangesUnlockSkill,
      GrowthResultPanel,
      PersonalAbilityPanel,
      PersonalAbilityContent,
      GashaPrizePanel,
      GashaDetailPanel,
      GashaNewItemsPanel,
      ScrollTextTitlePanel,
      SctollGashaHotViewPanel,
      AutoCompositionResultDialog,
      ShopMainPanel,
      AgeContents,
      PaidContentAgreementForm,
      ItemListPanel,
      MainInfoDialog,
      OtherMenuDialog,
      TitleMenuDialog,
      ToSDialogue,
      StartDialogue,
      StartGraphicDialogue,
      MovieDialogue,
      Achievement,
      ShopDialog,
      ClearCachePanel,
      SupportPanel,
      FriendListPanel,
      OptionPanel,
      AchievementPanel,
      ScenarioFadeSheet,
      CASortSettingDialog,
      CASortButton,
      CAFilterButton,
      NormalLoginBonusDialog,
      ReviewDialog,
      DeckCharacterDetailDialog,
      TapEffect,
      TouchEffect,
      UserProfilePanel,
      FriendProfilePanel,
      PurchaseHistoryPanel,
      HelpPanel,
      Cursor,
      ActorSelectorWindow,
      LinkAidSelectorWindow,
      FavoriteSelectorKpScroll,
      AssetListDialog};
};

}  // namespace OutGame

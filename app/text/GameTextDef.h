/*
 * Holds the constants that the text tables are built and chosen by: the language codes, the file
 * paths and the bracketed cell names. It contains no logic.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace app {

// The languages of the text tables and the paths the text-table build tool writes.
class GameTextDef {
 public:
  // Indexes the name tables of GameTextManager. The Chinese member is `sh`, its files "zh".
  enum class LanguageCode : int32_t { ja = 0, en = 1, ko = 2, sh = 3, _Length = 4 };

  // The workbook path, followed by one .bytes path for the labels and one for each of the four
  // languages.
  static constexpr std::string_view _GAME_TEXT_PATH = "Assets/GameText/GameText.xlsx";
  static constexpr std::string_view _LABEL_OUT_PATH = "Assets/AssetBundles/GameText/labels.bytes";
  static constexpr std::string_view _JA_OUT_PATH = "Assets/AssetBundles/GameText/text_ja.bytes";
  static constexpr std::string_view _EN_OUT_PATH = "Assets/AssetBundles/GameText/text_en.bytes";
  static constexpr std::string_view _KO_OUT_PATH = "Assets/AssetBundles/GameText/text_ko.bytes";
  static constexpr std::string_view _ZH_OUT_PATH = "Assets/AssetBundles/GameText/text_zh.bytes";
  // The _IN paths name the same five tables under a Resources folder instead of AssetBundles.
  static constexpr std::string_view _LABEL_OUT_PATH_IN = "Assets/Tarn/Resources/Text/labels.bytes";
  static constexpr std::string_view _JA_OUT_PATH_IN = "Assets/Tarn/Resources/Text/text_ja.bytes";
  static constexpr std::string_view _EN_OUT_PATH_IN = "Assets/Tarn/Resources/Text/text_en.bytes";
  static constexpr std::string_view _KO_OUT_PATH_IN = "Assets/Tarn/Resources/Text/text_ko.bytes";
  static constexpr std::string_view _ZH_OUT_PATH_IN = "Assets/Tarn/Resources/Text/text_zh.bytes";
  // One name for the labels and one per language, in the order of LanguageCode; "[zh]" goes with
  // the member `sh`. A new language needs an entry in each of these sets as well as in the enum,
  // before _Length.
  static constexpr std::string_view _CELL_ID_LABEL = "[label]";
  static constexpr std::string_view _CELL_ID_JA = "[ja]";
  static constexpr std::string_view _CELL_ID_EN = "[en]";
  static constexpr std::string_view _CELL_ID_KO = "[ko]";
  static constexpr std::string_view _CELL_ID_ZH = "[zh]";
};

}  // namespace app

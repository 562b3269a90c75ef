#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/ui/InputField.h"

namespace OutGame {

// Edits a player-entered text (name, comment, deck name) in the input field beside it: the
// touch keyboard while typing, then the cut to the field's limit, the refusal of blank texts
// and the server's forbidden-word check. One touch block covers an edit and all its retries.
class CommonInputFieldButton : public engine::Behaviour {
 public:
  enum class INPUT_TYPE : int16_t { USER_NAME = 0, USER_COMMENT = 1, DECK_NAME = 2, _NO_END_CHECK = 3 };
  static constexpr const char* INPUT_ERROR = "m_profile_input_error";
  static constexpr const char* INPUT_ERROR_DIALOG = "e_title_return_text";
  static constexpr const char* SE_EDIT = "SE_SYS_RUNE_SELECT";

  void OnClickTextEdit(engine::InputField* field);
  void OnEmojiRemove(engine::InputField* field);
  void OnEndEdit(engine::InputField* field);
  void RemoveText(engine::InputField* field);
  static bool IsNullOrEmptyOrSpaceCheck(const std::optional<std::string>& text);

  INPUT_TYPE type() const { return _type; }
  void SetType(INPUT_TYPE type) { _type = type; }
  // UTF-16 units; 0 means no limit.
  int32_t characterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int32_t limit) { _characterLimit = limit < 0 ? 0 : limit; }
  engine::InputField* inputField() const { return _inputField.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("type", &CommonInputFieldButton::_type);
    f.Field("characterLimit", &CommonInputFieldButton::_characterLimit);
  }

 protected:
  // Binds the field among the children and the button on this object to the actions: a
  // template's calls cannot hand a field over.
  void Awake() override;

 private:
  // The remembered field, else the first among the children (not remembered).
  engine::InputField* FindField() const;
  void OpenKeyboard(engine::InputField* field);
  void InputErrorDialogueCreate();
  void CloseErrorDialog();
  static void InputFieldErrorDialogueCreate(const std::string& label);
  static engine::Routine CheckName(engine::Ref<CommonInputFieldButton> self, std::string text);
  static engine::Routine CheckComment(engine::Ref<CommonInputFieldButton> self, std::string text);
  static engine::Routine CheckDeckName(engine::Ref<CommonInputFieldButton> self, std::string text);
  // What a finished check leads to: the block released, the input error or the title.
  void CheckEnded(bool callFailed, bool ngWord, bool failureShowsDialog);

  INPUT_TYPE _type = INPUT_TYPE::USER_NAME;
  int32_t _characterLimit = 0;
  engine::Ref<engine::InputField> _inputField;
};

}  // namespace OutGame

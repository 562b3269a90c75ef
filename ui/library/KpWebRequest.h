#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/library/KpComponentSingleton.h"

namespace Kp {

// Posts a form to an address below a common prefix and collects the values that the reply
// marks with the return-value tag. The prefix must be an https address (see KpWebTransfer);
// the reply is untrusted text.
class KpWebRequest : public KpComponentSingleton<KpWebRequest> {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  using ReturnValues = std::shared_ptr<std::vector<std::string>>;

  static constexpr std::string_view kReturnTag = "QUBREN_RETURN_VAL(";


  void SetHeaderPath(std::string iHeaderPath) { mHeaderPath = std::move(iHeaderPath); }

  // Posts `iParam` (in its order; a form without fields gets "Dummy" with an empty value) to
  // mHeaderPath + iURL. On success the list is cleared and refilled with the tagged values;
  // on any failure (refused address, failed request, error status, empty or oversized reply)
  // it is left as it was.
  engine::Routine Request(ReturnValues oReturnValList, std::string iURL, std::optional<Form> iParam);

  // The tagged values of a reply in reply order: each "QUBREN_RETURN_VAL(" up to the first ")"
  // after it, taken out of the text before the next one is looked for; a tag without ")" ends
  // the collection.
  static std::vector<std::string> ExtractReturnValues(std::string_view reply);
  // The form's body, application/x-www-form-urlencoded.
  static std::string EncodeForm(const Form& form);

  std::string mHeaderPath;
};

}  // namespace Kp

/*
 * Describes five calls that tell the server what the player or application did. Each request
 * record lists its form fields in Parameters(), and the call class of the same name joins that
 * record to a path. Their replies all use CommonResponse with the plain ApiCore::Object, so none
 * has a payload type of its own. UserLogin::Boot shows the usual path: fill the record, move it
 * into the call, await it and check IsSuccess().
 */
#pragma once
// The game server's actions calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Actions {

// The request records; each call names its own as `Request`.
namespace Requests {

// Filled by UserLogin::Boot from the stored account, the launch information and the device data.
struct Boot {
  std::optional<std::string> user_id;
  std::int32_t type = 0;
  // UserLogin passes the notification id here, with 0 standing for no notification as well as for
  // text it could not read.
  std::int32_t id = 0;
  std::optional<std::string> platform_user_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // Each entry repeats the field as a label, a member pointer and a wire key. The compiler
    // checks only the pointer, so a rename must be carried into both strings by hand.
    return std::make_tuple(
        Parameter("user_id", &Boot::user_id, {ParameterType::Form, "message[user_id]"}),
        Parameter("type", &Boot::type, {ParameterType::Form, "message[type]"}),
        Parameter("id", &Boot::id, {ParameterType::Form, "message[id]"}),
        Parameter("platform_user_id", &Boot::platform_user_id, {ParameterType::Form, "message[platform_user_id]"}));
  }
};

// The settings are plain integers, so the record cannot mark one as unchanged. A caller that sets
// only bgm to 5 describes the other eight as 0, and therefore has to fill in the current value of
// each.
struct Option {
  std::int32_t bgm = 0;
  std::int32_t se = 0;
  std::int32_t voice = 0;
  std::int32_t resolution = 0;
  std::int32_t power_saving = 0;
  std::int32_t speed_mode = 0;
  std::int32_t recovery_notice = 0;
  std::int32_t screen_effect = 0;
  std::int32_t shadow_mode = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // A setting added to the struct also needs an entry here; without one the code still compiles
    // but the new field is missing from the description.
    return std::make_tuple(
        Parameter("bgm", &Option::bgm, {ParameterType::Form, "message[bgm]"}),
        Parameter("se", &Option::se, {ParameterType::Form, "message[se]"}),
        Parameter("voice", &Option::voice, {ParameterType::Form, "message[voice]"}),
        Parameter("resolution", &Option::resolution, {ParameterType::Form, "message[resolution]"}),
        Parameter("power_saving", &Option::power_saving, {ParameterType::Form, "message[power_saving]"}),
        Parameter("speed_mode", &Option::speed_mode, {ParameterType::Form, "message[speed_mode]"}),
        Parameter("recovery_notice", &Option::recovery_notice, {ParameterType::Form, "message[recovery_notice]"}),
        Parameter("screen_effect", &Option::screen_effect, {ParameterType::Form, "message[screen_effect]"}),
        Parameter("shadow_mode", &Option::shadow_mode, {ParameterType::Form, "message[shadow_mode]"}));
  }
};

struct ShowAnnounce {
  // May be left unset, while `from` always holds a number, 0 by default.
  std::optional<std::string> announce_id;
  std::int32_t from = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("announce_id", &ShowAnnounce::announce_id, {ParameterType::Form, "message[announce_id]"}),
        Parameter("from", &ShowAnnounce::from, {ParameterType::Form, "message[from]"}));
  }
};

// Built like ShowAnnounce: an optional text id plus a number that defaults to 0.
struct TouchBanner {
  std::optional<std::string> banner_id;
  std::int32_t where = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("banner_id", &TouchBanner::banner_id, {ParameterType::Form, "message[banner_id]"}),
        Parameter("where", &TouchBanner::where, {ParameterType::Form, "message[where]"}));
  }
};

struct TutorialStep {
  // The only field, and not optional, so a request left as constructed reports step 0.
  std::int32_t step_no = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("step_no", &TutorialStep::step_no, {ParameterType::Form, "message[step_no]"}));
  }
};

}  // namespace Requests

// The class passes itself to its base as the first template argument, which lets the base reach
// the static members below without virtual calls.
class Boot : public ApiCore::Api<Boot, Requests::Boot, Models::CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/actions/boot.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Boot;
  // Takes the record by value and moves it on, so a caller that is finished with its record can
  // move it in and avoid copying the strings.
  explicit Boot(Request request) : Api(std::move(request)) {}
};

class Option : public ApiCore::Api<Option, Requests::Option, Models::CommonResponse<ApiCore::Object>> {
 public:
  // The path belongs to the type, so it can be read without creating a call.
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/actions/option.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Option;
  explicit Option(Request request) : Api(std::move(request)) {}
};

class ShowAnnounce : public ApiCore::Api<ShowAnnounce, Requests::ShowAnnounce, Models::CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/actions/show_announce.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::ShowAnnounce;
  explicit ShowAnnounce(Request request) : Api(std::move(request)) {}
};

class TouchBanner : public ApiCore::Api<TouchBanner, Requests::TouchBanner, Models::CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/actions/touch_banner.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::TouchBanner;
  explicit TouchBanner(Request request) : Api(std::move(request)) {}
};

// Requests::TutorialStep needs its qualifier here, since the bare name means this class.
class TutorialStep : public ApiCore::Api<TutorialStep, Requests::TutorialStep, Models::CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/actions/tutorial_step.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::TutorialStep;
  explicit TutorialStep(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Actions

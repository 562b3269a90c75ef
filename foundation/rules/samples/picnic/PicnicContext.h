/*
 * Holds the facts of the day that the weather, mood and money rules read, as plain values with no
 * range checks.
 */
#pragma once
#include <cstdint>

#include "foundation/rules/Context.h"
#include "foundation/rules/samples/picnic/Mood.h"
#include "foundation/rules/samples/picnic/Weather.h"

namespace RuleBaseSystem::Samples::Picnic {

class PicnicContext : public Context {
 public:
  // The default day is Sunny and Good with money 0, so WeatherRule and MoodRule propose a picnic
  // while MoneyRule proposes staying home.
  PicnicContext() = default;
  PicnicContext(Weather weather, Mood mood, int32_t money) : todayWeather_(weather), todayMood_(mood), money_(money) {}

  Weather TodayWeather() const { return todayWeather_; }
  void SetTodayWeather(Weather weather) { todayWeather_ = weather; }
  Mood TodayMood() const { return todayMood_; }
  void SetTodayMood(Mood mood) { todayMood_ = mood; }
  int32_t Money() const { return money_; }
  void SetMoney(int32_t money) { money_ = money; }

 private:
  Weather todayWeather_ = Weather::Sunny;
  Mood todayMood_ = Mood::Good;
  int32_t money_ = 0;
};

}  // namespace RuleBaseSystem::Samples::Picnic

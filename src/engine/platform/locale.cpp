/*
 * Matches an ISO language code against a short table and keeps the outcome in one variable, which
 * each call of Set replaces.
 */
#include "engine/platform/locale.h"

#include <utility>

namespace Locale {
namespace {

Language systemLanguage = Language::kEnglish;

Language ChineseOf(std::string_view country) {
  if (country == "CN" || country == "SG") return Language::kChineseSimplified;
  if (country == "TW" || country == "HK" || country == "MO") return Language::kChineseTraditional;
  return Language::kChinese;
}

}  // namespace

Language SystemLanguage() { return systemLanguage; }

void Set(std::string_view language, std::string_view country) {
  const std::pair<std::string_view, Language> known[] = {
      {"de", Language::kGerman}, {"en", Language::kEnglish},    {"es", Language::kSpanish},
      {"fr", Language::kFrench}, {"pt", Language::kPortuguese}, {"ru", Language::kRussian},
      {"zh", ChineseOf(country)}};
  // Stays so if no code matches exactly: "en-US" gives kOther. "zh" with "TW" gives the
  // traditional script, and with an empty country plain kChinese.
  systemLanguage = Language::kOther;
  for (const auto& [code, meaning] : known) {
    if (code == language) systemLanguage = meaning;
  }
}

}  // namespace Locale

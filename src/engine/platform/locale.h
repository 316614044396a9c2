#pragma once

#include <string_view>

/// The languages that the game tells apart.
enum class Language {
  kEnglish,
  kChinese,  ///< With no word on the script.
  kChineseSimplified,
  kChineseTraditional,
  kFrench,
  kGerman,
  kPortuguese,
  kRussian,
  kSpanish,
  kOther,
};

namespace Locale {

/// The device's language: English until the host says otherwise.
Language SystemLanguage();

/// For the host: takes ISO codes such as "zh" and "CN". The country may be empty.
void Set(std::string_view language, std::string_view country);

}  // namespace Locale

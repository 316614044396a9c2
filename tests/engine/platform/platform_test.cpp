/*
 * Checks how a window's size becomes the rectangle drawn in, and how language and country codes
 * become one language.
 */
#include "engine/platform/locale.h"
#include "engine/platform/picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::FieldsAre;

TEST(Platform, PictureStaysPortraitInTheMiddleOfAnyWindow) {
  EXPECT_THAT(FitPicture(540, 960), FieldsAre(0, 0, 540, 960));
  EXPECT_THAT(FitPicture(720, 1680), FieldsAre(0, 0, 720, 1680));
  // The height sets the width, 1080 * 3/4 = 810, and (1920 - 810) / 2 = 555 is left on each side.
  EXPECT_THAT(FitPicture(1920, 1080), FieldsAre(555, 0, 810, 1080));
  // Here the width sets the height, 180 * 7/3 = 420, with 290 above and below.
  EXPECT_THAT(FitPicture(180, 1000), FieldsAre(0, 290, 180, 420));
  EXPECT_THAT(FitPicture(0, 0), FieldsAre(0, 0, 1, 1));
}

TEST(Platform, LanguageFollowsTheLocale) {
  const std::tuple<const char*, const char*, Language> cases[] = {
      {"pt", "BR", Language::kPortuguese},
      {"zh", "CN", Language::kChineseSimplified},
      {"zh", "TW", Language::kChineseTraditional},
      {"zh", "", Language::kChinese},
      {"fi", "FI", Language::kOther}};
  for (const auto& [language, country, expected] : cases) {
    Locale::Set(language, country);
    EXPECT_EQ(Locale::SystemLanguage(), expected) << language << country;
  }
}

}  // namespace

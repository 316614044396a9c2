/*
 * Looks up texts by id in the system language and writes them to labels. SetLanguage records each
 * label before applying its text, so that Init can go through the list again, and LanguageUi feeds
 * it from scene objects.
 */
#include "game/services/language_manager.h"

#include "game/data/records.h"
#include "foundation/loading/json_manager.h"
#include "engine/platform/locale.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace {

constexpr int kChineseNameLength = 5;  // characters
constexpr int kOtherNameLength = 10;   // characters

bool IsChinese() {
  const Language language = Locale::SystemLanguage();
  return language == Language::kChinese || language == Language::kChineseSimplified;
}

}  // namespace

void LanguageManager::Init() {
  for (const LanguageInfo& info : list) Apply(info);
}

std::string LanguageManager::GetLanguage(const std::string& id) const {
  const LanguageJsonData* record = JsonManager::instance().GetJson<LanguageJsonData>(id);
  if (!record) return "";
  // Settled before the switch, because two language values share this one text.
  if (IsChinese()) return record->CHINESESIMPLIFIED;
  switch (Locale::SystemLanguage()) {
    case Language::kGerman:
      return record->GERMAN;
    case Language::kSpanish:
      return record->SPANISH;
    case Language::kFrench:
      return record->FRENCH;
    case Language::kPortuguese:
      return record->PORTUGUESE;
    case Language::kRussian:
      return record->RUSSIAN;
    // English also serves every language that has no case above.
    default:
      return record->ENGLISH;
  }
}

void LanguageManager::SetLanguage(Ref<Label> tt, const std::string& id) {
  // Registered even if no text is found, so that a later Init can fill it in once the table is
  // loaded.
  list.push_back({tt, id});
  Apply(list.back());
}

void LanguageManager::SetInputFieldCharacterLimit(Ref<InputField> field) const {
  if (field) field->characterLimit = IsChinese() ? kChineseNameLength : kOtherNameLength;
}

void LanguageManager::Apply(const LanguageInfo& info) const {
  // Labels destroyed since they were registered stay in the list as empty references.
  if (!info.tt) return;
  if (std::string text = GetLanguage(info.keyId); !text.empty()) info.tt->text = std::move(text);
}

void LanguageUi::OnEnable() {
  if (const Ref<Label> label = Object()->Get<Label>()) {
    LanguageManager::instance().SetLanguage(label, LanguageId);
  }
}

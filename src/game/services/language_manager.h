#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class InputField;
class Label;

/// A label, and the id of its text.
struct LanguageInfo {
  Ref<Label> tt;
  std::string keyId;
};

/// Gives labels their texts in the device's language. Start-up loads no LanguageJsonData table, so
/// until somebody does every label keeps the text that its template gives it.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  /// Looks up the text of every registered label again.
  void Init();

  /// Empty if there is no such text.
  std::string GetLanguage(const std::string& id) const;
  std::string GetLanguage(int id) const { return GetLanguage(std::to_string(id)); }

  /// Registers the label, and gives it that text if there is one.
  void SetLanguage(Ref<Label> tt, const std::string& id);
  void SetLanguage(Ref<Label> tt, int id) { SetLanguage(tt, std::to_string(id)); }

  /// Limits a name to a length that suits the language.
  void SetInputFieldCharacterLimit(Ref<InputField> field) const;

  std::vector<LanguageInfo> list;

 private:
  void Apply(const LanguageInfo& info) const;
};

/// Registers the label on its object whenever it is enabled.
class LanguageUi : public Component {
 public:
  COMPONENT_FIELDS(Component, LanguageId)

  void OnEnable() override;

  int LanguageId = 0;
};

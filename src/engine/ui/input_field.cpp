/*
 * Trims text to a number of characters, not bytes, and puts it in the label if there is one.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"

void InputField::SetText(std::string_view text) {
  const std::vector<Character> characters = DecodeText(text);
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) {
    // Ends where the first surplus character begins, so none is split: a limit of 4 keeps all five
    // bytes of "café".
    text = {text.data(), characters[characterLimit].bytes.data()};
  }
  if (const Ref<Label> label = Object()->Get<Label>()) label->text = text;
}

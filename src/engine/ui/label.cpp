/*
 * Strips a label's colour tags by joining the decoded characters' own bytes.
 */
#include "engine/ui/label.h"

#include "engine/ui/text/rich_text.h"

std::string Label::PlainText() const {
  std::string plain;
  for (const Character& character : DecodeRichText(text)) plain += character.bytes;
  return plain;
}

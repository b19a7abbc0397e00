#include "platform/cp437.h"

char32_t Cp437ToUnicode(std::uint8_t code) { return code; }

std::optional<std::uint8_t> TypedCharacterToCp437(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<std::uint8_t>(character);
  return std::nullopt;
}

char Cp437ToAscii(std::uint8_t code) {
  return code >= 32 && code < 127 ? static_cast<char>(code) : '?';
}

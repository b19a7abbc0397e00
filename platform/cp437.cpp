#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Sixteen codes a row. 0 is shown as a blank, 255 as a no-break space.
// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

// ASCII stand-ins for runs of codes starting at `first`; codes listed nowhere (and not printable
// ASCII) become '?'.
struct StandIns {
  std::uint8_t first;
  std::string_view characters;
};

// The length of the string decides how many codes a run covers: {169, "--"} sets 169 and 170, and
// 171 and 172 stay '?' because the next run starts at 173. A run must end by 255; one that went
// further would index past the table while it is being built at compile time, which does not
// compile.
constexpr StandIns kStandIns[] = {
    {0, " "},
    {7, "*"},      // •
    {9, "o"},      // ○
    {16, "><"},    // ► ◄
    {22, "-"},     // ▬
    {24, "^v><"},  // ↑ ↓ → ←
    {30, "^v"},    // ▲ ▼
    {128, "CueaaaaceeeiiiAA"},
    {144, "EaAooouuyOUcLYPf"},
    {160, "aiounNao"},
    {169, "--"},   // ⌐ ¬
    {173, "!<>"},  // ¡ « »
    {176, "###|++++++|+++++"},
    {192, "++++-++++++++=++"},
    {208, "+++++++++++#####"},
    {224, "as"},     // α ß
    {230, "u"},      // µ
    {240, "=+><"},   // ≡ ± ≥ ≤
    {246, "/~o.."},  // ÷ ≈ ° ∙ ·
    {252, "n2# "},   // ⁿ ² ■ no-break space
};

constexpr std::array<char, 256> MakeAsciiTable() {
  std::array<char, 256> table{};
  for (int code = 0; code < 256; ++code) {
    table[code] = code >= 32 && code < 127 ? static_cast<char>(code) : '?';
  }
  // Runs go in after the defaults, which would otherwise overwrite them. In the run at 24, the
  // third character, '>', lands on 24 + 2 = 26.
  for (const StandIns& run : kStandIns) {
    for (std::size_t i = 0; i < run.characters.size(); ++i) {
      table[run.first + i] = run.characters[i];
    }
  }
  return table;
}

constexpr std::array<char, 256> kAscii = MakeAsciiTable();

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) { return kGlyphs[code]; }

std::optional<std::uint8_t> TypedCharacterToCp437(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<std::uint8_t>(character);
  // Searching from 128 keeps the symbols of the control codes out: '§' is the glyph of 21, yet
  // typing it gives no code.
  const auto upper = kGlyphs.begin() + 128;
  const auto found = std::find(upper, kGlyphs.end(), character);
  if (found == kGlyphs.end()) return std::nullopt;
  // Counted from the start of the table, not from `upper`, so that the index is the code itself:
  // 'é' gives 130, not 2.
  return static_cast<std::uint8_t>(found - kGlyphs.begin());
}

char Cp437ToAscii(std::uint8_t code) { return kAscii[code]; }

/*
 * Builds the text of four fixed pages and shows it. Each page function gathers its lines as
 * strings and hands them to ShowPage, which draws them below the banner and returns only after a
 * key press. The pages use the program's console and leave its setup alone. The shipper's texts
 * are measured at compile time, so one too long for its row stops the build. Rows 4 to 22 hold a
 * page's text, 19 lines at most, since the prompt goes to row 23.
 */
#include "screens/info_pages.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/main_screen.h"
#include "screens/page_end.h"
#include "screens/program.h"
#include "screens/shipper_texts.h"

namespace {

// The shipper's lines must each take one row; the About page keeps a margin.
template <std::size_t N>
constexpr bool AllShorterThan(const std::array<std::string_view, N>& lines, std::size_t limit) {
  // The limit itself is already too long: with 74, a line of 73 characters passes and one of 74
  // does not.
  return std::all_of(lines.begin(), lines.end(),
                     [limit](std::string_view line) { return line.size() < limit; });
}
static_assert(AllShorterThan(shipper::kAboutTools, 74) &&
              AllShorterThan(shipper::kAboutReasons, 74) &&
              AllShorterThan(shipper::kAboutHeading, 74) && shipper::kAuthorFirstName.size() <= 73);
static_assert(AllShorterThan(shipper::kRegisterProse, 80) && shipper::kAuthorFullName.size() < 80);
// Leaves room for the label put before each address: "work:   " takes 8 characters, so 71 more
// make 79, while "trailer:   " takes 11 and leaves 68. A longer label needs a lower limit here.
static_assert(shipper::kWorkWeb.size() < 72 && shipper::kHomeWeb.size() < 72 &&
              shipper::kTrailerWeb.size() < 69 && shipper::kWorkEmail.size() < 72 &&
              shipper::kHomeEmail.size() < 72 && shipper::kStreet.size() < 80 &&
              shipper::kTown.size() < 80);

// 18 lines, rows 4 to 21. One more still fits above the prompt; a second would share the prompt's
// row.
constexpr std::string_view kHelp[] = {
    "Items are selected by depressing the indicated key once.  The <return>",
    "key is not required when selecting a menu item.  An input line will appear",
    "above the menu items requesting the data.  Enter the appropriate number",
    "press return.  When all but one item is defined, the CALCULATE MISSING",
    "VALUE key, (6), may be pressed.  The software will determine the missing",
    "and update appropriately.  Any value may be zeroed by pressing its menu",
    "key and immediately pressing the <return> key.",
    "",
    "There are two table that may be displayed which are centered around the",
    "user entered data.  A gear ratio table which is centered on the current",
    "gear ratio and a speed/gear/rpm table which provides insight into gear",
    "changes on the track.",
    "",
    "I wish there was some magic formula to use to pick the 'right' gear, but",
    "there isn't.  Everything affects everything else and you can't make one",
    "change and think it won't affect most everything.  The right gear is the",
    "one that puts you up front and the only way to find is testing and more",
    "testing.  Good luck.",
};

// The banner, the page's lines from row 4, then the prompt and any key.
void ShowPage(Console& console, std::span<const std::string> lines) {
  // Must come first, so that the banner starts at the top and the text at row 4 whatever was shown
  // before.
  console.ClearScreen();
  PrintBanner(console);
  for (const std::string& line : lines) console.PrintLineAs(PlaceKind::Text, line);
  EndPage(console);
}

void Append(std::vector<std::string>& lines, std::span<const std::string_view> texts) {
  lines.insert(lines.end(), texts.begin(), texts.end());
}

// Two string_views cannot be added, so both become strings first.
std::string Joined(std::string_view prefix, std::string_view text) {
  return std::string(prefix) + std::string(text);
}

}  // namespace

// This page is full: 15 lines of prose, three empty ones and the name make 19, rows 4 to 22.
// Another line in any block would push the name onto the prompt's row.
void ShowAboutPage(Program& program) {
  std::vector<std::string> lines;
  Append(lines, shipper::kAboutTools);
  lines.emplace_back();
  Append(lines, shipper::kAboutReasons);
  lines.emplace_back();
  Append(lines, shipper::kAboutHeading);
  lines.emplace_back();
  lines.emplace_back(shipper::kAuthorFirstName);
  ShowPage(program.console, lines);
}

// 18 lines, rows 4 to 21; the shipper's details change the words but not the number of rows.
void ShowContactPage(Program& program) {
  const std::vector<std::string> lines = {
      "Email addresses:",
      "",
      Joined("work:   ", shipper::kWorkEmail),
      Joined("home:   ", shipper::kHomeEmail),
      "",
      "World Wide Web pages:",
      "",
      Joined("work:   ", shipper::kWorkWeb),
      Joined("home:   ", shipper::kHomeWeb),
      Joined("trailer:   ", shipper::kTrailerWeb),
      "",
      "Snailmail:",
      "",
      std::string(shipper::kAuthorFullName),
      std::string(shipper::kStreet),
      std::string(shipper::kTown),
      "",
      "Drop me a line and let me know what you think about this software.",
  };
  ShowPage(program.console, lines);
}

void ShowHelpPage(Program& program) {
  const std::vector<std::string> lines(std::begin(kHelp), std::end(kHelp));
  ShowPage(program.console, lines);
}

void ShowRegisterPage(Program& program) {
  std::vector<std::string> lines;
  Append(lines, shipper::kRegisterProse);
  lines.emplace_back();
  lines.emplace_back("Thanks for your support");
  lines.emplace_back();
  lines.emplace_back(shipper::kAuthorFullName);
  ShowPage(program.console, lines);
}

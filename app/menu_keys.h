// The menu's keys: the character of each, the command it runs and what it does in words. The menu
// loop runs them, the command line's help lists them and the page's touch keys show them.
#pragma once

#include <span>
#include <string_view>

struct Program;

struct MenuKey {
  char key;                   // a digit, an upper-case letter (either case acts) or Esc
  std::string_view name;      // the key as the help text and a touch key write it ("7", "A", "Esc")
  std::string_view words;     // what it does, short enough for a touch key ("Speed table")
  void (*command)(Program&);  // nothing for a key that only ends the program
  bool endsProgram = false;   // after the main screen is drawn again
};

// In the order of the help text: the digits, the letters, then Esc.
std::span<const MenuKey> MenuKeys();

// The entry for a character read at the menu; nullptr for a key of no command.
const MenuKey* MenuKeyFor(char c);

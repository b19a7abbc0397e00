/*
 * Draws a table page from top to bottom. DrawStatusPanel must run first because it clears the
 * screen; the later lines follow from the cursor it leaves.
 */
#include "screens/table_page.h"

#include "screens/main_screen.h"
#include "screens/page_end.h"
#include "screens/program.h"

void ShowTablePage(Program& program, const GearTable& table,
                   std::initializer_list<TitleLine> titles, TableDigits digits) {
  Console& console = program.console;
  DrawStatusPanel(program);
  console.PrintLine("");
  for (const TitleLine& title : titles) PrintTitleLine(console, title.text, title.parts);
  PrintTable(console, table, digits);
  EndPage(console);
}

/*
 * Holds a finished page on screen until a key is pressed.
 */
#include "screens/page_end.h"

#include "console/console.h"

void EndPage(Console& console) {
  console.MoveCursor(Row(23), Column(23));
  console.PrintLine("Press any key to continue");
  console.WaitForKey();
}

// Prints, as JSON, the program's rules that the page follows too, so that they are written once:
// the screen's size and the names of the browser's keys the program knows. The site's build runs
// it (compiled for node) and hands what it prints to the page's script as PAGE_RULES.

#include <cstdio>
#include <string>

#include "console/console.h"
#include "text/json_string.h"
#include "web/browser_keys.h"

int main() {
  std::string names;
  for (const std::string& name : BrowserKeyNames()) {
    names += (names.empty() ? "" : ",") + JsonString(name);
  }
  std::printf("{\"rows\":%d,\"columns\":%d,\"keyNames\":[%s]}\n", kRows, kColumns, names.c_str());
  return 0;
}

#include "screens/info_pages.h"

#include "app/program.h"

void ShowAboutPage(Program&) {}
void ShowContactPage(Program&) {}
void ShowHelpPage(Program&) {}
void ShowRegisterPage(Program&) {}

// The four fixed pages: each shows the banner and its text, waits for any key and returns.
#pragma once

struct Program;

void ShowAboutPage(Program& program);
void ShowContactPage(Program& program);
void ShowHelpPage(Program& program);
void ShowRegisterPage(Program& program);

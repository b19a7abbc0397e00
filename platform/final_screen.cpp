/*
 * Turns the screen's cells into UTF-8 text and sends that to a file descriptor. The text is
 * complete before the first byte goes out, and `written` tracks progress through it, because one
 * write may take only part.
 */
#include "platform/final_screen.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "platform/cp437.h"
#include "platform/program_name.h"
#include "text/utf8.h"

std::string FinalScreenText(const TextScreen& screen) {
  std::string text;
  for (const auto& row : screen.cells) {
    // Only code 32 counts as a trailing blank: code 0 looks like one but is kept.
    std::size_t length = row.size();
    while (length > 0 && row[length - 1].character == kBlank) --length;
    for (std::size_t i = 0; i < length; ++i) AppendUtf8(text, Cp437ToUnicode(row[i].character));
    text += '\n';
  }
  return text;
}

bool WriteFinalScreen(int fd, const TextScreen& screen) {
  const std::string text = FinalScreenText(screen);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    // Interrupted before anything was transferred, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, since retrying might loop forever; errno is only meaningful
    // after a negative result.
    if (n <= 0) {
      const char* reason = n < 0 ? std::strerror(errno) : "nothing could be written";
      std::fprintf(stderr, "%s: the final screen could not be written to standard output: %s\n",
                   kProgramName.data(), reason);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

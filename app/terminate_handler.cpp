#include "app/terminate_handler.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "app/run.h"
#include "console/program_end.h"
#include "platform/terminal/terminal_rescue.h"

namespace {

// Says what the exception being handled is: its text, or its type's name where it is no
// std::exception; with none, the C++ runtime could not allocate the exception being thrown (the
// only way this program reaches std::terminate without one).
void SayWhatEnded() {
  const std::exception_ptr current = std::current_exception();
  if (!current) {
    std::fputs("internal error: out of memory\n", stderr);
    return;
  }
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "internal error: %s\n", InternalErrorReason(error));
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    int status = -1;
    char* name = type ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &status) : nullptr;
    if (type) std::fprintf(stderr, "internal error: %s escaped\n", name ? name : type->name());
    if (!type) std::fputs("internal error\n", stderr);
    std::free(name);  // NOLINT(cppcoreguidelines-no-malloc): __cxa_demangle's memory is malloc's
  }
}

[[noreturn]] void EndAsInternalError() noexcept {
  // Rethrowing to read the exception needs memory too; where there is none, std::terminate comes
  // back here, and the second time says the cause it then knows.
  static bool entered = false;
  if (!entered) {
    entered = true;
    RescueTerminal();  // before the line, so that it stays on the user's screen
    SayWhatEnded();
  } else {
    std::fputs("internal error: out of memory\n", stderr);
  }
  std::_Exit(kInternalErrorStatus);
}

}  // namespace

void InstallTerminateHandler() { std::set_terminate(EndAsInternalError); }

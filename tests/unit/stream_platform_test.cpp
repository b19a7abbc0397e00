#include "platform/stream_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "support/key_printer.h"

namespace {

// A stream platform reading what a writer thread sends through a pipe, and writing to a temporary
// file whose contents the test reads back.
class StreamFixture : public ::testing::Test {
 protected:
  void StartWith(std::string input, std::size_t chunk = 4096) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    readEnd_ = fds[0];
    output_ = std::tmpfile();
    ASSERT_NE(output_, nullptr);
    platform_ = MakeStreamPlatform(readEnd_, fileno(output_));
    writer_ = std::thread([writeEnd = fds[1], input = std::move(input), chunk] {
      for (std::size_t at = 0; at < input.size(); at += chunk) {
        const std::string piece = input.substr(at, chunk);
        if (write(writeEnd, piece.data(), piece.size()) < 0) break;
      }
      close(writeEnd);
    });
  }
  void TearDown() override {
    if (writer_.joinable()) writer_.join();
    platform_.reset();
    if (readEnd_ >= 0) close(readEnd_);
    if (output_) std::fclose(output_);
  }
  std::vector<KeyPress> TakeAll() {
    std::vector<KeyPress> keys;
    while (auto key = platform_->TakeKey()) keys.push_back(*key);
    return keys;
  }
  std::string Output() {
    std::string text;
    std::rewind(output_);
    for (int c = 0; (c = std::fgetc(output_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

  std::unique_ptr<Platform> platform_;
  int readEnd_ = -1;
  std::FILE* output_ = nullptr;
  std::thread writer_;
};

TEST_F(StreamFixture, KeysAcrossWritesAndBlocksThenTheEnd) {
  // Written one byte at a time, and long enough to need several blocks: CR LF, Esc sequences and
  // UTF-8 are cut by the pipe's boundaries.
  std::string input;
  for (int i = 0; i < 2000; ++i) input += "a\r\n\x1b[A\xc3\xa9";
  StartWith(input, 1);
  const std::vector<KeyPress> keys = TakeAll();
  ASSERT_EQ(keys.size(), 2000u * 4);
  for (std::size_t i = 0; i < keys.size(); i += 4) {
    ASSERT_EQ(keys[i], KeyPress::Char('a')) << i;
    ASSERT_EQ(keys[i + 1], KeyPress::Char(13)) << i;
    ASSERT_EQ(keys[i + 2], KeyPress::ScanCode(scan::Up)) << i;
    ASSERT_EQ(keys[i + 3], KeyPress::Char(130)) << i;
  }
  EXPECT_THROW(platform_->WaitForInput(), ProgramEnd);
  EXPECT_EQ(platform_->TakeKey(), std::nullopt);  // stays at the end
}

TEST_F(StreamFixture, WaitForInputReturnsWhileKeysWaitAndEndsWithStatusZero) {
  StartWith("\x1b");
  EXPECT_NO_THROW(platform_->WaitForInput());
  EXPECT_EQ(platform_->TakeKey(), KeyPress::Char(27));  // a lone Esc at the end of the input
  try {
    platform_->WaitForInput();
    ADD_FAILURE() << "the end of the input did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, 0);
  }
}

TEST_F(StreamFixture, DiscardingTypedAheadReadsToTheEndSoTheNextWaitEnds) {
  // The break path: everything still unread is typed ahead, so the wait for a key after it ends
  // the program.
  StartWith(std::string(100000, 'x'));
  Console console(*platform_);
  EXPECT_EQ(console.KeyPoll(), "x");
  console.DiscardTypedAhead();
  EXPECT_THROW(console.ReadKey(), ProgramEnd);
}

TEST_F(StreamFixture, NothingIsWrittenUntilTheFinalScreen) {
  StartWith("");
  Console console(*platform_);
  console.SetColours(15, 0);
  console.ClearScreen();
  console.PrintLine("  top ");
  console.Screen().At(Row(2), Column(1)).character = 0x0D;  // a control code shows as its glyph
  console.Screen().At(Row(2), Column(2)).character = 0;     // code 0 is not a trailing blank
  console.Screen().At(Row(3), Column(80)).character = 0xCD;
  console.Beep();
  console.Pause(std::chrono::milliseconds(500));
  EXPECT_THROW(console.ReadKey(), ProgramEnd);
  EXPECT_EQ(Output(), "");
  platform_->Finish(console.Screen());
  std::string expected = "  top\n\u266a \n" + std::string(79, ' ') + "\u2550\n";
  for (int row = 4; row <= 25; ++row) expected += '\n';
  EXPECT_EQ(Output(), expected);
}

// A read that fails is not the end of the input, which would be a normal end with status 0; nor is
// a standard input that was closed at start (given as a negative descriptor).
TEST(StreamPlatform, AnInputThatCannotBeReadEndsTheProgramAsAFailedStream) {
  const int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);  // read() gives EISDIR
  ASSERT_GE(directory, 0);
  const struct {
    int inputFd;
    const char* reason;
  } cases[] = {{directory, "Is a directory"}, {-1, "standard input is closed"}};
  for (const auto& unreadable : cases) {
    const std::unique_ptr<Platform> platform = MakeStreamPlatform(unreadable.inputFd, -1);
    testing::internal::CaptureStderr();
    int status = -1;
    try {
      platform->WaitForInput();
    } catch (const ProgramEnd& end) {
      status = end.exitStatus;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, kStandardStreamFailedStatus) << unreadable.reason;
    EXPECT_NE(said.find(std::string(": the keys could not be read from standard input: ") +
                        unreadable.reason + "\n"),
              std::string::npos)
        << said;
  }
  close(directory);
}

}  // namespace

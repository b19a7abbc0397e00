// Decoding pasted or scripted input: plain characters, escape sequences and UTF-8 glyphs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/stream_decoder.h"

namespace {

// Times one decoder over whole copies of the unit, at least 1 MiB in all, so the input never stops
// inside a unit.
void Decode(benchmark::State& state, const std::string& unit) {
  std::string input;
  while (input.size() < (1u << 20)) input += unit;
  std::vector<KeyPress> keys;
  // Room for one key per input byte; clear() keeps this capacity between passes.
  keys.reserve(input.size());
  for (auto _ : state) {
    // A new decoder for each pass, so no state carries over from the last.
    StreamDecoder decoder;
    keys.clear();
    decoder.Feed(input, keys);
    decoder.EndOfInput(keys);
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_DecodeText(benchmark::State& state) { Decode(state, "4\r10\r\n"); }
void BM_DecodeEscapeSequences(benchmark::State& state) {
  Decode(state, "\x1b[A\x1b[1;5D\x1bOP\x1b[24~");
}
void BM_DecodeGlyphs(benchmark::State& state) { Decode(state, "\xc3\xa9\xe2\x95\x90\xe2\x99\xaa"); }

BENCHMARK(BM_DecodeText);
BENCHMARK(BM_DecodeEscapeSequences);
BENCHMARK(BM_DecodeGlyphs);

}  // namespace

#!/usr/bin/env python3
"""The key-storm soak through the built binary in stream mode: many runs, each with random key bytes
on standard input (weighted as the in-process soak weights them), several at a time. Every run must
end by itself with status 0, print nothing on standard error (a sanitizer report fails the run) and
write a final screen of 25 lines that shows no non-finite value. No byte is an upper-case N, so no
typed text can spell "INF" or "NAN".

    soak/stream_storm.py BINARY [--runs N] [--keys K] [--seed S]
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import time

MENU = b"123456781234567890aAcChHrRmi"
NUMBER = b"0123456789.-+eEdD &%!#@"
EDITING = [b"\b", b"\x7f", b"\x1b[3~", b"\x1b[D", b"\x1b[C", b"\x1b[H", b"\x1b[F", b"\x1b[2~",
           b"\x05", b"\t", b"\x12", b"\x14", b"\x15", b"\x1b", b"\x1b[1;5D", b"\x1b[1;5C"]
ENTER = [b"\r", b"\n", b"\r\n"]
EXTREMES = [b"3.4028235E38", b"-3.4028235E38", b"1E38", b"1.4E-45", b"16777216", b"16777217",
            b"-16777216", b"1E30", b"&HFFFFFFFF", b"&H7FFFFFFF", b"&O37777777777", b"&H8000",
            b"1E39", b"0", b"-1", b"0.14", b"-63.98", b"99999"]


def keys(rng, count):
    out = bytearray(rng.choice([b"i\r", b"m\r", b"\r"]))
    for _ in range(count):
        roll = rng.randrange(1000)
        if roll < 300:
            out.append(rng.choice(MENU))
        elif roll < 600:
            out.append(rng.choice(NUMBER))
        elif roll < 750:
            out += rng.choice(EDITING)
        elif roll < 900:
            out += rng.choice(ENTER)
        elif roll < 920:
            out += rng.choice(EXTREMES) + b"\r"
        elif roll < 999:
            byte = rng.randrange(256)
            out.append(ord("n") if byte == ord("N") else byte)
        else:
            out.append(3)  # Ctrl+C
    return bytes(out)


def run(binary, data):
    result = subprocess.run([binary], input=data, capture_output=True, timeout=60)
    problems = []
    if result.returncode != 0:
        problems.append(f"exit status {result.returncode}")
    if result.stderr:
        problems.append("standard error: " + result.stderr.decode(errors="replace")[:2000])
    screen = result.stdout.decode("utf-8", errors="replace")
    if screen.count("\n") != 25:
        problems.append(f"{screen.count(chr(10))} lines on standard output")
    if "INF" in screen or "NAN" in screen:
        problems.append("a non-finite value on the final screen")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=2000)
    parser.add_argument("--keys", type=int, default=200, help="keys per run")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    inputs = [keys(rng, args.keys) for _ in range(args.runs)]
    start = time.monotonic()
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for data, problems in zip(inputs, pool.map(lambda d: run(args.binary, d), inputs)):
            if problems:
                failed += 1
                if failed <= 3:
                    print("FAILED with input", repr(data), *problems, sep="\n  ", file=sys.stderr)
    seconds = time.monotonic() - start
    total = args.runs * args.keys
    print(f"stream storm: {args.runs} runs of {args.keys} keys ({total} keys) in {seconds:.1f} s, "
          f"{total / seconds:.0f} keys/s, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

# Thin front end over CMake. `make run` builds and starts the program, `make test` builds and runs
# every test; both install what a fresh Debian machine lacks first.
BUILD ?= build
# Under CI (CI set) every build folder turns warnings into errors.
WARNINGS_FLAGS = $(if $(CI),-DWARNINGS_AS_ERRORS=ON)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
CMAKE_FLAGS += $(WARNINGS_FLAGS)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test check bench bench-record clean help

# The default: everything the ordinary build has (program, tests, benchmarks).
all: build

# Installs what a fresh Debian 12 machine lacks (tools/install-deps); nothing when all is there.
deps:
	@tools/install-deps

# The CMake build folder, $(BUILD).
configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

# The program, its tests and its benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: a first run does not wait for the tests and benchmarks to build.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sprocketmatic
	@./$(BUILD)/sprocketmatic

# Every test of the ordinary build: unit, scenario, end-to-end, and the browser page, which needs
# the site (web).
test: build web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The developer's fast loop: the program, the unit tests (the browser's rules and the page's types
# among them) and the scenarios, built and run (no end-to-end, browser, install or package tests).
check: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sprocketmatic unit_tests scenario_tests \
	  browser_rules_tests
	@cd $(BUILD) && ctest -j $(JOBS) -L '^(unit|scenario)$$' --output-on-failure >check.log \
	  && grep 'tests passed' check.log || { cat check.log; exit 1; }

# Measures the program and the page (the site: web) and writes $(BUILD)/bench/RESULTS.md; fails
# when a goal is missed.
bench: build web
	@bench/run $(BUILD)

# The same, recorded on purpose into the tracked bench/RESULTS.md.
bench-record: build web
	@bench/run $(BUILD) bench/RESULTS.md

# Removes the ordinary build folder (the asan, fuzz and aarch64 ones stay).
clean:
	rm -rf $(BUILD)

# Every target, one line each (tests/build/check_make_help.sh checks that none is missing).
help:
	@printf '%-15s %s\n' \
	  all            'the program, its tests and benchmarks (the default; as build)' \
	  deps           'installs what a fresh Debian 12 machine lacks (tools/install-deps)' \
	  configure      'the CMake build folder, $$(BUILD) (default build/)' \
	  build          'the program, its tests and benchmarks in $$(BUILD)' \
	  run            'builds the program alone and starts it' \
	  check          'the fast loop: the program, unit and scenario tests, in seconds' \
	  test           'every test of the ordinary build: unit, scenario, end-to-end, the page' \
	  bench          'measures the program into $$(BUILD)/bench/RESULTS.md; fails on a missed goal' \
	  bench-record   'the same, recorded into the tracked bench/RESULTS.md' \
	  clean          'removes $$(BUILD) (the asan, fuzz and aarch64 folders stay)' \
	  asan-configure 'the sanitizer build folder, $$(ASAN_BUILD)' \
	  test-asan      'the program and every test but the page under AddressSanitizer and UBSan' \
	  fuzz           'every fuzz target for FUZZ_SECONDS (default 60), side by side' \
	  soak           'SOAK_KEYS random keys in-process, then the sanitizer build in stream mode' \
	  format-check   'every C++ file formatted as .clang-format says' \
	  tidy           'clang-tidy over every translation unit of the ordinary build' \
	  install        'the stripped program, manual, README, desktop entry, bash completion (PREFIX, DESTDIR)' \
	  uninstall      'removes what the last install put in place, and its empty folders' \
	  package        'the Debian package $$(BUILD)/sprocketmatic_<version>_amd64.deb' \
	  web            'the WebAssembly build, the site in $$(BUILD)/web, its test build in web-test' \
	  test-aarch64   'the aarch64 cross build and its tests under qemu-user' \
	  help           'this list'

# ---- sanitizers, fuzzing and the style gates
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
SOAK_KEYS ?= 1000000
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0
ASAN_FLAGS = -C cmake/asan-build.cmake $(WARNINGS_FLAGS)
FUZZ_FLAGS = -C cmake/fuzz-build.cmake $(WARNINGS_FLAGS)

.PHONY: asan-configure test-asan fuzz soak format-check tidy

# The C++ of the project, as git knows it.
CXX_SOURCES = $(shell git ls-files '*.cpp' '*.h')

# The sanitizer build folder, $(ASAN_BUILD).
asan-configure: deps
	@cmake -S . -B $(ASAN_BUILD) $(ASAN_FLAGS) >/dev/null

# The program and every test under AddressSanitizer and UBSan, end-to-end included (not the
# browser's page: it runs the WebAssembly build, which no sanitizer sees).
test-asan: asan-configure
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -LE browser

# make fuzz [FUZZ_SECONDS=N]: every fuzz target for N seconds (default 60), side by side.
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) $(FUZZ_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@$(SANITIZER_ENV) fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# make soak [SOAK_KEYS=N]: a million random keys through the program in-process, then
# stream-mode runs of the sanitizer build.
soak: build asan-configure
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target sprocketmatic
	@./$(BUILD)/key_storm $(SOAK_KEYS)
	@$(SANITIZER_ENV) soak/stream_storm.py $(ASAN_BUILD)/sprocketmatic

# Every C++ file formatted as .clang-format says.
format-check: deps
	@clang-format --dry-run -Werror $(CXX_SOURCES)
	@echo "format-check: $(words $(CXX_SOURCES)) files formatted"

# clang-tidy with .clang-tidy over every translation unit of the ordinary build (the fuzz targets
# are in it as their replays, the browser platform's pure rules as their unit tests).
TIDY_FOLDERS = app|console|gearing|numbers|platform|screens|text|web|soak|fuzz|tests|bench
tidy: configure
	@run-clang-tidy -quiet -p $(BUILD) -j $(JOBS) '^$(CURDIR)/($(TIDY_FOLDERS))/' \
	  >$(BUILD)/tidy.log 2>&1 \
	  || { sed 's/\x1b\[[0-9;]*m//g' $(BUILD)/tidy.log | grep -E '(error|warning):' | sort -u; exit 1; }
	@echo "tidy: no findings"

# ---- installing and packaging
PREFIX ?= /usr/local
.PHONY: install uninstall package
# `make install PREFIX=/usr DESTDIR=/tmp/root`: the program (stripped, as in the package), its
# manual, the README and a desktop entry.
install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sprocketmatic
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# `make uninstall` (same DESTDIR): removes what the last install put in place, as
# $(BUILD)/install_manifest.txt lists it, and the folders it created, when they are left empty.
uninstall:
	@DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall

# The Debian package $(BUILD)/sprocketmatic_<version>_amd64.deb, built by CPack.
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sprocketmatic debian_files
	@cd $(BUILD) && cpack -G DEB

# ---- the browser build
# `make web` compiles the program to WebAssembly in its own build folder and puts the static site
# in $(BUILD)/web, its test build (the page with the tests' hooks) in $(BUILD)/web-test. Debian's
# emscripten finds its acorn module only through NODE_PATH.
WEB_BUILD ?= $(BUILD)/web-build
WEB_CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Release -DWEB_SITE_DIR=$(abspath $(BUILD))/web \
  -DWEB_TEST_SITE_DIR=$(abspath $(BUILD))/web-test $(WARNINGS_FLAGS)
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

.PHONY: web
web: deps
	@emcmake cmake -S web -B $(WEB_BUILD) $(WEB_CMAKE_FLAGS) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# ---- the aarch64 build
# The program and its unit, scenario and stream-mode tests, cross-built for aarch64 and run under
# qemu-user; its final screens and its number work are compared with the x86-64 build's.
AARCH64_BUILD ?= build-aarch64
.PHONY: test-aarch64
test-aarch64: build
	@cmake -S . -B $(AARCH64_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
		$(CMAKE_FLAGS) -DHOST_PROGRAM=$(abspath $(BUILD))/sprocketmatic \
		-DHOST_PROGRAM_CASES=$(abspath $(BUILD))/tests/differential/program_cases_hardware >/dev/null
	@cmake --build $(AARCH64_BUILD) -j $(JOBS)
	@cd $(AARCH64_BUILD) && ctest --output-on-failure -j $(JOBS)

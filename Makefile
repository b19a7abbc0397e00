# Thin front end over CMake. `make run` builds and starts the program, `make test` builds and runs
# every test; both install what a fresh Debian machine lacks first.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
ifneq ($(CI),)
CMAKE_FLAGS += -DWARNINGS_AS_ERRORS=ON
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: a first run does not wait for the tests and benchmarks to build.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sprocketmatic
	@./$(BUILD)/sprocketmatic

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@bench/run $(BUILD)

clean:
	rm -rf $(BUILD)

# ---- sanitizers, fuzzing and the style gates

# ---- installing and packaging
# `make install PREFIX=/usr DESTDIR=/tmp/root`: the program, its manual, the README and a desktop
# entry. `make uninstall` (same DESTDIR) removes what the last install put in place.
PREFIX ?= /usr/local
.PHONY: install uninstall package
install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sprocketmatic
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall

# $(BUILD)/sprocketmatic_<version>_amd64.deb
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sprocketmatic debian_files
	@cd $(BUILD) && cpack -G DEB

# ---- the browser build
# `make web` compiles the program to WebAssembly in its own build folder and puts the static site
# in $(BUILD)/web. Debian's emscripten finds its acorn module only through NODE_PATH.
WEB_BUILD ?= $(BUILD)/web-build
WEB_CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Release -DWEB_SITE_DIR=$(abspath $(BUILD))/web
ifneq ($(CI),)
WEB_CMAKE_FLAGS += -DWARNINGS_AS_ERRORS=ON
endif
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

.PHONY: web
web: deps
	@emcmake cmake -S web -B $(WEB_BUILD) $(WEB_CMAKE_FLAGS) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# The browser tests run with the others, and the page's benchmark with the others.
test bench: web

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

# A thin layer over CMake: `make run` and `make test` do all the set-up.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: build run install test test-sanitize fuzz bench package windows test-windows dist-windows web test-web clean

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j 2

# The three programs, no test program, and GoogleTest need not be there; the
# build's output is shown only if it fails. Then the road example's result.
run:
	@mkdir -p $(BUILD)
	@{ cmake -S . -B $(BUILD) $(CMAKE_FLAGS) && \
	  cmake --build $(BUILD) -j 2 --target lossless lossless-explain lossless-grade; } \
	  >$(BUILD)/run.log 2>&1 || { cat $(BUILD)/run.log; exit 1; }
	@echo "Built lossless, lossless-explain and lossless-grade in $(BUILD)/."
	@echo "$(BUILD)/lossless examples/road.txt $(BUILD)/road.result wrote:"
	@./$(BUILD)/lossless examples/road.txt $(BUILD)/road.result </dev/null >/dev/null
	@tr -d '\r' <$(BUILD)/road.result; echo

# The programs, their manual pages, the README with its guides and the
# examples under PREFIX, and the page when `make web` has built it.
PREFIX ?= /usr/local
install:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) \
	  -DLOSSLESS_SITE=$(if $(wildcard $(WEB)/site/index.html),$(abspath $(WEB))/site)
	cmake --build $(BUILD) -j 2 --target lossless lossless-explain lossless-grade docs
	cmake --install $(BUILD) --prefix $(PREFIX)

# ctest names the tests it skipped but not why: tests/skips adds the reasons.
test: build
	ctest --test-dir $(BUILD) --output-on-failure; s=$$?; tests/skips $(BUILD); exit $$s

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
test-sanitize:
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$(SANITIZE)"
	cmake --build $(BUILD)-sanitize -j 2
	ctest --test-dir $(BUILD)-sanitize --output-on-failure; s=$$?; tests/skips $(BUILD)-sanitize; exit $$s

# Each libFuzzer target for FUZZ_SECONDS, seeded with the examples and the
# test inputs (fuzz/run): lossless, lossless-explain, lossless-grade, the
# notation reader; FUZZ_TARGETS picks some of them.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= lossless explain grade jeloles
fuzz:
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	  -DLOSSLESS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE) -fsanitize=fuzzer-no-link"
	cmake --build $(BUILD)-fuzz -j 2 --target lossless_fuzz lossless_explain_fuzz lossless_grade_fuzz \
	  lossless_jeloles_fuzz
	fuzz/run $(BUILD)-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# A Debian package and a tarball of the installed tree, in $(BUILD)/.
package: web
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DLOSSLESS_SITE=$(abspath $(WEB))/site
	cmake --build $(BUILD) -j 2
	cd $(BUILD) && cpack

# Windows: lossless.exe cross-built with MinGW-w64, its unit tests and every
# end-to-end case run under Wine, and a zip for Windows users.
VERSION := $(shell sed -n '/^project/s/.*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
WIN = $(BUILD)-windows
export WINEDEBUG = -all
export WINEPREFIX = $(abspath $(WIN))/wine
windows:
	cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -Wno-dev
	cmake --build $(WIN) -j 2 --target lossless lossless-explain lossless-grade

# Wine's first start sets up its prefix and background services, which would
# otherwise inherit the first captured run's output and hold it open.
test-windows: windows
	cmake --build $(WIN) -j 2
	wineboot -i >/dev/null 2>&1 </dev/null
	wine cmd /c exit >/dev/null 2>&1 </dev/null
	ctest --test-dir $(WIN) --output-on-failure
	cmake -S . -B $(WIN)/native -DLOSSLESS_WINDOWS_EXE=$(abspath $(WIN))/lossless.exe
	cmake --build $(WIN)/native -j 2 --target run_tests_windows
	ctest --test-dir $(WIN)/native -R '^windows:' --output-on-failure
	tests/windows-checks $(WIN)/lossless.exe
	wineserver -k || true

# A Windows student's README.txt and the manual pages as UTF-8 text, with CRLF.
DIST = $(WIN)/dist/lossless-$(VERSION)
dist-windows: windows web
	rm -rf $(WIN)/dist && mkdir -p $(DIST)/doc
	cp $(WIN)/lossless.exe $(WIN)/lossless-explain.exe $(WIN)/lossless-grade.exe LICENSE $(DIST)/
	sed 's/$$/\r/' doc/README-windows.txt >$(DIST)/README.txt
	for p in lossless lossless-explain lossless-grade; do \
	  groff -man -Tutf8 -P -cbou doc/$$p.1 | sed 's/$$/\r/' >$(DIST)/doc/$$p.txt || exit 1; done
	cp README.md $(DIST)/
	cp doc/*.md doc/page.png $(DIST)/doc/
	cp $(WEB)/site/index.html $(DIST)/lossless.html
	cp -r examples $(DIST)/
	cd $(WIN)/dist && cmake -E tar cf ../lossless-$(VERSION)-windows-x64.zip --format=zip lossless-$(VERSION)
	@echo $(WIN)/lossless-$(VERSION)-windows-x64.zip

# The page: the tool compiled to WebAssembly by Emscripten, in $(WEB)/site/,
# and its test in Chromium, which compares it with the native programs. emcc
# finds Debian's JavaScript packages only through NODE_PATH; emcmake's
# default test emulator passes Node an option it no longer takes.
WEB = $(BUILD)-web
web:
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB) -DCMAKE_CROSSCOMPILING_EMULATOR=node \
	  -DLOSSLESS_NATIVE=$(abspath $(BUILD))
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j 2 --target site
	@echo $(WEB)/site/index.html

test-web: build web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	ctest --test-dir $(WEB) --output-on-failure

# The benchmarks; FAMILIES, a regular expression, picks the families of
# whole runs, and MAXSIZE leaves out their larger sizes. BASELINE=rev builds
# that revision's tool in a folder of its own and measures the two side by
# side instead, then sweeps SWEEP inputs of random shapes (300; 0: none),
# failing where one is past 1.25x the baseline's and 2 ms or 2 MB more than it
# (see bench/szoras_bench.cpp). Last comes the table of targets
# (bench/cel_bench.cpp), failing where one is missed; with BASELINE, the
# revisions the targets are set against (`lossless_bench --cel-alapok`) are
# built too and measured beside this tool on the targets' sizes.
BASELINE ?=
FAMILIES ?=
MAXSIZE ?=
SWEEP ?=
BENCH_ENV = $(if $(FAMILIES),LOSSLESS_BENCH_CSALAD='$(FAMILIES)') $(if $(MAXSIZE),LOSSLESS_BENCH_MAX=$(MAXSIZE)) \
  $(if $(SWEEP),LOSSLESS_BENCH_SZORAS=$(SWEEP))
bench:
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DLOSSLESS_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j 2 --target lossless_bench
ifeq ($(BASELINE),)
	$(BENCH_ENV) ./$(BUILD)-bench/lossless_bench
else
	set -e; \
	epit() { \
	  rev=$$(git rev-parse --short=12 "$$1^{commit}"); alap=$(BUILD)-bench/baseline-$$rev; \
	  if [ ! -x $$alap/build/lossless ]; then \
	    rm -rf $$alap && mkdir -p $$alap/src && git archive $$rev | tar -x -C $$alap/src; \
	    cmake -S $$alap/src -B $$alap/build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF; \
	    cmake --build $$alap/build -j 2 --target lossless; \
	  fi; }; \
	celok=; for c in $$(./$(BUILD)-bench/lossless_bench --cel-alapok); do \
	  epit $$c; celok="$$celok $$c=$$alap/build/lossless"; done; \
	epit '$(BASELINE)'; \
	$(BENCH_ENV) LOSSLESS_BENCH_ALAP=$$alap/build/lossless LOSSLESS_BENCH_CEL_ALAP="$$celok" \
	  LOSSLESS_BENCH_ALAP_NEV="$$rev, $$(git log -1 --format=%cs $$rev)" ./$(BUILD)-bench/lossless_bench
endif

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-fuzz $(BUILD)-windows $(WEB)

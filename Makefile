# make run    installs what is missing, builds and starts the game
# make test   installs what is missing, builds and runs every test under the sanitizers, fuzzes, and package-check
# make bench  installs what is missing, builds optimised with the benchmarks (build/bench) and runs them
# make fuzz   fuzzes the results reader and the history reader for FUZZ_SECONDS each (10 minutes unless given);
#             make test does so for 30 s each
# make package  builds the Debian package in build/package
# make package-check  builds it and checks it without installing: lintian, the validators, its Depends against the
#                     libraries its programs need, one game with the unpacked program in a virtual display with only
#                     the fonts it depends on, and that every caption of the windows fits in those fonts
# make package-test  builds it, checks it, installs it, plays one game with it and removes it (as root; it refuses
#                    to run where brusvel is installed). .ci/run runs it after make test where it can, and says so
#                    where it cannot
# make demo  plays a game with the built-in player and writes it as docs/demo.gif
# make screenshot  plays a few figures in a virtual display and takes docs/screenshot.png of the window
# make soak  plays a million checked figures with the built-in player and random moves, and reports the speed
.PHONY: run test test-suite bench deps fuzz fuzz-run package package-check package-test demo screenshot soak

FUZZ_SECONDS ?= 600

deps:
	@scripts/install-deps

run: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target brusvel
	./build/release/brusvel

# One build serves every test: under the sanitizers, with the assertions on. Its tests and fuzzers run beside the
# package's build and check, which wait on the programs they start for much of their time; the only step of the
# check in the tests' build folder builds its caption test, which is built already.
test: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize
	$(MAKE) --no-print-directory -j2 --output-sync=target test-suite package-check

# The tests and the fuzzers of a finished sanitizer build. Three tests at a time: beside the package's check, many of
# them wait for a child, a window or a timer for part of their time, and a third fills those waits.
test-suite:
	ctest --preset sanitize --parallel 3
	$(MAKE) --no-print-directory fuzz-run FUZZ_SECONDS=30

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	scripts/run-bench build/bench

fuzz: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize --target brusvel_core_tests
	$(MAKE) --no-print-directory fuzz-run

# The fuzzers, seeded by the sanitizer build's core tests, which are built.
fuzz-run:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz --target brusvel_results_fuzz brusvel_history_fuzz
	scripts/run-fuzz build/fuzz build/sanitize/tests/brusvel_core_tests $(FUZZ_SECONDS)

package: deps
	cmake --preset package >/dev/null
	cmake --build --preset package --target package

package-check: deps
	packaging/package-check

package-test: deps
	packaging/package-test

demo: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target brusvel-sim
	./build/release/brusvel-sim --gif docs/demo.gif --seed 1 --moves-per-tick 4

screenshot: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target brusvel
	scripts/screenshot build/release docs/screenshot.png

# The dev build keeps the core's own assertions on while the soak checks the rules.
soak: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev --target brusvel_soak
	./build/dev/tests/soak/brusvel_soak --figures 1000000 --seed 1

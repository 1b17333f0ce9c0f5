# make run    installs what is missing, builds and starts the game
# make test   installs what is missing, builds and runs every test (also under the sanitizers)
# make bench  installs what is missing, builds optimised and runs the benchmarks
.PHONY: run test bench deps

deps:
	@scripts/install-deps

run: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target brusvel
	./build/release/brusvel

test: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev
	ctest --preset dev
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release
	scripts/run-bench build/release

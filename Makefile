# make play  - set up, build and start the game
# make test  - set up, build and run every test (also under the sanitizers)

JOBS ?= $(shell nproc)

.PHONY: play test build build-asan bench bench-scenes clean setup

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

play: build
	./build/default/scrapdive $(ARGS)

build-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

test: build build-asan
	ctest --preset default
	ctest --preset asan

bench: build
	./build/default/runtime_bench

bench-scenes: build
	@bash scripts/setup.sh bench
	python3 bench/run_bench.py build/default

clean:
	rm -rf build

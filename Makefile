# Thin wrappers over the CMake presets.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build run test asan bench fuzz clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake --preset dev

build: configure
	cmake --build --preset dev -j $(JOBS)

run: build
	./build/dev/app/gloamreach $(ARGS)

test: build
	ctest --preset dev

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: build
	for b in build/dev/bench/bench_*; do $$b; done

fuzz:
	./scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build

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

# Without ARGS: with a display a person plays the demo act's first level in a window; without one the autopilot
# plays the first act from its first level. ARGS, when given, are passed as they are.
RUN_ARGS := $(if $(ARGS),$(ARGS),$(if $(DISPLAY)$(WAYLAND_DISPLAY),,--autopilot))

run: build
	./build/dev/app/gloamreach $(RUN_ARGS)

test: build
	ctest --preset dev -j $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Benchmarks build on their own (Release, static): `make test` never builds them.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	for b in build/bench/bench/bench_*; do $$b; done

fuzz:
	./scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build

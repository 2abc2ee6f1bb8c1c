# Longshot: `make run` plays (window when a display exists, headless demo otherwise);
# `make test` builds everything and runs the test suite.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test asan bench clean

all: build

deps:
	@scripts/deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/longshot

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DLONGSHOT_SANITIZE=ON -DLONGSHOT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; \
	  case $$b in */bench_stress) $$b ;; *) $$b --benchmark_min_time=0.2 ;; esac; done

clean:
	rm -rf build build-asan build-fuzz

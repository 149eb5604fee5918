# A thin layer over CMake: `make run` and `make test` do all the set-up.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: build run test bench clean

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j 2

run: build
	./$(BUILD)/lossless examples/road.txt $(BUILD)/road.result </dev/null
	@cat $(BUILD)/road.result; echo

test: build
	ctest --test-dir $(BUILD) --output-on-failure

bench:
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DLOSSLESS_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j 2 --target lossless_bench
	./$(BUILD)-bench/lossless_bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench

# A thin layer over CMake: `make run` and `make test` do all the set-up.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: build run test clean

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j 2

run: build
	./$(BUILD)/lossless examples/road.txt $(BUILD)/road.result </dev/null
	@cat $(BUILD)/road.result; echo

test: build
	ctest --test-dir $(BUILD) --output-on-failure

clean:
	rm -rf $(BUILD)

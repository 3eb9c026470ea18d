# Top-level commands. Each one installs what it needs first (scripts/setup.sh).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build test demo dist clean

all: build

setup:
	@sh scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw.cmake -DCMAKE_BUILD_TYPE=Release

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	@scripts/wine-warm
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: build
	@scripts/wine-warm
	@scripts/demo

# The zip for Windows users, in dist/; scripts/check-dist tries it out.
dist: build
	cmake --build $(BUILD) --target dist -j $(JOBS)

clean:
	rm -rf $(BUILD)

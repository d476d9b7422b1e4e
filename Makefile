# Wraps CMake so that two commands do all the set-up on a fresh machine:
#   make run    builds the release program and starts it on the bundled demo data
#   make test   builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test
#   make bench  builds and runs the benchmarks and prints how each grows from 1000 to 30,000
#               sets, then counts the instructions of two whole runs, measures the unattended
#               runs on up to a million sets against their floor, and the CPU time used while
#               a key is waited for
#   make fuzz   builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS
#               (make fuzz-build only builds them: every layer compiled by clang too)
#   make install  installs the program and its manual page under PREFIX (default /usr/local);
#                 DESTDIR stages the install for packaging
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RUN_DIR := build/run
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4

.PHONY: all release debug run test bench fuzz fuzz-build install deps clean

all: release

deps:
	@sh scripts/install-deps.sh

release: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUARVO_TESTS=OFF >/dev/null
	cmake --build build -j $(JOBS)

debug:
	@sh scripts/install-deps.sh test
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DQUARVO_SANITIZE=ON >/dev/null
	cmake --build build/debug -j $(JOBS)

# The program works on files in its current directory, so it runs in a scratch folder
# seeded from demo/ and the repository tree stays clean.
run: release
	@mkdir -p $(RUN_DIR)
	@cp -n demo/* $(RUN_DIR)/ 2>/dev/null || true
	cd $(RUN_DIR) && ../quarvo $(ARGS)

test: debug
	cd build/debug && ctest --output-on-failure -j $(JOBS)

bench:
	@sh scripts/install-deps.sh bench
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUARVO_TESTS=OFF -DQUARVO_BENCH=ON >/dev/null
	cmake --build build/bench -j $(JOBS)
	./build/bench/quarvo_bench --benchmark_out=build/bench/results.json --benchmark_out_format=json
	-python3 scripts/bench-ratios.py build/bench/results.json
	sh scripts/count-instructions.sh build/bench/quarvo
	-python3 scripts/whole-run-at-scale.py build/bench
	sh scripts/idle-cpu.sh build/bench/quarvo

fuzz-build:
	@sh scripts/install-deps.sh fuzz
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUARVO_TESTS=OFF \
	  -DQUARVO_FUZZ=ON >/dev/null
	cmake --build build/fuzz -j $(JOBS)

fuzz: fuzz-build
	sh scripts/run-fuzz.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

install: release
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build

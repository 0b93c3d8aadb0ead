# The two set-up commands: `make run` plays the game, `make test` runs every test.
# Both install what is missing first.
JOBS ?= $(shell nproc)
GEN := -G Ninja
ARGS ?=

.PHONY: deps run test bench fuzz soak release test-build tsan-build clean

deps:
	@bash scripts/install-deps.sh

release: deps
	cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release -DRA_BUILD_TESTS=OFF -DRA_BUILD_BENCH=ON
	cmake --build build/release -j $(JOBS)

run: release
	./build/release/app/robot-arena $(ARGS)

test-build: deps
	cmake -S . -B build/test $(GEN) -DCMAKE_BUILD_TYPE=Debug -DRA_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

# The suites that use threads (analytics check, main-thread queue, web requests, ads) run
# once more under ThreadSanitizer.
tsan-build: deps
	cmake -S . -B build/tsan $(GEN) -DCMAKE_BUILD_TYPE=Debug -DRA_TSAN=ON -DRA_BUILD_APP=OFF
	cmake --build build/tsan -j $(JOBS) --target test_engine_services

test: test-build tsan-build
	cd build/test && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS) --timeout 300
	TSAN_OPTIONS=halt_on_error=1 ./build/tsan/tests/engine/Services/test_engine_services

bench: release
	@for b in build/release/bench/*/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b" --benchmark_min_time=0.2 || exit 1; done

# The long checks: an hour of game time playing the whole loop headless, watched for growth
# in memory, frame time and the scene's objects, and for gold the save file does not hold;
# then the game killed (SIGKILL) SOAK_KILLS times at random moments, its save checked after each;
# then SOAK_CLOCK_GAMES new games with the clock jumping around the check-in and the wheel;
# then the full battle held at the monster cap for SOAK_CAP_MINUTES game minutes, headless and
# in the offscreen window (there the game's time is the wall clock's), watched for growth in
# memory, frame time and the scene's objects.
SOAK_MINUTES ?= 60
SOAK_KILLS ?= 1000
SOAK_CLOCK_GAMES ?= 64
SOAK_CAP_MINUTES ?= 10
soak: release
	python3 tools/soak/soak.py --binary build/release/app/robot-arena --minutes $(SOAK_MINUTES) --work build/soak/loop
	python3 tools/soak/kill9.py --binary build/release/app/robot-arena --kills $(SOAK_KILLS) --work build/soak/kill9
	python3 tools/soak/clock_jumps.py --binary build/release/app/robot-arena --episodes $(SOAK_CLOCK_GAMES) --steps 24 --work build/soak/clock
	python3 tools/soak/monster_cap.py --binary build/release/app/robot-arena --minutes $(SOAK_CAP_MINUTES) --work build/soak/cap
	python3 tools/soak/monster_cap.py --binary build/release/app/robot-arena --window --minutes $(SOAK_CAP_MINUTES) --work build/soak/cap-window

# Each fuzz target runs for FUZZ_SECONDS on the inputs it finds (clang's libFuzzer), on
# inputs of up to FUZZ_MAX_LEN bytes: large enough for files nested far beyond the readers'
# depth limit and for saves of thousands of items.
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 262144
fuzz: deps
	CXX=clang++ cmake -S . -B build/fuzz $(GEN) -DCMAKE_BUILD_TYPE=Debug -DRA_BUILD_TESTS=OFF -DRA_BUILD_APP=OFF -DRA_BUILD_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz_save_file fuzz_config_tables fuzz_save_game
	@for f in fuzz_save_file fuzz_config_tables fuzz_save_game; do mkdir -p build/fuzz/corpus/$$f; \
	  dict=; case $$f in fuzz_save_*) dict=-dict=fuzz/save.dict;; esac; \
	  ./build/fuzz/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) $$dict build/fuzz/corpus/$$f fuzz/seeds/$$f || exit 1; done

clean:
	rm -rf build

# The two commands of the README, plus the sanitizer build and the benchmarks.
#   make run             install dependencies, build, start the program
#   make test            install dependencies, build, run every test
#   make test SANITIZE=1 the same with AddressSanitizer and UBSan
#   make bench           build and run the benchmarks, then our whole compute road
#                        beside Python and numpy/SciPy (bench/stats_compare.py)
#   make fuzz            pipe random and mutated requests through tools/qovarn-json,
#                        then every extreme-input request (EXTREME_LIMIT=N samples N)
#   make fuzz-figures    20,000 figure requests through the driver's figures op
#                        (FUZZ_FIGURE_MODEL=test: the engine's test model)
#   make gallery         every worked example's figures as PNG files in build/gallery
#   make fuzz-ask        the same with questions through the driver's ask op
#   make eval            every evaluation set through the ask op, each held to
#                        its floor in tools/eval/ask/floors.json

SANITIZE ?= 0
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
BUILD_TYPE ?= Debug
else
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
endif

LAUNCHER := $(shell command -v ccache 2>/dev/null)

.PHONY: deps configure build run test bench fuzz fuzz-figures fuzz-ask gallery eval clean

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DQV_SANITIZE=$(SANITIZE) \
	  $(if $(LAUNCHER),-DCMAKE_CXX_COMPILER_LAUNCHER=$(LAUNCHER) -DCMAKE_C_COMPILER_LAUNCHER=$(LAUNCHER)) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/desktop/qovarn-statistics $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@tools/install-deps --bench
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qv_bench
	@if [ -x $(BUILD_DIR)/bench/qv_bench ]; then $(BUILD_DIR)/bench/qv_bench $(BENCH_ARGS); fi
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qv_road_timer
	@/usr/bin/python3 bench/stats_compare.py --driver $(BUILD_DIR)/tools/qovarn-json --timer $(BUILD_DIR)/bench/qv_road_timer $(COMPARE_ARGS)

# FUZZ_MODEL=statistics fuzzes the statistics model instead of the engine's test model.
FUZZ_LINES ?= 100000
FUZZ_SEED ?= 1
FUZZ_MODEL ?= test
EXTREME_LIMIT ?= 0
EXTREME_TIMEOUT ?= $(if $(filter 1,$(SANITIZE)),20,2)
fuzz: build
	@/usr/bin/python3 tools/fuzz/fuzz_requests.py --driver $(BUILD_DIR)/tools/qovarn-json --lines $(FUZZ_LINES) --seed $(FUZZ_SEED) \
	  $(if $(filter statistics,$(FUZZ_MODEL)),--model-data $(BUILD_DIR)/statistics/statistics_model_data.json)
	@/usr/bin/python3 tools/fuzz/extreme_inputs.py --driver $(BUILD_DIR)/tools/qovarn-json --data data/capabilities \
	  --findings tools/fuzz/extreme_findings.json --limit $(EXTREME_LIMIT) --seed $(FUZZ_SEED) --timeout $(EXTREME_TIMEOUT)

# 20,000 figure requests near and far from the worked examples
# (FUZZ_FIGURE_MODEL=test: the engine's test model and its figure fixtures).
FUZZ_FIGURE_LINES ?= 20000
FUZZ_FIGURE_MODEL ?= statistics
fuzz-figures: build
	@/usr/bin/python3 tools/fuzz/fuzz_figures.py --driver $(BUILD_DIR)/tools/qovarn-json --lines $(FUZZ_FIGURE_LINES) \
	  --seed $(FUZZ_SEED) $(if $(filter test,$(FUZZ_FIGURE_MODEL)),--test-model engine/testing/test_model/test_model.json,\
	  --model-data $(BUILD_DIR)/statistics/statistics_model_data.json)

# Every worked example's figures as PNG files (light and dark) with an index page.
gallery: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target figure_gallery
	@$(BUILD_DIR)/tools/figure_gallery $(BUILD_DIR)/gallery

# Questions through the ask op of the statistics model (ASK_FUZZ_MODEL=test: the test model).
ASK_FUZZ_MODEL ?= statistics
fuzz-ask: build
	@/usr/bin/python3 tools/fuzz/fuzz_ask.py --driver $(BUILD_DIR)/tools/qovarn-json --lines $(FUZZ_LINES) --seed $(FUZZ_SEED) \
	  $(if $(filter test,$(ASK_FUZZ_MODEL)),--test-model,--model-data $(BUILD_DIR)/statistics/statistics_model_data.json)

# The old evaluation set, the natural set and every development blind set, read by
# parallel drivers and scored; fails when a set falls below its floor
# (EVAL_ARGS="--record" writes the floors; the held-out half is never read).
eval: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qovarn-json
	@/usr/bin/python3 tools/eval/ask/eval.py --driver $(BUILD_DIR)/tools/qovarn-json $(EVAL_ARGS)

clean:
	rm -rf build build-sanitize

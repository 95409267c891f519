# Sourced by the table scripts: the Release build of the programs they run, and repeated runs of a benchmark
# pinned to one core (other load only adds time, so a table keeps each figure's lowest value over the runs).

# build_release TOP TARGET...: configures the release preset if needed and builds the targets, quietly.
build_release() {
  local top="$1"
  shift
  cmake --preset release -S "$top" >/dev/null
  cmake --build "$top/build/release" --target "$@" >/dev/null
}

# run_pinned TOP BENCHMARK RUNS CORE DIR [ARGS...]: RUNS runs of build/release/BENCHMARK on core CORE with the
# ARGS, each run's JSON in DIR/runN.json.
run_pinned() {
  local top="$1" benchmark="$2" runs="$3" core="$4" dir="$5" run
  shift 5
  for run in $(seq 1 "$runs"); do
    taskset -c "$core" "$top/build/release/$benchmark" "$@" --benchmark_format=json >"$dir/run$run.json" 2>/dev/null
  done
}

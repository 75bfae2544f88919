#!/usr/bin/env bash
# Runs the fuzz targets that the fuzz preset builds (cmake --preset fuzz && cmake --build --preset
# fuzz). For each target: first every saved reproducer in fuzz/regressions/<target>/ once, so a
# mended fault stays mended; then fuzzing from the seed corpus. The targets run side by side.
#
# Usage: fuzz/run.sh [--runs N | --time SECONDS] [--seed N] [TARGET...]
#   --runs N        fuzzing runs per target, from a fresh corpus (default 20000; 0: replay only).
#                   With the default seed the run is the same every time.
#   --time SECONDS  fuzz each target for SECONDS instead, growing a corpus kept in
#                   build/fuzz/fuzz/corpus/<target> from one run to the next
#   --seed N        libFuzzer's random seed (default 1; 0 picks a new one each run)
#   TARGET          content, control_map, scenario, command_line (default: all of them)
# A crash leaves its input in build/fuzz/fuzz/artifacts/<target>/; the message says how to replay it.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly ALL_TARGETS=(content control_map scenario command_line)
readonly BUILD_DIR=build/fuzz/fuzz

fail() {
    echo "fuzz: error: $*" >&2
    exit 2
}

runs=20000
seconds=""
seed=1
targets=()
while (($# > 0)); do
    case "$1" in
        --runs)
            [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || fail "--runs expects a whole number of runs, got '${2-}'"
            runs="$2"
            shift 2
            ;;
        --time)
            [[ $# -ge 2 && "$2" =~ ^[1-9][0-9]*$ ]] || fail "--time expects a whole number of seconds, got '${2-}'"
            seconds="$2"
            shift 2
            ;;
        --seed)
            [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || fail "--seed expects a whole number, got '${2-}'"
            seed="$2"
            shift 2
            ;;
        -h | --help)
            sed -n '2,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        -*)
            fail "unknown option '$1'; see fuzz/run.sh --help"
            ;;
        *)
            [[ " ${ALL_TARGETS[*]} " == *" $1 "* ]] || fail "unknown target '$1'; expected one of: ${ALL_TARGETS[*]}"
            targets+=("$1")
            shift
            ;;
    esac
done
((${#targets[@]} > 0)) || targets=("${ALL_TARGETS[@]}")

for target in "${targets[@]}"; do
    [[ -x "$BUILD_DIR/fuzz_$target" ]] ||
        fail "$BUILD_DIR/fuzz_$target is not built; run: cmake --preset fuzz && cmake --build --preset fuzz"
done
for folder in fuzz/regressions/*/; do
    [[ -d "$folder" ]] || continue
    name="$(basename "$folder")"
    [[ " ${ALL_TARGETS[*]} " == *" $name "* ]] ||
        fail "fuzz/regressions/$name names no fuzz target; expected one of: ${ALL_TARGETS[*]}"
done

logs="$(mktemp -d -t tiptoe-fuzz.XXXXXX)"
trap 'rm -rf "$logs"' EXIT

# Replays the saved reproducers of one target, one by one, then fuzzes it. Writes one line per
# step to $logs/<target>.results ("pass|fail LOG WHAT") and each step's output to its LOG.
run_target() {
    local target="$1"
    local binary="$BUILD_DIR/fuzz_$target"
    local artifacts="$BUILD_DIR/artifacts/$target"
    local results="$logs/$target.results"
    mkdir -p "$artifacts"
    : >"$results"
    local common=(-seed="$seed" -timeout=25 -artifact_prefix="$artifacts/")

    local index=0
    local reproducer
    if [[ -d "fuzz/regressions/$target" ]]; then
        while IFS= read -r reproducer; do
            index=$((index + 1))
            local log="$logs/$target.replay.$index"
            if "$binary" "${common[@]}" "$reproducer" >"$log" 2>&1; then
                echo "pass $log replay of $reproducer" >>"$results"
            else
                echo "fail $log replay of $reproducer" >>"$results"
            fi
        done < <(find "fuzz/regressions/$target" -type f | sort)
    fi

    local corpus limit
    if [[ -n "$seconds" ]]; then
        corpus="$BUILD_DIR/corpus/$target"
        limit="-max_total_time=$seconds"
    elif ((runs > 0)); then
        corpus="$logs/$target.corpus"
        limit="-runs=$runs"
    else
        return 0
    fi
    mkdir -p "$corpus"
    local log="$logs/$target.fuzz"
    if "$binary" "${common[@]}" "$limit" "$corpus" "$BUILD_DIR/seeds/$target" >"$log" 2>&1; then
        echo "pass $log fuzzing: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || true)" >>"$results"
    else
        echo "fail $log fuzzing" >>"$results"
    fi
}

what="$runs runs"
[[ -z "$seconds" ]] || what="$seconds s"
echo "fuzz: ${targets[*]}: replaying fuzz/regressions/, then fuzzing for $what each (seed $seed)"
pids=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

passed=0
failed=0
for target in "${targets[@]}"; do
    while read -r result log what; do
        if [[ "$result" == "pass" ]]; then
            passed=$((passed + 1))
            echo "fuzz: $target: $what: passed"
            continue
        fi
        failed=$((failed + 1))
        echo "fuzz: $target: $what: FAILED; the end of its output:"
        tail -n 40 "$log"
        artifact="$(grep -o 'Test unit written to .*' "$log" | tail -n 1 | sed 's/^Test unit written to //' || true)"
        if [[ -n "$artifact" && "$what" == fuzzing* ]]; then
            echo "fuzz: $target: replay with: $BUILD_DIR/fuzz_$target $artifact"
            echo "fuzz: $target: shrink with: $BUILD_DIR/fuzz_$target -minimize_crash=1 -runs=20000 $artifact"
            echo "fuzz: $target: once mended, keep the shrunk input in fuzz/regressions/$target/"
        fi
    done <"$logs/$target.results"
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))

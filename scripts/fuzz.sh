#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), then runs each for SECONDS (default 60).
# New inputs go to build-fuzz/corpus/<target>, crashes to
# build-fuzz/crashes/; the seeds in fuzz/corpus are never changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
"$root/scripts/setup"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/configure.sh" fuzz "$build"
fi
targets=$(cd "$root/fuzz" && ls *_fuzzer.cc | sed 's/_fuzzer.cc//')
if [ -n "${FUZZ_TARGETS:-}" ]; then targets="$FUZZ_TARGETS"; fi
for t in $targets; do
  cmake --build "$build" --target "${t}_fuzzer" -j "$(nproc)"
done
mkdir -p "$build/crashes"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
status=0
for t in $targets; do
  echo "== $t: $seconds s"
  mkdir -p "$build/corpus/$t"
  dict=()
  [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
  "$build/fuzz/${t}_fuzzer" "$build/corpus/$t" "$root/fuzz/corpus/$t" \
    "${dict[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t-" -rss_limit_mb=2048 \
    2>&1 | grep -E '^#[0-9]+[[:space:]]+DONE|stat::|ERROR|SUMMARY|Test unit written' || true
  if ls "$build/crashes/$t-"* >/dev/null 2>&1; then status=1; fi
done
exit $status

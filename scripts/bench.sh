#!/usr/bin/env bash
# Runs every benchmark and prints one table of the figures that matter:
# simulation speed, the arena view's frame time, the inspector's update,
# ticks a second at "fastest" with the window open, start-up and closing
# time, speech and melody speed, the diagnostics of a long program, grading
# on one job and on many, a class, command start, and peak memory.
# docs/performance.md keeps a copy.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" >/dev/null
build="${BUILD_DIR:-$root/build}"
bench="$build/bench"
sim="$build/src/app/varnock-sim"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The value in column col of the first CSV row whose name matches row.
csv_value() {
  awk -F, -v row="$2" -v col="$3" '
    /^name,/ { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); c[h] = i }; next }
    c["name"] { n = $1; gsub(/"/, "", n); if (n ~ row) { v = $c[col]; gsub(/"/, "", v); print v; exit } }
  ' <<<"$1"
}

echo "running the benchmarks (a few minutes)..." >&2
simulation=$("$bench/simulation/simulation_bench" --benchmark_color=false 2>/dev/null | grep 'simulator tick:')
ticks=$(sed -E 's/simulator tick: ([0-9]+) ticks.*/\1/' <<<"$simulation")
bare=$(sed -E 's/.*bare ODE step: ([0-9]+) steps.*/\1/' <<<"$simulation")
ratio=$(sed -E 's/.*costs ([0-9.]+) bare.*/\1/' <<<"$simulation")

# One run each: the CSV report wants the same counters in every row.
app_bench() {
  "$bench/app/app_bench" --benchmark_format=csv --benchmark_filter="$1" \
    2>/dev/null
}
frame=$(csv_value "$(app_bench BM_ArenaViewFrame)" '_median' real_time)
start_csv=$(app_bench BM_StartToFirstFrame)
start=$(csv_value "$start_csv" 'BM_Start' real_time)
start_cpu=$(csv_value "$start_csv" 'BM_Start' cpu_ms)
closed_early=$(csv_value "$start_csv" 'BM_Start' closed_ms)
closing=$(csv_value "$(app_bench BM_CloseWindow)" 'BM_Close' real_time)
inspector=$(csv_value "$(app_bench BM_InspectorUpdate)" '_median' real_time)
fastest_csv=$(app_bench BM_FastestTicksWithWindow)
fastest=$(csv_value "$fastest_csv" 'BM_Fastest' ticks_per_s)
fastest_fps=$(csv_value "$fastest_csv" 'BM_Fastest' frames_per_s)
window_mb=$(csv_value "$(app_bench BM_WindowPeakMemory)" 'BM_Window' peak_MB)

speech=$("$bench/sound/speech/speech_bench" --benchmark_format=csv \
  --benchmark_filter=BM_DecodeSpeech 2>/dev/null)
rtf=$(csv_value "$speech" 'BM_DecodeSpeech' rtf)

sound=$("$bench/sound/sound_bench" --benchmark_format=csv \
  --benchmark_filter=BM_RenderMelody 2>/dev/null)
melody=$(csv_value "$sound" 'BM_RenderMelody/64' audio_s_per_cpu_s)

# The editor checks the whole program on every keystroke.
diagnostics=$("$bench/check/check_bench" --benchmark_format=csv \
  --benchmark_filter='BM_DiagnoseProgram/lines:1000/slips:1' 2>/dev/null)
diagnose=$(csv_value "$diagnostics" 'lines:1000/slips:1' real_time)

# Peak resident memory (kB) of a headless run of the maze.
headless_kb=$( { /usr/bin/time -f '%M' "$sim" run "$root/examples/maze.txt" \
  --walls "$root/examples/maze.wls" >/dev/null; } 2>&1 | tail -1)

# Grading a class of 30 programs against the starter course.
grading=$("$bench/tasks/grade_bench" 2>/dev/null)
grade_field() { printf '%s\n' "$grading" | awk -v what="$1" -v n="$2" 'index($0, what) == 1 { print $n }'; }
cores=$(nproc)
runs_by_jobs=""
speedups=""
for jobs in 1 2 4 8 "$cores"; do
  [[ $jobs == "$cores" && $cores -le 8 ]] && continue
  label="$jobs jobs"; [[ $jobs == 1 ]] && label="1 job"
  runs_by_jobs+="${runs_by_jobs:+ / }$(grade_field "$label " 12)"
  [[ $jobs == 1 ]] || speedups+="${speedups:+ / }$(grade_field "speed-up with $jobs jobs:" 5)"
done
run_cost=$(grade_field "a tick:" 10)
grade_load=$(grade_field "load average before:" 4)
peak_30=$(grade_field "peak memory of the grading process, 30 " 11)
peak_300=$(grade_field "peak memory of the grading process, 300 " 11)

# Command start beside a trivial program.
starting=$("$bench/app/command_start_bench" 2>/dev/null)
start_field() { printf '%s\n' "$starting" | awk -v what="$1" 'index($0, what) == 1 { for (i = 1; i <= NF; i++) if ($i == "median") { print $(i + 1); exit } }'; }

# The course for 30 pupils in folders of their own, and the same runs task
# by task: the fastest of three rounds each, in turn.
class_grading=$("$bench/app/class_grade_bench" 2 3 2>/dev/null)
class_seconds() { printf '%s\n' "$class_grading" | awk -v what="$1" 'index($0, what) == 1 { print $(NF-3) }' | sort -n | head -1; }
by_folder=$(class_seconds "a folder per pupil")
task_by_task=$(class_seconds "task by task")

machine=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -1)
printf 'Machine: %s, %s cores, %s\n\n' "${machine:-unknown}" "$(nproc)" \
  "$(date +%Y-%m-%d)"
printf '| Figure | Measured | Aim |\n|---|---|---|\n'
printf '| simulator ticks a second (reference scene, one core) | %s | at least 20,000 |\n' "$ticks"
printf '| bare ODE steps a second (same bodies and walls) | %s | |\n' "$bare"
printf '| a tick against a bare ODE step | %s | at most 1.2 |\n' "$ratio"
printf '| arena view frame at 690 x 560, median | %.2f ms | under 4 ms |\n' "$frame"
printf '| inspector update per frame, median | %.2f ms | under 1 ms |\n' "$inspector"
printf '| ticks a second at "fastest", window open (frames a second) | %.0f (%.0f) | at least 10,000 |\n' "$fastest" "$fastest_fps"
printf '| start to the first frame | %.0f ms | under 250 ms |\n' "$start"
printf '| processor time to the first frame | %.0f ms | |\n' "$start_cpu"
printf '| closing the window after it has settled | %.0f ms | under 300 ms |\n' "$closing"
printf '| closing right after the first frame, to the end of the process | %.0f ms | |\n' "$closed_early"
printf '| speech decoding, real-time factor | %.3f | under 0.3 |\n' "$rtf"
printf '| melody rendering, seconds of audio a CPU second | %.0f | faster than real time |\n' "$melody"
printf '| diagnostics of a 1,000-line program with slips | %.2f ms | a few ms |\n' "$diagnose"
printf '| grading 30 programs against the course: runs a second, 1 / 2 / 4 / 8 / %s jobs (load average %s) | %s | |\n' "$cores" "$grade_load" "$runs_by_jobs"
printf '| grading: 2 / 4 / 8 / %s jobs against 1 | %s | %s jobs at least 12 |\n' "$cores" "$speedups" "$cores"
printf '| grading: a run beyond its ticks | %s ms | at most 1.5 ms |\n' "$run_cost"
printf '| grading process peak memory, 30 / 300 programs | %s / %s MB | |\n' "$peak_30" "$peak_300"
printf '| command start: check hello.txt / --help / trivial C++ program | %s / %s / %s ms | check under 10 ms |\n' "$(start_field "check hello.txt")" "$(start_field "--help")" "$(start_field "trivial C++ program")"
printf '| grading the course for 30 pupils in their folders / the same runs task by task, 2 jobs | %s / %s s | no longer |\n' "$by_folder" "$task_by_task"
printf '| peak memory, window after 1000 frames of a drawing program | %.0f MB | |\n' "$window_mb"
printf '| peak memory, headless run of the maze | %s MB | |\n' "$(( ${headless_kb:-0} / 1024 ))"

#!/usr/bin/env bash
# Measures, side by side on one Xvfb server, the CPU time that the bare presenting program (the floor,
# floor_present) and the running game use over the same seconds, on the launcher (against a 400x300
# floor), then against a 640x480 floor with the game windowed: the title menu, the skill page, the
# main screen of the new career with its first popup and without it, the options, the training, the
# statistics in each of their six views, the contract with both tabs, its first match (as it opens,
# before the kick-off, running at the slow speed, and an arcade save's hint, gloves and flight, and
# result), the report after it; a match with strategic saves (a slot made by career_states) and its
# style box; the season end's summary and offers and the career end (slots too); then the time from
# exec to the first window mapped, for the floor and for the game (median of the runs). A screen that
# the clicks did not reach (told from the game's screenshot) is named on the standard error.
# Usage: [SHOTS=FOLDER] measure.sh BUILD-FOLDER [SECONDS] [REPETITIONS]
# With SHOTS, the game's screenshot of each screen after the skill page is kept there, to check that
# the clicks reached it.
set -eu
SHOTS=${SHOTS:-}
build=$(cd "$1" && pwd)
seconds=${2:-10}
repetitions=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
ticks=$(getconf CLK_TCK)

cpu_ms() {  # user + system CPU of a process, in milliseconds
  awk -v t="$ticks" '{print int(($14 + $15) * 1000 / t)}' "/proc/$1/stat"
}

window_of() {  # the visible window of that name and client size, waiting for it
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      if xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -q "^WIDTH=$2\$" &&
         xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -q "^HEIGHT=$3\$"; then
        echo "$id"; return 0
      fi
    done
    sleep 0.05
  done
  echo "no $1 window of $2x$3" >&2; return 1
}

point() {  # moves the pointer to x, y of a window the way the end-to-end tests do
  xdotool mousemove --window "$1" $(($2 - 1)) "$3"
  xdotool mousemove_relative -- 1 0
}

click() {
  point "$1" "$2" "$3"; sleep 0.2
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
}

side_by_side() {  # screen name, floor width, floor height, game pid, game window[, seconds[, command]]
  # With a command, it runs once the floor shows, right before the first reading (for a state that
  # lasts only a few seconds), instead of the second's wait.
  local span=${6:-$seconds}
  "$build/bench/cpu/floor_present" $((span + 3)) "$2" "$3" & local floor=$!
  window_of floor "$2" "$3" >/dev/null
  xdotool windowraise "$5" windowfocus "$5"
  if [ -n "${7:-}" ]; then eval "$7"; else point "$5" 5 5; sleep 1; fi
  local f0 g0 f1 g1
  f0=$(cpu_ms $floor); g0=$(cpu_ms "$4")
  sleep "$span"
  f1=$(cpu_ms $floor); g1=$(cpu_ms "$4")
  wait $floor 2>/dev/null || true
  awk -v name="$1" -v f=$((f1 - f0)) -v g=$((g1 - g0)) -v s="$span" -v w="$2" -v h="$3" 'BEGIN {
    printf "%-16s floor %dx%d %5.1f%% of a core, game %5.1f%%, ratio %.2f\n", name, w, h, f / (s * 10),
           g / (s * 10), (f > 0 ? g / f : 0) }'
}

grab() {  # the game's F12 picture of this moment into $folder/screenshot.jpg
  rm -f "$folder/screenshot.jpg"
  xdotool keydown F12; sleep 0.1; xdotool keyup F12
  for _ in $(seq 40); do [ -s "$folder/screenshot.jpg" ] && break; sleep 0.05; done
  sleep 0.2
}

shot() {  # with SHOTS set, the game's F12 picture of the screen kept there under this name
  [ -n "${SHOTS:-}" ] || return 0
  grab
  cp "$folder/screenshot.jpg" "$SHOTS/$1-$rep.jpg" 2>/dev/null || true
}

shows() {  # picture, its region's left, top, width, height, where the game draws it: true when it shows
  grab
  local d
  d=$("$build/bench/cpu/career_states" shows "$folder/screenshot.jpg" "$folder/gfx/$1" "$2" "$3" "$4" "$5" "$6" \
      "$7" 2>/dev/null) || return 1
  [ "$d" -lt 16 ]
}

# The strips of the match picture that show only with a save's hint, result panel (a save or a goal)
# and style box, and the corners of the season end's and the career end's pictures.
arcade_hint() { shows match.jpg 402 631 200 30 220 300; }
save_result() { shows match.jpg 3 771 40 130 190 140 || shows match.jpg 271 771 40 130 190 140; }
style_box() { shows match.jpg 807 694 14 170 448 160; }
season_summary() { shows office.jpg 600 514 40 40 600 0; }
season_offers() { shows office.jpg 600 0 40 40 600 0; }
career_end() { shows endofcareer.jpg 600 0 40 40 600 0; }

await() {  # a check, seconds[, a click's x and y between looks]: true once the check holds
  local end=$((SECONDS + $2))
  while [ $SECONDS -lt $end ]; do
    "$1" && return 0
    if [ -n "${3:-}" ]; then click "$title" "$3" "$4"; else sleep 0.3; fi
  done
  echo "not reached: $1" >&2; return 1
}

load_slot() {  # from the main screen: the options, the slot, load; the main screen of the slot
  click "$title" 50 73; sleep 1
  click "$title" 275 $((34 * $1 + 94)); sleep 0.5
  click "$title" 540 42; sleep 1.5
}

run() {
  export SDL_AUDIODRIVER=dummy
  for rep in $(seq "$repetitions"); do
    echo "run $rep of $repetitions"
    folder=$(mktemp -d)
    cp -r "$build/varnholm/." "$folder/"
    "$build/bench/cpu/career_states" slots "$folder"
    # A player who has been here before and plays windowed: volumes 100, arcade saves, Medium.
    printf '\x64\x00\x64\x00\x00\x01\x00\x01\x01\x00\x01\x00' > "$folder/prefs"
    head -c 48 /dev/zero >> "$folder/prefs"
    (cd "$folder" && exec ./varnholm) & game=$!
    launcher=$(window_of Varnholm 400 300)
    side_by_side launcher 400 300 $game "$launcher"
    click "$launcher" 199 272
    title=$(window_of Varnholm 640 480)
    sleep 1
    side_by_side "title menu" 640 480 $game "$title"
    # The title menu's first button (record 1 of data/GUI2a: x, y at bytes 8 and 10) starts a career.
    read -r bx by < <(od -An -tu2 -j32 -N4 "$folder/data/GUI2a")
    click "$title" $((bx + 10)) $((by + 10))
    sleep 2
    side_by_side "skill page" 640 480 $game "$title"
    # On through the new career as the end-to-end tests go: skill steps, a nation, a team and a name,
    # then its main screen.
    for spot in "225 6" "252 8" "279 8" "306 8"; do
      read -r y n <<< "$spot"
      for _ in $(seq "$n"); do click "$title" 592 "$y"; sleep 0.35; done
    done
    for spot in "535 425" "311 180" "510 225"; do click "$title" $spot; sleep 0.35; done
    point "$title" 500 440; sleep 0.2
    for key in shift+h a n s; do xdotool keydown $key; sleep 0.1; xdotool keyup $key; done
    click "$title" 340 356
    sleep 2
    shot main-popup
    side_by_side "main popup" 640 480 $game "$title"
    click "$title" 200 150  # the tutorial closed
    sleep 1
    shot main
    side_by_side "main screen" 640 480 $game "$title"
    # Every button of the main screen leads to its screen, whose back button (at the same place on
    # each) leads back.
    click "$title" 50 73; sleep 1
    shot options
    side_by_side "options" 640 480 $game "$title"
    click "$title" 51 74; sleep 1
    click "$title" 481 207; sleep 1
    shot training
    side_by_side "training" 640 480 $game "$title"
    click "$title" 51 74; sleep 1
    click "$title" 431 308; sleep 1
    view=1
    for spot in "" "582 229" "462 329" "582 329" "462 429" "582 429"; do
      [ -z "$spot" ] || { click "$title" $spot; sleep 1; }
      shot "stats-$view"
      side_by_side "statistics $view" 640 480 $game "$title"
      view=$((view + 1))
    done
    click "$title" 51 74; sleep 1
    click "$title" 402 417; sleep 1
    shot contract
    side_by_side "contract" 640 480 $game "$title"
    click "$title" 572 428; sleep 1
    shot coach-talk
    side_by_side "coach talk" 640 480 $game "$title"
    click "$title" 51 74; sleep 1
    # The warning of the unspent training points closed, the next match opens paused before its
    # kick-off; then it runs at the slow speed.
    for spot in "551 116" "200 150" "551 116"; do click "$title" $spot; sleep 0.5; done
    sleep 2
    shot match
    side_by_side "match paused" 640 480 $game "$title"
    click "$title" 276 463
    sleep 1
    shot match-running
    side_by_side "match slow" 640 480 $game "$title"
    shot match-after
    # On at the normal speed to a shot at his goal: its hint waits for a click, the gloves and the
    # ball's flight take a few seconds, the result waits for a click. The speed button, clicked again
    # between the looks, also starts the second half.
    if await arcade_hint 150 324 463; then
      side_by_side "arcade hint" 640 480 $game "$title"
      side_by_side "arcade gloves" 640 480 $game "$title" 2 'click "$title" 320 240; point "$title" 300 250'
      await save_result 10 && side_by_side "arcade result" 640 480 $game "$title"
      click "$title" 320 240; sleep 0.5
    fi
    # Instant to half time, again to full time (the button does nothing then), continue: the report.
    for _ in 1 2 3; do click "$title" 453 463; sleep 4; done
    click "$title" 312 464
    sleep 2
    shot report
    side_by_side "match report" 640 480 $game "$title"
    click "$title" 320 240; sleep 1
    click "$title" 200 150; sleep 0.5  # a popup after the match, if one came
    # Strategic saves (the options' box) and slot 7's career, whose next match opens at once: on at
    # the normal speed to a shot at his goal and its style box.
    click "$title" 50 73; sleep 1
    click "$title" 479 343; sleep 0.5
    click "$title" 51 74; sleep 1
    load_slot 7
    click "$title" 551 116; sleep 2
    if await style_box 150 324 463; then
      side_by_side "strategic box" 640 480 $game "$title"
      click "$title" 300 240; sleep 0.5
      await save_result 10 && click "$title" 320 240; sleep 0.5
    fi
    for _ in 1 2 3; do click "$title" 453 463; sleep 4; done
    click "$title" 312 464; sleep 2
    click "$title" 320 240; sleep 1
    click "$title" 200 150; sleep 0.5
    # Slot 8, a season played: the next match opens its end, whose click shows the offers; the
    # selected offer accepted (he may have to leave his club) starts the next season.
    load_slot 8
    click "$title" 551 116; sleep 2
    shot season-summary
    await season_summary 5 && side_by_side "season summary" 640 480 $game "$title"
    click "$title" 320 240; sleep 1
    shot season-offers
    await season_offers 5 && side_by_side "season offers" 640 480 $game "$title"
    click "$title" 487 459; sleep 1.5
    click "$title" 200 150; sleep 0.5
    # Slot 9, the last season of a career played: the next match opens the career end.
    load_slot 9
    click "$title" 551 116; sleep 2
    shot career-end
    await career_end 5 && side_by_side "career end" 640 480 $game "$title"
    kill $game 2>/dev/null || true
    wait $game 2>/dev/null || true
    rm -rf "$folder"
  done
  floor_ms=() game_ms=()
  folder=$(mktemp -d)
  cp -r "$build/varnholm/." "$folder/"
  for _ in $(seq $((repetitions * 5))); do
    floor_ms+=("$("$build/bench/cpu/map_time" "$build/bench/cpu/floor_present" 5)")
    game_ms+=("$(cd "$folder" && "$build/bench/cpu/map_time" ./varnholm)")
  done
  rm -rf "$folder"
  median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
  echo "exec to window mapped (median of $((repetitions * 5))): floor $(median "${floor_ms[@]}") ms," \
       "game $(median "${game_ms[@]}") ms"
}

export -f run cpu_ms window_of point click side_by_side grab shot shows arcade_hint save_result style_box \
  season_summary season_offers career_end await load_slot
export build seconds repetitions ticks SHOTS
"$here/../../tests/with-xvfb.sh" bash -c run

# What the package checks share, sourced by package-check and package-test: building the package, lintian, the
# validators, and playing one game with a given program in a virtual display. The sourcing script names itself in
# $checker before it sources this file.

common=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
root=$(cd "$(dirname "$common")/.." && pwd)
checker=${checker:-$(basename "$0")}

say() { echo "$checker: $*"; }
fail() {
  echo "$checker: FAILED: $*" >&2
  exit 1
}

# dpkg's state of the brusvel package, empty when dpkg has never heard of it.
package_state() { dpkg-query -W -f='${db:Status-Status}' brusvel 2>/dev/null || true; }
package_installed() {
  local state
  state=$(package_state)
  [ -n "$state" ] && [ "$state" != not-installed ]
}

# Builds the package afresh and sets $deb to it.
build_package() {
  rm -f "$root"/build/package/brusvel_*.deb
  make -C "$root" --no-print-directory package
  local debs=("$root"/build/package/brusvel_*_"$(dpkg --print-architecture)".deb)
  [ -f "${debs[0]}" ] || fail "make package made no .deb"
  deb=${debs[0]}
  say "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"
}

lint_package() {
  say "lintian"
  lintian --fail-on error "$1" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian found errors"
}

# The desktop entry and the metainfo of a tree unpacked from the package, as the package ships them.
validate_tree() {
  local tree=$1 desktop metainfo output
  say "desktop entry and metainfo, as the package ships them"
  for desktop in "$tree"/usr/share/applications/*.desktop; do
    output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
    if grep -Eq 'error|warning' <<<"$output"; then fail "desktop-file-validate: $output"; fi
  done
  for metainfo in "$tree"/usr/share/metainfo/*.metainfo.xml; do
    output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $output"
    if grep -Eq '^[EW]:' <<<"$output"; then fail "appstreamcli validate: $output"; fi
  done
  output=$(appstreamcli validate-tree --no-net "$tree" 2>&1) || fail "appstreamcli validate-tree: $output"
  if grep -Eq '^[EW]:' <<<"$output"; then fail "appstreamcli validate-tree: $output"; fi
}

# Prints the ids of the visible windows whose title matches, waiting up to $2 seconds for one to appear.
wait_window() {
  local pattern=$1 deadline=$((SECONDS + $2)) ids
  until ids=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
  echo "$ids"
}

# There is no window manager in the virtual display: give the window the keyboard ourselves, and wait until the X
# server says it has it, so that no key goes astray.
focus() {
  local deadline=$((SECONDS + 60))
  xdotool mousemove --window "$1" 20 40
  until xdotool windowfocus "$1" 2>/dev/null && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || fail "the window $1 did not take the keyboard"
    sleep 0.2
  done
}

# Runs inside the virtual display: play GAME first|again. "first": play until the game asks for a name, give it, and
# wait for the results window. "again": start anew and open the results window from the menu, which reads the file.
play() {
  local game=$1 round=$2 pid main name deadline
  # The loader's list of the files the game loads tells whether the game found its SDL module from its own folder.
  LD_DEBUG=files LD_DEBUG_OUTPUT="$HOME/loader-$round" "$game" >"$HOME/game-$round.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  main=$(wait_window '^Брусвель$' 120) || fail "the game's window did not appear: $(cat "$HOME/game-$round.log")"
  [ "$(wc -w <<<"$main")" -eq 1 ] || fail "more than one window titled Брусвель at start-up"
  focus "$main"
  if [ "$round" = first ]; then
    # Space presses the focused Старт button; then each Space drops the falling figure, until the glass is full.
    xdotool key space
    deadline=$((SECONDS + 300))
    while :; do
      name=$(xdotool search --onlyvisible --name '^Брусвель$' | grep -vx "$main" | head -n 1 || true)
      [ -z "$name" ] || break
      kill -0 "$pid" 2>/dev/null || fail "the game ended by itself: $(cat "$HOME/game-$round.log")"
      [ $SECONDS -lt $deadline ] || fail "no name window within five minutes of play"
      xdotool key space
      sleep 0.25
    done
    say "the game is over and asks for a name"
    # The controllers started a quarter of a second after the first paint, long before the glass filled up.
    grep -qs 'file=.*/brusvel_sdl\.so .*dynamically loaded' "$HOME/loader-$round".* ||
      fail "the game did not load its SDL module"
    say "the game loaded its SDL module"
    focus "$name"
    xdotool key ctrl+a
    xdotool type --delay 20 Tester
    xdotool key Return
  else
    # The menu's first item, Результаты, at the top-left of the window's menu bar.
    xdotool mousemove --window "$main" 25 10 click 1
  fi
  wait_window '^Таблица результатов$' 120 >/dev/null || fail "the results window did not open"
  say "the results window is open"
  # The results window swallows Escape and there is no window manager to close it: end the game instead, now that
  # the file is written.
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  trap - EXIT
}

# run_game WORK GAME first|again: one round of play in its own virtual display, with the scratch HOME under WORK,
# in Russian whatever the machine's locale, as the windows are found by their Russian titles.
run_game() {
  env -u XDG_DATA_HOME HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime" LANGUAGE=ru checker="$checker" \
    xvfb-run -a -s '-screen 0 1024x768x24' \
    bash -c 'set -euo pipefail && source "$0" && play "$1" "$2"' "$common" "$2" "$3"
}

# Plays one game with GAME in a virtual display and a scratch HOME under WORK, restarts it and opens the results
# window from the menu, and asks RESULTS_TOOL for the list: the result must be in the player's data folder, the
# second start must leave the file as it was, and the tool must list the name. Sets $results to the file.
play_and_keep_result() {
  local game=$1 results_tool=$2 work=$3 before
  mkdir -p "$work/home" "$work/runtime"
  chmod 0700 "$work/runtime"
  say "playing one game with $game"
  run_game "$work" "$game" first
  results="$work/home/.local/share/brusvel/results.bxr"
  [ -s "$results" ] || fail "no results file at $results"
  before=$(sha256sum <"$results")
  say "starting again: the result must still be there"
  run_game "$work" "$game" again
  [ "$(sha256sum <"$results")" = "$before" ] || fail "the results file changed when the game read it"
  HOME="$work/home" env -u XDG_DATA_HOME "$results_tool" | grep -q Tester ||
    fail "$results_tool does not list the result"
}

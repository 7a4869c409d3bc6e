#!/usr/bin/env bash
# Kills the real game again and again in the middle of a save, and checks after each kill that the
# player's progress and level are whole. It is too slow for ./test.
#
#     tests/robustness/kill_while_saving.sh build/check/morvel 200
set -euo pipefail

if (($# != 2)); then
  echo "usage: $0 BINARY COUNT" >&2
  exit 2
fi
# A display of half the design size is quick to draw, and the window shrinks to fit it.
[[ ${MORVEL_OWN_DISPLAY-} ]] || MORVEL_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 683x384x24" "$0" "$@"

binary=$(readlink -f "$1")
count=$2
folder=$(mktemp -d)
cd "$folder"
game='' hands=''
trap 'kill -KILL $game $hands 2>/dev/null || true' EXIT

fail() {
  echo "kill $round: $1; the files are in $folder" >&2
  exit 1
}

# "section key value" for each key of an INI file.
entries() {
  awk -F= '/^\[/ { section = $0; next } { gsub(/"/, "", $2); print section, $1, $2 }' "$1" | sort
}
value() { entries "$1" | sed -n "s/^\[$2\] $3 //p"; }

# A spawn among restart cubes: every move is counted in the save file.
board() {
  local cell
  for cell in {1..7}{A..G}; do
    printf '[%s]\nblock=%s\nid=0\n' "$cell" "$([[ $cell == 4D ]] && echo 6 || echo 9)"
  done
}

set_up() {
  mkdir userlevels
  touch debug.txt
  printf '[PREFS]\nrm=1\nlighting=0\n' >prefs.ini
  printf '[%s]\ncompleted=1\nstars=3\n' 1-{1..19} {2..9}-{1..20} UL1 >savedata.ini
  printf '[index]\n1=Take0\ntotal=1\n[Take0]\ndesc=Precious\n' >userlevels.ini
  { board && printf '[INFO]\nid=1-1\n'; } >w1l1.ini
  { board && printf '[INFO]\nid=UL1\nlevel=Precious\nmoves=7\nworld=Take0\n'; } >userlevels/Take0.ini
  progress=$(entries savedata.ini)
  level=$(lasting_part userlevels/Take0.ini)
  name=Take0
  restarts=0
}

# All of the level but what the rounds change.
lasting_part() { entries "$1" | grep -v -e '^\[1A\] block ' -e '^\[INFO\] world '; }

check() {
  [[ -z $(comm -23 <(echo "$progress") <(entries savedata.ini)) ]] || fail "progress is lost"
  local counted
  counted=$(value savedata.ini 1-1 restarts)
  ((${counted:-0} >= restarts)) || fail "restarts are lost"
  restarts=${counted:-0}

  name=$(value userlevels.ini index 1)
  [[ $name && $(value userlevels.ini "$name" desc) == Precious ]] || fail "the index is damaged"
  [[ $(lasting_part "userlevels/$name.ini") == "$level" ]] || fail "the level is damaged"
  [[ $(value "userlevels/$name.ini" 1A block) ]] || fail "the edited cell is lost"
  [[ ! -e level2.ini || $(lasting_part level2.ini) == "$level" ]] || fail "level2.ini is damaged"
}

# Each errand repeats its clicks, which do no harm on the wrong screen, until the game is killed.

# In design pixels.
click() { xdotool mousemove $(($1 / 2)) $(($2 / 2)) click 1 sleep 0.15; }

open_level_info() {
  click 1024 500
  click 330 160
}

restart_cube() {
  until [[ -e level1.ini ]]; do
    click 683 500
    click 299 167
  done
  while :; do xdotool key d sleep 0.1; done
}

save_in_editor() {
  until [[ -e level2.ini ]]; do
    open_level_info
    click 683 290
  done
  # The first row of the block list is the empty spot, the second the floor.
  local wheel=4
  [[ $(value level2.ini 1A block) != 3 ]] || wheel=5
  while :; do xdotool click 4 sleep 0.1 click $wheel sleep 0.1 key space sleep 0.3 key F5 sleep 4; done
}

rename_level() {
  while :; do
    open_level_info
    click 683 166
    xdotool key --delay 0 BackSpace{,,,,,,,,,} type "$1"
    xdotool sleep 0.1 key Return sleep 0.3
  done
}

# Returns as soon as the game begins to write the file, or has written it. Sleeping would miss it.
await_write() {
  local deadline=$((SECONDS + 60))
  until [[ -e $1.tmp || $1 -nt ready ]]; do
    ((SECONDS < deadline)) || fail "$1 was not saved"
  done
}

set_up
cut_short=0
for ((round = 1; round <= count; ++round)); do
  rm -f level1.ini level2.ini
  ALSOFT_DRIVERS=null "$binary" >game.log 2>&1 &
  game=$!
  timeout 60 xdotool search --sync --onlyvisible --name Morvel windowfocus >/dev/null ||
    fail "the game did not start"

  other=Take$round
  case $((round % 5)) in
    0) errand=(restart_cube) after=level1.ini aim=savedata.ini ;;
    1) errand=(save_in_editor) after=level2.ini aim=level2.ini ;;
    2) errand=(save_in_editor) after=level2.ini aim=userlevels/$name.ini ;;
    3) errand=(rename_level "$other") after=. aim=userlevels/$other.ini ;;
    4) errand=(rename_level "$other") after=. aim=userlevels.ini ;;
  esac
  "${errand[@]}" &
  hands=$!
  for ((naps = 0; naps < 3000; ++naps)); do [[ -e $after ]] && break || sleep 0.02; done
  touch ready
  await_write "$aim"
  for ((spins = RANDOM % 2 * (RANDOM % 300); spins > 0; --spins)); do :; done
  kill -KILL "$game" || fail "the game had ended by itself"
  kill "$hands"
  wait "$game" "$hands" 2>/dev/null || true
  game='' hands=''

  check
  [[ -z $(find . -name '*.tmp' -print -delete) ]] || ((++cut_short))
done
echo "$count kills, $cut_short of them with a write under way: nothing was lost"
rm -r "$folder"

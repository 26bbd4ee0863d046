# Sourced by the scripts that drive the real program under an X server
# (tests/e2e_*/). The game runs with QM_E2E_PROBES set, its standard output
# line-buffered into $E2E_OUT, where each frame adds "probe NAME VALUE" for
# every value it changed (app/probes.h). Every input waits until a frame has
# seen it, and every wait fails the script after a timeout instead of
# guessing how long a busy machine needs:
#   QM_E2E_HOLD_MS     a key or the button is held at least this long (150)
#   QM_E2E_GAP_MS      and then left up at least this long (100)
#   QM_E2E_TIMEOUT_MS  the longest any one wait may take (60000)
# A failed wait says why on stderr and leaves the script with code 1.
# The waits poll without starting a process (the script reads the game's
# lines as they come, and sleeps on a pipe that never speaks), so that a
# machine short of processors slows them as little as it can.

e2e_hold_ms=${QM_E2E_HOLD_MS:-150}
e2e_gap_ms=${QM_E2E_GAP_MS:-100}
e2e_timeout_ms=${QM_E2E_TIMEOUT_MS:-60000}
E2E_OUT=${E2E_OUT:-game.out}
E2E_ERR=${E2E_ERR:-game.err}

exec {e2e_sleep_fd}<> <(:)
e2e_ms() {
  local seconds
  printf -v seconds '%d.%03d' $(($1 / 1000)) $(($1 % 1000))
  read -r -t "$seconds" -u "$e2e_sleep_fd" || true
}
# The clock in milliseconds, into e2e_now.
e2e_clock() {
  local us=${EPOCHREALTIME//[!0-9]/}
  e2e_now=$((10#$us / 1000))
}
# Runs COMMAND until it succeeds, every 20 ms within the timeout; 1 when it
# never did.
e2e_until() {
  e2e_clock
  local end=$((e2e_now + e2e_timeout_ms))
  until "$@"; do
    e2e_clock
    [ "$e2e_now" -lt "$end" ] || return 1
    e2e_ms 20
  done
}
# E2E_CONTEXT, when set, goes before the reason (the script line, say).
e2e_fail() {
  echo "FAIL: ${E2E_CONTEXT:+$E2E_CONTEXT: }$*" >&2
  exit 1
}

# ---- the game ---------------------------------------------------------------

# Starts the game ("$@") with its probe lines and stderr in $E2E_OUT and
# $E2E_ERR, in the background ($E2E_PID); waits for its window ($E2E_WIN),
# gives it the focus and waits for a frame that has it.
e2e_start() {
  : >"$E2E_OUT"
  exec {e2e_out_fd}<"$E2E_OUT"
  QM_E2E_PROBES=1 stdbuf -oL "$@" >>"$E2E_OUT" 2>"$E2E_ERR" &
  E2E_PID=$!
  # Searched again and again rather than with --sync: a window that goes
  # while xdotool walks the tree (a message box dismissed before the game's
  # window shows) ends the search with an X error and no answer.
  E2E_WIN=
  e2e_until e2e_find_window || e2e_fail "no game window within $e2e_timeout_ms ms"
  xdotool windowfocus --sync "$E2E_WIN" 2>/dev/null || true
  e2e_await active 1
  e2e_mark
}

# The game's visible window into E2E_WIN; 1 while there is none.
e2e_find_window() {
  E2E_WIN=$(xdotool search --onlyvisible --name '^Quill&Moss$' 2>/dev/null | head -n 1)
  [ -n "$E2E_WIN" ]
}

e2e_running() { kill -0 "$E2E_PID" 2>/dev/null; }
e2e_ended() { ! e2e_running; }

# What became of the game: its exit code when it has ended, or "running",
# and then it is ended.
e2e_exit_code() {
  local code=0
  if [ -z "${E2E_PID:-}" ]; then
    echo none
  elif e2e_running; then
    echo running
    kill "$E2E_PID" 2>/dev/null
    wait "$E2E_PID" 2>/dev/null || true
  else
    wait "$E2E_PID" || code=$?
    echo "$code"
  fi
}

# Waits for the game to end by itself, within the timeout; then as
# e2e_exit_code (a game still running is killed).
e2e_await_exit() {
  e2e_until e2e_ended || true
  e2e_exit_code
}

# ---- probes -----------------------------------------------------------------
# The values the game's lines gave so far, the last one of each name, and
# every "NAME VALUE" read at the mark or since. Only the script's own shell
# reads the lines: a $( ) around e2e_update would lose what it read.

declare -A e2e_values=() e2e_since=()
e2e_partial=

e2e_update() {
  local line rest
  while :; do
    if IFS= read -r -u "$e2e_out_fd" line; then
      line=$e2e_partial$line
      e2e_partial=
    else
      e2e_partial+=$line  # a line not yet written whole
      return 0
    fi
    [ "${line#probe }" != "$line" ] || continue
    rest=${line#probe }
    e2e_values[${rest%% *}]=${rest#* }
    e2e_since[$rest]=1
  done
}

# What NAME read at the last frame read so far.
e2e_value() { echo "${e2e_values[$1]-}"; }

# From now on "since" (e2e_is, e2e_await) takes the values read now and
# every value read after.
e2e_mark() {
  local name
  e2e_update
  e2e_since=()
  for name in "${!e2e_values[@]}"; do
    e2e_since["$name ${e2e_values[$name]}"]=1
  done
}

# NAME reads VALUE now (with "since" as third word: read it at any frame
# since the mark).
e2e_is() {
  e2e_update
  if [ "${3:-}" = since ]; then
    [ -n "${e2e_since["$1 $2"]-}" ]
  else
    [ "${e2e_values[$1]-}" = "$2" ]
  fi
}

# Waits until NAME reads VALUE, within TIMEOUT_MS (the timeout by default);
# with "since" as fourth word, until it has read it at any frame since the
# mark (a frame cannot be stopped to look). Fails the script on the timeout,
# or when the game ends first.
e2e_await() {
  local name=$1 value=$2 timeout=${3:-$e2e_timeout_ms} since=${4:-}
  e2e_clock
  local end=$((e2e_now + timeout))
  until e2e_is "$name" "$value" "$since"; do
    e2e_running || e2e_fail "the game ended while waiting for $name $value (it read '$(e2e_value "$name")')"
    e2e_clock
    [ "$e2e_now" -lt "$end" ] ||
      e2e_fail "$name still read '$(e2e_value "$name")' after $timeout ms, expected $value"
    e2e_ms 5
  done
}

# ---- input ------------------------------------------------------------------
# Input is polled once a frame: each press is held until a frame has seen it
# down and left up until a frame has seen it up, and at least as long as a
# hand would, so that every press counts once however slow the frames.

e2e_press() {
  local key=$1
  xdotool keydown --window "$E2E_WIN" "$key"
  e2e_ms "$e2e_hold_ms"
  e2e_await "key.$key" 1
  xdotool keyup --window "$E2E_WIN" "$key"
  e2e_await "key.$key" 0
  e2e_ms "$e2e_gap_ms"
}

# The pointer to (X, Y) in the window, seen by a frame.
e2e_move() {
  xdotool mousemove --window "$E2E_WIN" "$1" "$2"
  e2e_await pointer "$1,$2"
}

# The left button at (X, Y), 50 ms after the pointer got there.
e2e_click() {
  e2e_move "$1" "$2"
  e2e_ms 50
  xdotool mousedown 1
  e2e_ms "$e2e_hold_ms"
  e2e_await button 1
  xdotool mouseup 1
  e2e_await button 0
  e2e_ms "$e2e_gap_ms"
}

# ---- pictures ---------------------------------------------------------------

# The window's picture into FILE.
e2e_grab() { import -window "$E2E_WIN" "$1"; }

# The colour "r,g,b" of pixel (X, Y) of picture FILE.
e2e_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info: \
    2>/dev/null || echo none
}

# FILE's pixels have the colours given as X Y COLOUR ...; the first that has
# not is named on stdout.
e2e_pixels_are() {
  local file=$1 got
  shift
  while [ $# -ge 3 ]; do
    got=$(e2e_pixel "$file" "$1" "$2")
    if [ "$got" != "$3" ]; then
      echo "($1, $2) is $got, expected $3"
      return 1
    fi
    shift 3
  done
}

# Grabs the window into FILE until its pixels have the colours given as
# X Y COLOUR ..., within the timeout; the last grab stays in FILE either way,
# for the checks that follow.
e2e_await_pixels() { e2e_until e2e_grab_shows "$@"; }
e2e_grab_shows() {
  local file=$1
  shift
  e2e_grab "$file"
  e2e_pixels_are "$file" "$@" >/dev/null || e2e_ended
}

# Pixels of REGION ("full", "inside": the inside of the pages, or a WxH+X+Y
# geometry) in which pictures A and B differ by more than FUZZ (8%).
e2e_differ() {
  local a=$1 b=$2 region=$3 fuzz=${4:-8%} crops n
  case $region in
    full) region=800x600+0+0 ;;
    inside) region=660x520+100+50 ;;
  esac
  crops=$(mktemp -d)
  convert "$a" -crop "$region" +repage "$crops/a.png" 2>/dev/null
  convert "$b" -crop "$region" +repage "$crops/b.png" 2>/dev/null
  n=$(compare -metric AE -fuzz "$fuzz" "$crops/a.png" "$crops/b.png" null: 2>&1 || true)
  rm -rf "$crops"
  n=${n%%.*}
  case $n in
    '' | *[!0-9]*) echo 999999999 ;;  # not comparable: as unlike as can be
    *) echo "$n" ;;
  esac
}

# ---- screenshots compared with each other ------------------------------------
# $E2E_SHOT_RULES holds one rule a line: SHOT PARTNER REGION TEST LIMIT WHAT.
# SHOT and PARTNER name screenshots; a * in SHOT matches any text, which
# PARTNER's * repeats. TEST -le: at most LIMIT pixels of REGION differ (see
# e2e_differ); -ge: at least LIMIT do. WHAT says what a failure means.

# The rules for screenshot NAME, their * filled in: "PARTNER REGION TEST LIMIT
# WHAT" lines.
e2e_rules_of() {
  local name=$1 shot partner region test limit what head tail
  while read -r shot partner region test limit what; do
    [ -n "$shot" ] || continue
    if [ "${shot#*\*}" != "$shot" ]; then
      head=${shot%%\**} tail=${shot#*\*}
      case $name in
        "$head"*"$tail") ;;
        *) continue ;;
      esac
      local star=${name#"$head"}
      star=${star%"$tail"}
      partner=${partner/\*/$star}
    elif [ "$shot" != "$name" ]; then
      continue
    fi
    echo "$partner $region $test $limit $what"
  done <<<"${E2E_SHOT_RULES:-}"
}

# Screenshot NAME of the window into folder DIR. When rules compare it with
# screenshots already taken, grabs until all of them hold; otherwise until
# two grabs in a row are the same picture. Either within 10 s: the game's
# state is settled before a shot, only its picture may lag a frame behind.
e2e_shot() {
  local dir=$1 name=$2 file="$1/$2.png" end
  local partner region test limit what rules previous="$1/.previous.png"
  e2e_clock
  end=$((e2e_now + 10000))
  rules=$(e2e_rules_of "$name")
  while :; do
    e2e_grab "$file"
    local held=1 any=0
    while read -r partner region test limit what; do
      [ -n "$partner" ] && [ -f "$dir/$partner.png" ] || continue
      any=1
      [ "$(e2e_differ "$file" "$dir/$partner.png" "$region")" "$test" "$limit" ] || held=0
    done <<<"$rules"
    if [ $any -eq 0 ]; then
      [ -f "$previous" ] && [ "$(e2e_differ "$file" "$previous" full)" = 0 ] && held=1 || held=0
      cp "$file" "$previous"
    fi
    [ $held -eq 1 ] && break
    e2e_clock
    [ "$e2e_now" -lt "$end" ] || break
    e2e_ms 20
  done
  rm -f "$previous"
}

# Checks every rule on the screenshots in DIR; says what failed on stdout.
e2e_check_shots() {
  local dir=$1 status=0 file name partner region test limit what differ
  for file in "$dir"/*.png; do
    [ -f "$file" ] || continue
    name=$(basename "$file" .png)
    while read -r partner region test limit what; do
      [ -n "$partner" ] || continue
      if [ ! -f "$dir/$partner.png" ]; then
        echo "FAIL: $name.png has no $partner.png to be compared with"
        status=1
        continue
      fi
      differ=$(e2e_differ "$file" "$dir/$partner.png" "$region")
      echo "$name against $partner: $differ pixels differ"
      if ! [ "$differ" "$test" "$limit" ]; then
        echo "FAIL: $what ($name against $partner: $differ pixels, $test $limit wanted)"
        status=1
      fi
    done <<<"$(e2e_rules_of "$name")"
  done
  return $status
}

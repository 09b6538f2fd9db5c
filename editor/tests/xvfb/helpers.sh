# What the Xvfb journeys share: sourced by each script after it has set $here (its folder); its
# begin_journey takes the script's arguments. The editor runs without a window manager: windows sit where
# Qt puts them, and a dialog gets the keyboard focus only when Qt gives it, a moment after it shows. So no
# journey presses a key for "whatever has the focus": keys_to waits until the window they are meant for
# shows and holds the focus (giving it the focus if nothing does), in_code and keys_to_main do the same
# for the main window, and menu waits until the menu shows. What a key does is then checked with a
# deadline (within).

editor=""
main_window=""

# Runs the journey script $1 again on a display of its own (testing/with-display.sh) with the rest of the
# arguments, unless it runs on one already; then takes those arguments, KIT_FOLDER EXAMPLES_FOLDER
# [SCREENSHOT.png], into $examples and $screenshot (a PNG path, or empty), and makes $work, a scratch folder
# removed at the end with the editor if it still runs. $kit is a copy of KIT_FOLDER in $work whose
# Config.cfg names the copy's own tools: the journeys never write into the kit a user runs, nor depend on
# what its Config.cfg holds. $mark marks the environment of the editors a journey starts, and so of every
# process of their builds.
begin_journey() {
    script=$1
    shift
    if [ -z "${TZ_UNDER_XVFB:-}" ]; then
        TZ_UNDER_XVFB=1 exec sh "$here/../../../testing/with-display.sh" sh "$script" "$@"
    fi
    examples=$2
    screenshot=${3:-}
    work=$(mktemp -d)
    trap 'if [ -n "$editor" ]; then kill "$editor" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
    kit=$work/kit-copy
    copy_kit "$1" "$kit"
    mark=$$-$(date +%s%N)
}

# Copies the kit $1 to the folder $2, with a Config.cfg that names the copy's own tools.
copy_kit() {
    cp -a "$1" "$2"
    printf '%s\n%s\n%s\n' "$2/jdk/bin/" "$2/wtk/" "$2/" >"$2/Config.cfg"
}

# Copies the example project $1 of $examples into the folder $2: its project file, sources and media only
# (the tests' one copy of an example, never what an earlier build left in it).
copy_example() {
    "${TZ_COPY_EXAMPLE:?the test sets TZ_COPY_EXAMPLE to the copy-example-project program}" "$examples/$1" "$2" ||
        fail "could not copy the example $1"
}

# The processes whose environment carries this journey's mark, zombies aside: "pid command" lines.
marked() {
    for environment in $(grep -l -z -x "TZ_TEST_BUILD=$mark" /proc/[0-9]*/environ 2>/dev/null); do
        process=${environment%/environ}
        state=$(sed 's/.*) //' "$process/stat" 2>/dev/null | cut -c1)
        [ -n "$state" ] && [ "$state" != Z ] && echo "${process#/proc/} $(tr '\0' ' ' <"$process/cmdline")"
    done
    return 0
}

# Whether no process of the journey's editors and builds is left.
none_marked() {
    [ -z "$(marked)" ]
}

# Whether a process of a build runs: a marked process that is not the editor.
building() {
    marked | grep -v "^$editor " | grep -q .
}

fail() {
    echo "FAILED: $*"
    if [ -n "$editor" ]; then
        echo "The editor's windows (id, own or menu, title, geometry):"
        for window in $(xdotool search --onlyvisible --pid "$editor" 2>/dev/null); do
            kind=$(echo "$window" | python3 "$here/screen.py" windows menu | grep -q . && echo menu || echo own)
            echo "  $window $kind \"$(xdotool getwindowname "$window" 2>/dev/null)\"" \
                "$(xdotool getwindowgeometry "$window" 2>/dev/null | tail -n +2 | tr -s ' \n' ' ')"
        done
        echo "  the keyboard focus: $(xdotool getwindowfocus -f 2>/dev/null)"
    fi
    if [ -s "${work:-}/editor.out" ]; then
        echo "The editor's output:"
        tail -n 40 "$work/editor.out"
    fi
    if [ -n "$screenshot" ]; then
        python3 "$here/screen.py" png "${screenshot%.png}-failed.png" || true
        echo "The screen at the failure: ${screenshot%.png}-failed.png"
    fi
    exit 1
}

# Runs the command until it succeeds, every tenth of a second, for at most $1 seconds.
within() {
    seconds=$1
    shift
    tries=$((seconds * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

alive() {
    kill -0 "$editor" 2>/dev/null
}

shown() {
    xdotool search --onlyvisible --name "^$1\$"
}

gone() {
    ! shown "$1" >/dev/null
}

# The newest of the editor's shown windows titled $1 (any title when $1 is empty), its main window and
# its menus aside: the dialog a journey talks to. Fails when there is none.
editor_window() {
    if [ -n "$1" ]; then
        set -- --name "^$1\$"
    fi
    xdotool search --onlyvisible --pid "$editor" "$@" 2>/dev/null | grep -v -x "$main_window" |
        python3 "$here/screen.py" windows own | sort -n | tail -n 1 | grep .
}

# Whether one of the editor's menus is shown.
menu_shown() {
    xdotool search --onlyvisible --pid "$editor" 2>/dev/null | python3 "$here/screen.py" windows menu | grep -q .
}

no_menu_shown() {
    ! menu_shown
}

# Whether the X window $1 holds the keyboard focus.
holds_focus() {
    [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}

# Gives the window $1 the keyboard focus unless it holds it already, and checks that it took it. (Qt
# focuses a window it shows itself, but only a moment after the map.)
focus_on() {
    holds_focus "$1" && return 0
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    within 5 holds_focus "$1"
}

# Presses the keys $2... in the editor's window titled $1 ("" for its newest dialog, whatever its
# title): waits up to 10 s for the window to show and to hold the keyboard focus first.
keys_to() {
    title=$1
    shift
    within 10 editor_window "$title" || fail "no window ${title:-of a dialog} showed"
    target=$(editor_window "$title")
    focus_on "$target" || fail "the window ${title:-of the dialog} did not take the keyboard focus"
    xdotool key "$@"
}

# Types the text $2 into the editor's window titled $1, as keys_to presses keys.
type_to() {
    keys_to "$1" ctrl+a
    xdotool type --delay 10 "$2"
}

# Presses the keys $@ in the main window once it holds the keyboard focus.
keys_to_main() {
    focus_on "$main_window" || fail "the main window did not take the keyboard focus"
    xdotool key "$@"
}

# Types the text $1 into the main window once it holds the keyboard focus.
type_in_main() {
    focus_on "$main_window" || fail "the main window did not take the keyboard focus"
    xdotool type --delay 10 "$1"
}

# A click into the code view, then the keys $@ in the main window. The pause before the click keeps two
# clicks in a row from making a double click, which would select a word.
in_code() {
    sleep 0.6
    xdotool mousemove 700 500 click 1
    [ $# -eq 0 ] || keys_to_main "$@"
}

# Starts the editor of kit $1 with $2 as its home, the folder its project tree shows; further arguments
# are set in its environment.
start_editor() {
    editor_kit=$1
    home=$2
    shift 2
    mkdir -p "$work/run"
    env HOME="$home" XDG_RUNTIME_DIR="$work/run" TZ_TEST_BUILD="$mark" "$@" "$editor_kit/Editor-Linux" \
        >"$work/editor.out" 2>&1 &
    editor=$!
    within 30 editor_main || fail "the editor's window did not show"
    main_window=$(editor_main)
}

# The editor's main window: its one shown window of its own when it has just started.
editor_main() {
    xdotool search --onlyvisible --pid "$editor" --name "^Tesvo Zorid Editor\$" 2>/dev/null |
        python3 "$here/screen.py" windows own | sort -n | head -n 1 | grep .
}

# Chooses the project file in the tree, the one entry in the project file's colour, and continues.
choose_project() {
    within 30 sh -c "python3 '$here/screen.py' find 220,245,220 400 | grep ." || fail "no project file in the tree"
    set -- $(python3 "$here/screen.py" find 220,245,220 400)
    xdotool mousemove "$1" "$2" click 1
    # The dialog's focus starts on Cancel; the next button is Continue.
    keys_to "Open Project" Tab space
    within 10 gone "Open Project" || fail "the Open Project dialog stayed"
}

# Opens the menu that stands $1 places right of File and presses the keys $2... in it, the last of which
# takes an entry or closes the menu; returns once no menu is shown. A menu takes the keys the main
# window gets while it is open, so they go there once the menu shows.
menu() {
    xdotool mousemove 20 8 click 1
    within 10 menu_shown || fail "a click on the menu bar opened no menu"
    steps=$1
    shift
    while [ "$steps" -gt 0 ]; do
        set -- Right "$@"
        steps=$((steps - 1))
    done
    keys_to_main "$@"
    within 10 no_menu_shown || fail "the menu stayed open after $*"
}

# File, Exit (its last entry), and Yes to "Are you sure you wish to quit?".
end_editor() {
    menu 0 Up Return
    keys_to "Tesvo Zorid Editor" y
    within 10 sh -c "! kill -0 $editor 2>/dev/null" || fail "File, Exit did not end the editor"
    wait "$editor" || fail "the editor ended with status $?"
    editor=""
}

# Watches for the editor's next compile from now on: called just before the key or the menu entry that
# starts one, since a short build can be over before a look after the key (wait_for_build). A compile
# is a child of the editor for as long as it runs; the editor has no other.
expect_build() {
    rm -f "$work/build-seen"
    (
        tries=3000
        until grep -q . /proc/"$editor"/task/*/children 2>/dev/null; do
            tries=$((tries - 1))
            [ "$tries" -gt 0 ] || exit 0
            sleep 0.02
        done
        : >"$work/build-seen"
    ) &
}

# Waits for the compile expect_build watched for to begin, up to a minute, and then to end (no process
# of it left, the editor has taken its end), up to two minutes, the editor alive. The command $@, if
# any, runs at every look.
wait_for_build() {
    tries=600
    until [ -e "$work/build-seen" ]; do
        alive || fail "the editor died before the build"
        "$@"
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "no compile started within a minute"
        sleep 0.1
    done
    tries=1200
    while building; do
        alive || fail "the editor died during the build"
        "$@"
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the build had not ended after two minutes: $(marked)"
        sleep 0.1
    done
    # The editor has taken the build's end (and relayed its last lines) once it has reaped the compiler.
    within 10 no_child_of_editor || fail "the editor did not take the end of its build"
}

# Whether no process is the editor's child, not even one ended and not yet reaped.
no_child_of_editor() {
    ! grep -q -s "^[^ ]* ([^)]*) [A-Z] $editor " /proc/[0-9]*/stat
}

# A click into the code view and F4, and the wait for that build's end.
compile_and_wait() {
    expect_build
    in_code F4
    wait_for_build "$@"
}

# Prints the text the output pane shows: a drag from its bottom right to left of its first line selects it
# (X's PRIMARY selection).
output_text() {
    xdotool mousemove 1250 1015 mousedown 1 mousemove 700 960 sleep 0.1 mousemove 150 903 sleep 0.1 mouseup 1
    sleep 0.2
    python3 "$here/screen.py" selection PRIMARY
}

# Prints the text of the code view's shown tab: a click into it and Ctrl+A select it all (X's PRIMARY
# selection, which the editor hands out after it has taken the keys).
code_text() {
    in_code ctrl+a
    python3 "$here/screen.py" selection PRIMARY
}

# Whether the code view's shown tab holds the text $1.
code_shows() {
    code_text | grep -q -F -- "$1"
}

# Whether the output pane shows the text $1.
output_shows() {
    output_text | grep -q -F -- "$1"
}

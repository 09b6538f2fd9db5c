#!/bin/sh
# The real Editor-Linux under Xvfb, driven with xdotool: what the editor writes of a user's files, byte
# for byte. Three journeys:
#  1. Paste with nothing on the clipboard (a fresh X server: no program owns CLIPBOARD or PRIMARY): Ctrl+V,
#     Shift+Insert, a middle click, Edit > Paste and the code view's paste button leave the editor up and
#     the text as it was. Then a copy and a paste; Save to a new place under a name the compile would
#     refuse (a blank in it; the name of the program's record type) says why in a plain box and writes
#     nothing; under another name it writes exactly that text.
#  2. A project whose source has CR LF line ends and a Latin-1 letter: a line typed and Ctrl+S change that
#     line only. Another program appends to the source: Ctrl+S asks; Cancel writes nothing, Write Over It
#     writes the tab's text in the file's form. Appended again: F4 asks too; Cancel compiles nothing, Reload
#     puts the other program's text into the tab and into the execution copy.
#  3. A lone source with lone CRs, a byte-order mark and no last line end, opened and saved with nothing
#     typed, is written again byte for byte; a file with a NUL byte is not loaded, and Save leaves it.
#  4. A kit without Config.cfg: the first-run wizard's close box does what its Exit does (its message,
#     then the editor ends with status 0); the main window never shows and no Config.cfg is written.
# Journey 1 also pulls the project panel out: its frame opens where the panel stood, below the menus.
# Usage: files_under_xvfb.sh KIT_FOLDER EXAMPLES_FOLDER [SCREENSHOT.png]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/helpers.sh"
begin_journey "$0" "$@"

# Whether the editor shows a dialog, and whether it shows none.
dialog_shown() {
    editor_window ""
}
dialog_gone() {
    ! editor_window ""
}
# Types the path $2 into the file dialog titled $1 once it holds the keyboard, and takes it.
choose_file() {
    type_to "$1" "$2"
    xdotool key Return
    within 10 gone "$1" || fail "the file dialog $1 stayed"
}

# Journey 1.
mkdir "$work/paste"
start_editor "$kit" "$work/paste"
# The project panel's title bar: maximise, then extract. No window manager places the frame.
xdotool mousemove 247 69 click 1
within 10 shown Project || fail "the project panel's extract button opened no frame"
place=$(xdotool getwindowgeometry "$(shown Project)" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
set -- $place
[ "$1" -lt 10 ] && [ "$2" -ge 25 ] || fail "the project panel's frame opened at $place, over the menu bar"
python3 "$here/screen.py" close "$(shown Project)"
within 10 gone Project || fail "the project panel's frame did not close"
in_code ctrl+v shift+Insert
xdotool click 2
# Edit > Paste: Undo, Redo, Cut, Copy, then Paste.
menu 1 Down Down Down Down Down Return
# The code view's title bar: maximise, extract, paste, cut, copy.
xdotool mousemove 1213 72 click 1
in_code ctrl+a
alive || fail "a paste with nothing on the clipboard ended the editor"
type_in_main "TYPE PT : ENDTYPE"
keys_to_main ctrl+a ctrl+c End Return ctrl+v ctrl+s
for refused in "Sky Two" PT; do
    choose_file Save "$work/paste/$refused"
    within 10 editor_window "Project Name" || fail "the name $refused, which the compile would refuse, was not refused in a box of its own"
    gone Error || fail "the refused name $refused was shown as an error of the editor"
    if [ "$refused" = PT ] && [ -n "$screenshot" ]; then
        python3 "$here/screen.py" png "${screenshot%.png}-type-name.png"
    fi
    keys_to "Project Name" Return
    within 10 gone "Project Name" || fail "the refusal of $refused stayed after OK"
    [ -z "$(ls "$work/paste")" ] || fail "the refused name $refused wrote files: $(ls "$work/paste")"
    in_code ctrl+s
done
choose_file Save "$work/paste/Pasted"
within 10 test -f "$work/paste/Main.bss" || fail "Save wrote no Main.bss"
printf 'TYPE PT : ENDTYPE\nTYPE PT : ENDTYPE' >"$work/expected"
cmp "$work/paste/Main.bss" "$work/expected" || fail "the pasted text was not saved as it was typed"
end_editor

# Journey 2.
project=$work/Game
mkdir "$project"
printf 'Main=Game\nName=Game\nPlatform=TB\n' >"$project/Game.tbp"
printf 'REM caf\351\r\nPRINT 1\r\n' >"$project/Game.bss"
printf 'REM caf\351\r\nPRINT 1\r\nREM typed' >"$work/typed"
start_editor "$kit" "$project"
choose_project
in_code ctrl+End
type_in_main "REM typed"
in_code ctrl+s
within 10 cmp "$project/Game.bss" "$work/typed" || fail "Ctrl+S did not keep the file's line ends and Latin-1"

printf 'REM theirs\r\n' >>"$project/Game.bss"
cp "$project/Game.bss" "$work/theirs"
in_code Return
type_in_main "REM mine"
in_code ctrl+s
within 10 dialog_shown || fail "Ctrl+S over another program's change asked nothing"
if [ -n "$screenshot" ]; then
    mkdir -p "$(dirname "$screenshot")"
    python3 "$here/screen.py" png "$screenshot"
fi
# Reload, Write Over It, Cancel: Escape cancels.
keys_to "" Escape
within 10 dialog_gone || fail "the question stayed"
cmp "$project/Game.bss" "$work/theirs" || fail "Cancel wrote the file"
in_code ctrl+s
within 10 dialog_shown || fail "a second Ctrl+S asked nothing"
keys_to "" Tab space
within 10 dialog_gone || fail "the question stayed"
printf 'REM caf\351\r\nPRINT 1\r\nREM typed\r\nREM mine' >"$work/mine"
within 10 cmp "$project/Game.bss" "$work/mine" || fail "Write Over It did not write the tab's text in its form"

printf '\r\nREM theirs again\r\n' >>"$project/Game.bss"
in_code F4
within 10 dialog_shown || fail "F4 over another program's change asked nothing"
keys_to "" Escape
within 10 dialog_gone || fail "the question stayed"
in_code F4
within 10 dialog_shown || fail "the second F4 asked nothing"
# The editor took the first F4 to its end before it took the second.
[ ! -e "$project/GameX.bss" ] || fail "a cancelled compile wrote the execution copy"
# The question starts on Reload.
keys_to "" space
printf 'REM caf\303\251\nPRINT 1\nREM typed\nREM mine\nREM theirs again\n\n' >"$work/copy"
within 10 cmp "$project/GameX.bss" "$work/copy" || fail "Reload did not put the other program's text into the compile"
cp "$project/Game.bss" "$work/reloaded"
in_code ctrl+s
alive || fail "the editor died"
# File, Exit comes after Ctrl+S: the editor has taken the save when it ends.
end_editor
cmp "$project/Game.bss" "$work/reloaded" || fail "Save after Reload changed the file"

# Journey 3.
lone=$work/lone
mkdir "$lone"
printf '\357\273\277REM one\rPRINT \303\251\rEND' >"$lone/Lone.bss"
cp "$lone/Lone.bss" "$work/lone.bss"
printf 'PRINT 1\n\000\001' >"$lone/Binary.bss"
cp "$lone/Binary.bss" "$work/binary.bss"
start_editor "$kit" "$lone"
in_code ctrl+o
choose_file Open "$lone/Lone.bss"
before=$(stat -c %i "$lone/Lone.bss")
in_code ctrl+s
within 10 test -f "$lone/Lone.tbp" || fail "Ctrl+S did not save the lone source's project"
within 10 sh -c "[ \"\$(stat -c %i '$lone/Lone.bss')\" != '$before' ]" || fail "Ctrl+S did not write the lone source"
cmp "$lone/Lone.bss" "$work/lone.bss" || fail "a source saved with nothing typed changed"

in_code ctrl+o
choose_file Open "$lone/Binary.bss"
within 10 dialog_shown || fail "a file with a NUL byte was loaded without a word"
keys_to "" Return
within 10 dialog_gone || fail "the message stayed"
in_code ctrl+s
# A tab that could not be loaded gives the project no place: Save asks where, and Escape writes nothing.
keys_to Save Escape
within 10 gone Save || fail "the file dialog stayed"
cmp "$lone/Binary.bss" "$work/binary.bss" || fail "a file that could not be loaded was written"
alive || fail "the editor died"
end_editor

# Journey 4.
unset_kit=$work/no-config
copy_kit "$kit" "$unset_kit"
rm "$unset_kit/Config.cfg"
mkdir -p "$work/first" "$work/run"
env HOME="$work/first" XDG_RUNTIME_DIR="$work/run" TZ_TEST_BUILD="$mark" "$unset_kit/Editor-Linux" \
    >"$work/editor.out" 2>&1 &
editor=$!
within 30 shown "Tesvo Zorid Configuration Utility" || fail "no first-run wizard without Config.cfg"
python3 "$here/screen.py" close "$(shown "Tesvo Zorid Configuration Utility")"
within 10 shown Message || fail "the wizard's close box did not take its Exit's road"
gone "Tesvo Zorid Editor" || fail "the editor came up behind the wizard"
keys_to Message Return
within 10 sh -c "! kill -0 $editor 2>/dev/null" || fail "the wizard's close box did not end the editor"
wait "$editor" || fail "the editor ended with status $?"
editor=""
[ ! -e "$unset_kit/Config.cfg" ] || fail "the wizard's close box wrote Config.cfg: $(cat "$unset_kit/Config.cfg")"
echo "Pastes, line ends, encodings and another program's changes: every byte as the user meant it."

# cmake --install into a scratch prefix gives a bin/temples that starts
# headless on the placeholder folder made by the installed tool.
#   install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/temples bin/temples-make-fixture bin/temples-encrypt-pictures; do
  [ -x "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# the tests' own tool stays in the build
[ ! -e "$prefix/bin/temples-save-stress" ] || { echo "a test tool is installed"; exit 1; }
# the desktop entry and its icon
entry="$prefix/share/applications/temples.desktop"
[ -s "$entry" ] || { echo "no desktop entry"; exit 1; }
[ -s "$prefix/share/icons/hicolor/scalable/apps/temples.svg" ] || { echo "no icon"; exit 1; }
grep -qx 'Icon=temples' "$entry" || { echo "the entry names no icon"; exit 1; }
grep -qx 'Type=Application' "$entry" || { echo "the entry is no application"; exit 1; }
# its command, unescaped as a desktop reads it (the string's backslashes,
# then the quoting of Exec, which is the shell's double quoting here), runs
# the installed game on the folder under the user's data folder
exec_line=$(sed -n 's/^Exec=//p' "$entry")
exec_line=${exec_line//\\\\/\\}
eval "set -- $exec_line"
[ "$1" = sh ] && [ "$2" = -c ] || { echo "unexpected command: $exec_line"; exit 1; }
if out=$(XDG_DATA_HOME="$prefix/xdg" "$@" 2>&1); then
  echo "the entry started a game without its folder"; exit 1
fi
case $out in
  *"$prefix/xdg/temples is not a folder"*) ;;
  *) echo "the entry runs something else: $out"; exit 1 ;;
esac
# the font libraries keep what they allocate to the end: no leak check for
# the fixture tool
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$prefix/bin/temples-make-fixture" "$prefix/game" >/dev/null
"$prefix/bin/temples" --root "$prefix/game" --headless --frames 30 --no-pace --shot 30:"$prefix/title.png"
[ -s "$prefix/title.png" ] || { echo "no picture of frame 30"; exit 1; }
# an empty folder names the installed tool that makes the placeholder folder
mkdir "$prefix/empty"
if out=$("$prefix/bin/temples" --root "$prefix/empty" --headless --frames 1 --no-pace 2>&1); then
  echo "an empty folder started"; exit 1
fi
case $out in
  *"$prefix/bin/temples-make-fixture DIR"*) ;;
  *) echo "unexpected: $out"; exit 1 ;;
esac

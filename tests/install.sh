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
"$prefix/bin/temples-make-fixture" "$prefix/game" >/dev/null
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

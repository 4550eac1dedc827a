#!/usr/bin/env bash
# Makes the Debian package of a build tree, checks it with lintian, unpacks it into a
# throw-away root and runs both programs from there, the web library included.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d /tmp/pannorix-package.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(echo "$scratch"/out/pannorix_*.deb)
[ -f "$deb" ] || fail "no package made"
echo "Package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' ||
  fail "the dependencies do not come from the shared libraries: $(dpkg-deb --field "$deb" Depends)"
# lintian leaves a cache file in its temporary folder: give it ours.
TMPDIR=$scratch lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/pannorix usr/bin/pannorix-gen usr/lib/pannorix/libpannorix_web.so; do
  file -L "$root/$file" | grep -q ', stripped' || fail "$file is not stripped"
done
for file in usr/share/icons/hicolor/48x48/apps/pannorix.png \
  usr/share/icons/hicolor/scalable/apps/pannorix.svg \
  usr/share/man/man1/pannorix.1.gz usr/share/man/man1/pannorix-gen.1.gz \
  usr/share/doc/pannorix/copyright; do
  [ -f "$root/$file" ] || fail "$file is missing"
done
desktop-file-validate "$root/usr/share/applications/pannorix.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "AppStream metadata"

colour=$("$root/usr/bin/pannorix-gen" colour 255 0 0) || fail "pannorix-gen colour"
grep -qi 'ff0000' <<<"$colour" || fail "pannorix-gen colour wrote: $colour"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/pannorix" --version) ||
  fail "pannorix --version"
[ "$version" = "pannorix (Pannorix) 1.6" ] || fail "pannorix --version wrote: $version"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/pannorix" --help | grep -q '^Usage: pannorix' ||
  fail "pannorix --help"

# The preview renders a page only when the installed program finds the installed web
# library: the build tree's copy is not beside it.
PANNORIX_BIN="$root/usr/bin/pannorix" PANNORIX_GEN="$root/usr/bin/pannorix-gen" \
  E2E_ARTIFACTS="$scratch/artifacts" \
  "$source/tests/e2e/run_e2e.sh" "$source/tests/e2e/preview_countdown_test.py" ||
  fail "the installed program's HTML preview"
echo "The package installs and runs."

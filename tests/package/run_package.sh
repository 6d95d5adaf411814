#!/bin/sh
# Builds the Debian package from this build, unpacks it into a folder of its own (as dpkg would
# install it, with the fonts it depends on linked in from the system), and checks what a packager
# and a family would: the installed runner plays from the installed content alone, --content still
# overrides it, the installed window draws the menu, removing the package cannot touch a user's
# files, and desktop-file-validate, appstreamcli and lintian find no error.
# Exit 77 (a skip) when a packaging tool is missing.
#   run_package.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian Xvfb xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps --optional dpkg-dev lintian desktop-file-utils appstream xvfb xauth)"
    exit 77
  fi
done
work=$build/package-test
rm -rf "$work"
mkdir -p "$work/home" "$work/shots"
fail() { echo "FAIL: $*"; exit 1; }

# gzip rather than xz: the same package, built in a fraction of the time.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/out/hangul-play_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no hangul-play_*.deb in $work/out"
echo "built $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb could not unpack the package"
# What apt would bring with the package's dependencies.
for dir in nanum dejavu quicksand; do
  [ -d "/usr/share/fonts/truetype/$dir" ] || fail "the system lacks /usr/share/fonts/truetype/$dir (scripts/install-deps installs it)"
  mkdir -p "$root/usr/share/fonts/truetype"
  ln -s "/usr/share/fonts/truetype/$dir" "$root/usr/share/fonts/truetype/$dir"
done
for f in usr/games/hangul usr/games/hangul-sim usr/share/hangul-play/content/build.json \
         usr/share/man/man6/hangul.6.gz usr/share/man/man6/hangul-sim.6.gz usr/share/doc/hangul-play/copyright; do
  [ -e "$root/$f" ] || fail "the package has no /$f"
done
ls "$root"/usr/share/applications/*.desktop >/dev/null 2>&1 || fail "the package has no desktop entry"
ls "$root"/usr/share/icons/hicolor/*/apps/hangul-play.png >/dev/null 2>&1 || fail "the package has no icons"

# Removing the package runs nothing of ours: the saved progress in the user's folders stays.
dpkg-deb -e "$deb" "$work/control" || fail "dpkg-deb could not read the control files"
for script in preinst postinst prerm postrm; do
  [ -e "$work/control/$script" ] && fail "the package carries a $script script"
done

# Run from / with a bare environment, so nothing of the source tree is on any path.
script=$source/tests/package/installed.script
cp "$script" "$work/installed.script"
run_sim() {
  (cd / && env -i PATH=/usr/bin:/bin HOME="$work/home" ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
     "$root/usr/games/hangul-sim" "$@" "$work/installed.script")
}
run_sim >"$work/sim.log" 2>&1 || { tail -n 20 "$work/sim.log"; fail "the installed hangul-sim did not play the script"; }
echo "the installed hangul-sim plays from the installed content"
# Take the menu out of the installed content: the installed runner must notice (it read that copy),
# and --content must still lead it to another one.
rm "$root/usr/share/hangul-play/content/scenes/Main.json"
run_sim >"$work/sim-missing.log" 2>&1 && fail "hangul-sim played a scene the installed content no longer has"
grep -q "$root/usr/share/hangul-play/content" "$work/sim-missing.log" ||
  { tail -n 5 "$work/sim-missing.log"; fail "the missing scene is not named in the installed folder"; }
run_sim --content "$source/content" >"$work/sim-override.log" 2>&1 ||
  { tail -n 20 "$work/sim-override.log"; fail "--content did not override the installed content"; }
echo "--content overrides the installed content"
dpkg-deb -x "$deb" "$work/fresh" && cp "$work/fresh/usr/share/hangul-play/content/scenes/Main.json" "$root/usr/share/hangul-play/content/scenes/"

# The installed window on a virtual screen of the test's own (tests/window/with_screen.sh), run with
# a bare environment but for that screen.
sh "$source/tests/window/with_screen.sh" 1280x720x24 sh -c 'cd / && exec env -i PATH=/usr/bin:/bin HOME="$1" \
    DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 \
    UBSAN_OPTIONS="$2" "$3" --prefs memory --script "$4" --screenshot-dir "$5"' \
  window "$work/home" "${UBSAN_OPTIONS:-}" "$root/usr/games/hangul" "$work/installed.script" "$work/shots" >"$work/window.log" 2>&1
status=$?
[ $status -eq 0 ] || { tail -n 20 "$work/window.log"; fail "the installed window exited with $status"; }
shot=$work/shots/installed-menu.png
[ -s "$shot" ] && [ "$(wc -c <"$shot")" -gt 20000 ] || fail "the installed window's screenshot is missing or blank"
echo "the installed window draws the menu ($shot)"

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
lintian --fail-on error "$deb" || fail "lintian found errors"
echo "desktop entry, metainfo and package pass their validators"
# The unpacked copies hold the whole debug build; only the logs and the screenshot are worth keeping.
rm -rf "$root" "$work/fresh" "$work/out"

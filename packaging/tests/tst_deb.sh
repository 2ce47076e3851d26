#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: cpack builds it, lintian finds no error or warning in it, apt installs it
# into /usr with its dependencies named, the installed program starts on a private desktop
# through the autostart entry (in its home folder), docks in the tray and quits from the tray
# menu with 0; then apt removes it. Needs root (or sudo without a password); skipped (77)
# otherwise. Whatever happens, the package is removed again on exit; a dorvell package found
# installed at the start (say, left by an earlier run that was killed) is removed first.
# The version it expects is the packages', DORVELL_PACKAGE_VERSION (packaging/Changelog.cmake).
#   tst_deb.sh <build folder> <source folder>
set -u
build=$1 source=$2
source "$(dirname "$0")/common.sh"
version=$DORVELL_PACKAGE_VERSION

sudo=()
if (( $(id -u) != 0 )); then
    sudo -n true 2>/dev/null || { echo "skipped: installing the package needs root"; exit 77; }
    sudo=(sudo -n)
fi
export DEBIAN_FRONTEND=noninteractive
apt=("${sudo[@]}" apt-get -y -q -o DPkg::Lock::Timeout=240)

# One run at a time on this machine, from any build folder: the package goes into /usr.
exec 9>/run/lock/dorvell-packaging-deb.lock || fail "lock file"
if ! flock -n 9; then
    echo "waiting for another run of this test to finish"
    flock -w 240 9 || fail "another run of this test held the lock for 4 minutes"
fi

installed() { [[ $(dpkg-query -W -f='${Status}' dorvell 2>/dev/null) == "install ok installed" ]]; }
present() { dpkg-query -W -f='${Status}' dorvell >/dev/null 2>&1 &&
            [[ $(dpkg-query -W -f='${Status}' dorvell) != *not-installed ]]; }
remove_package() {
    present || return 0
    "${apt[@]}" purge dorvell >"$TEST_TMP/purge.log" 2>&1 ||
        { cat "$TEST_TMP/purge.log" >&2; return 1; }
}
cleanup() {
    remove_package || echo "could not remove the dorvell package" >&2
    cleanup_tmp
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if present; then
    echo "note: removing a dorvell package left installed: $(dpkg-query -W -f='${Version}' dorvell)"
    remove_package || fail "cannot remove the dorvell package that is installed"
fi

# ---------------------------------------------------------------- build

chmod 755 "$TEST_TMP"   # apt reads the package as its own user
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$TEST_TMP/deb" >"$TEST_TMP/cpack.log" 2>&1 ||
    { cat "$TEST_TMP/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$TEST_TMP"/deb/dorvell_*.deb)
(( ${#debs[@]} == 1 )) && [[ -f ${debs[0]} ]] || fail "cpack made no single dorvell_*.deb: $(ls "$TEST_TMP/deb")"
deb=${debs[0]}
pass "cpack made $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == dorvell ]] || fail_later "Package: $(field Package)"
[[ $(field Version) == "$version"-* ]] || fail_later "Version $(field Version), the build says $version"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail_later "Maintainer: '$(field Maintainer)'"
[[ $(field Description | wc -l) -ge 3 ]] || fail_later "Description: '$(field Description)'"
# Depends: what the program links, found by dpkg-shlibdeps, and what it loads at run time.
depends=$(field Depends)
printf '%s' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' >"$TEST_TMP/depends"
for package in libqt5widgets5 libqt5gui5 libqt5core5a libphonon4qt5-4 libstdc++6 libc6 \
               phonon4qt5-backend-gstreamer gstreamer1.0-plugins-base \
               gstreamer1.0-plugins-good gstreamer1.0-libav; do
    grep -qxF "$package" "$TEST_TMP/depends" || fail_later "Depends lacks $package: $depends"
done
# Everything goes under /usr, nothing of the build folder's layout.
dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$TEST_TMP/contents"
for file in bin/dorvell bin/dorvell-autostart share/applications/dorvell.desktop \
            share/metainfo/io.github.dorvell.Dorvell.metainfo.xml \
            share/dbus-1/interfaces/io.github.dorvell.Alarms1.xml \
            share/icons/hicolor/32x32/apps/dorvell.png share/icons/hicolor/256x256/apps/dorvell.png \
            share/icons/hicolor/scalable/apps/dorvell.svg share/man/man1/dorvell.1.gz \
            share/man/man1/dorvell-autostart.1.gz share/doc/dorvell/copyright \
            share/doc/dorvell/changelog.gz share/doc/dorvell/changelog.Debian.gz; do
    grep -qx "\./usr/$file" "$TEST_TMP/contents" || fail_later "the package lacks /usr/$file"
done
grep -v '^\./$' "$TEST_TMP/contents" | grep -v '^\./usr/' >&2 && fail_later "the package installs outside /usr"
# The package's changelog names this very version first.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/dorvell/changelog.Debian.gz | zcat | head -n 1)
[[ $changelog == "dorvell ($(field Version)) "* ]] ||
    fail_later "changelog.Debian begins '$changelog', the package is $(field Version)"
(( $(failures) )) && fail "the package is wrong"
pass "Package, Version, Maintainer, Description, Depends and contents"

# Debian's own checks of a package: no error and no warning (informational notes are fine).
# Run as root it needs leave to be.
as_root=()
(( $(id -u) == 0 )) && as_root=(--allow-root)
lintian "${as_root[@]}" --fail-on error,warning --tag-display-limit 0 "$deb" \
    >"$TEST_TMP/lintian.log" 2>&1 ||
    { cat "$TEST_TMP/lintian.log" >&2; fail "lintian finds errors or warnings in $(basename "$deb")"; }
grep -E '^[EW]: ' "$TEST_TMP/lintian.log" >&2 && fail "lintian: errors or warnings"
pass "lintian: no error or warning${as_root:+ (as root)}"

# ---------------------------------------------------------------- install

"${apt[@]}" install "$deb" >"$TEST_TMP/install.log" 2>&1 ||
    { cat "$TEST_TMP/install.log" >&2; fail "apt-get install $deb"; }
installed || fail "dpkg -s dorvell: $(dpkg -s dorvell 2>&1 | grep -E '^(Status|Version)')"
[[ $(dpkg-query -W -f='${Version}' dorvell) == "$(field Version)" ]] ||
    fail "installed version $(dpkg-query -W -f='${Version}' dorvell), built $(field Version)"
[[ -x /usr/bin/dorvell && -x /usr/bin/dorvell-autostart ]] || fail "/usr/bin/dorvell is not installed"
pass "apt-get installed dorvell $(dpkg-query -W -f='${Version}' dorvell)"

# ---------------------------------------------------------------- run

# On the private desktop, in a subshell: the session's own traps stop it there, and this
# shell's trap still removes the package afterwards.
run_installed() {
    source "$source/tools/session/session.sh"
    session_start || fail "desktop session"
    local home=$SESSION_DIR/home/user app icon status
    mkdir -p "$home"

    HOME=$home /usr/bin/dorvell-autostart enable >/dev/null || fail "dorvell-autostart enable"
    entry_argv "$XDG_CONFIG_HOME/autostart/dorvell.desktop" || fail "cannot read the autostart entry"
    cd / || fail "cd /"
    session_spawn dorvell env HOME="$home" "${ARGV[@]}"
    app=$SPAWNED_PID
    started_installed() { [[ $(readlink "/proc/$app/exe") == /usr/bin/dorvell ]]; }
    wait_for 30 started_installed ||
        fail "the autostart entry did not start /usr/bin/dorvell: $(readlink "/proc/$app/exe")"
    [[ $(readlink "/proc/$app/cwd") == "$home" ]] ||
        fail "it runs in $(readlink "/proc/$app/cwd"), not $home"

    icon=$(wait_tray_icon 30 dorvell) || fail "the installed program's tray icon is not embedded"
    pass "the installed program runs in the home folder and docks in the tray"

    tray_icon_click "$icon" 3
    wait_popup 20 dorvell >/dev/null || fail "no tray menu on a right-click"
    xdotool key --clearmodifiers q
    expect_clean_exit 30 "$app" "after Quit"
    pass "Quit from the tray menu ends it with 0"
    session_stop
}
( run_installed ) || exit 1

# ---------------------------------------------------------------- remove

"${apt[@]}" remove dorvell >"$TEST_TMP/remove.log" 2>&1 ||
    { cat "$TEST_TMP/remove.log" >&2; fail "apt-get remove dorvell"; }
installed && fail_later "dorvell is still installed after apt-get remove"
[[ -e /usr/bin/dorvell || -e /usr/bin/dorvell-autostart || -e /usr/share/applications/dorvell.desktop ]] &&
    fail_later "apt-get remove left files in /usr"
(( $(failures) )) || pass "apt-get remove takes it away"

finish

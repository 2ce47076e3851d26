#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a temporary prefix: the program, dorvell-autostart, the menu entry, the
# icons at their real sizes, the translations and the AppStream metadata are there, and each
# passes its validator.
#   tst_install.sh <build folder> <source folder> <built dorvell program>
set -u
build=$1 source=$2 built=$3
source "$(dirname "$0")/common.sh"

appstream_id=io.github.dorvell.Dorvell
prefix=$TEST_TMP/prefix
install_to "$build" "$prefix" "$TEST_TMP/install.log" ||
    { cat "$TEST_TMP/install.log" >&2; fail "cmake --install into $prefix"; }
pass "cmake --install into a temporary prefix"

# ---------------------------------------------------------------- programs

[[ -f $prefix/bin/dorvell && -x $prefix/bin/dorvell ]] || fail_later "bin/dorvell is not an executable"
cmp -s "$built" "$prefix/bin/dorvell" || fail_later "bin/dorvell is not the program that was built"
[[ -x $prefix/bin/dorvell-autostart ]] || fail_later "bin/dorvell-autostart is not an executable"
cmp -s "$PACKAGING_DIR/dorvell-autostart" "$prefix/bin/dorvell-autostart" ||
    fail_later "bin/dorvell-autostart differs from packaging/dorvell-autostart"
(( $(failures) )) || pass "bin/dorvell and bin/dorvell-autostart"

# ---------------------------------------------------------------- translations

for ts in "$source"/translations/dorvell_*.ts; do
    qm=$(basename "${ts%.ts}").qm
    [[ -s $prefix/share/dorvell/translations/$qm ]] || fail_later "no share/dorvell/translations/$qm"
    cmp -s "$build/src/dorvell/$qm" "$prefix/share/dorvell/translations/$qm" ||
        fail_later "share/dorvell/translations/$qm is not the one built"
done
(( $(failures) )) || pass "the translations in share/dorvell/translations"

# ---------------------------------------------------------------- menu entry

desktop=$prefix/share/applications/dorvell.desktop
if [[ ! -f $desktop ]]; then
    fail_later "no share/applications/dorvell.desktop"
else
    desktop-file-validate "$desktop" || fail_later "desktop-file-validate rejects dorvell.desktop"
    for pair in Name=Dorvell Icon=dorvell Terminal=false Type=Application \
                Categories='Utility;Clock;' TryExec=dorvell; do
        [[ $(entry_value "$desktop" "${pair%%=*}") == "${pair#*=}" ]] ||
            fail_later "dorvell.desktop: want $pair, have ${pair%%=*}=$(entry_value "$desktop" "${pair%%=*}")"
    done
    [[ -n $(entry_value "$desktop" Comment) ]] || fail_later "dorvell.desktop has no Comment"
    # The menu's texts in the user's language, from po/: read back in German and Arabic, and
    # present in every language there.
    while IFS='|' read -r key language want; do
        value=$(entry_value "$desktop" "$key\\[$language\\]")
        [[ $value == "$want" ]] || fail_later "dorvell.desktop: want $key[$language]=$want, have '$value'"
    done <<'TEXTS'
GenericName|de|Wecker
Comment|ar|منبّهات وتذكيرات وعدّ تنازلي من علبة النظام
Keywords|de|Wecker;Alarm;Uhr;Erinnerung;Timer;Countdown;Schlummern;
TEXTS
    for language in $(awk '!/^#/ && NF { print $1 }' "$source/po/LINGUAS"); do
        for key in Name GenericName Comment Keywords; do
            [[ -n $(entry_value "$desktop" "$key\\[$language\\]") ]] ||
                fail_later "dorvell.desktop has no $key[$language]"
        done
    done

    # Started from the menu, it runs the dorvell found on PATH in the home folder. A stand-in
    # program records where and as what it was started.
    mkdir -p "$TEST_TMP/menu/bin" "$TEST_TMP/menu/home"
    cat >"$TEST_TMP/menu/bin/dorvell" <<EOF
#!/bin/sh
{ pwd; echo "\$0"; echo "\$*"; } >"$TEST_TMP/menu/ran"
EOF
    chmod +x "$TEST_TMP/menu/bin/dorvell"
    if ! entry_argv "$desktop"; then
        fail_later "cannot parse the Exec line of dorvell.desktop"
    elif ! (cd / && HOME=$TEST_TMP/menu/home PATH=$TEST_TMP/menu/bin:/usr/bin:/bin "${ARGV[@]}"); then
        fail_later "running the menu entry's command failed: ${ARGV[*]}"
    elif [[ $(sed -n 1p "$TEST_TMP/menu/ran" 2>/dev/null) != "$TEST_TMP/menu/home" ]]; then
        fail_later "the menu entry does not start dorvell in the home folder: ran in '$(sed -n 1p "$TEST_TMP/menu/ran" 2>/dev/null)'"
    elif [[ $(sed -n 3p "$TEST_TMP/menu/ran") != --show ]]; then
        fail_later "the menu entry does not open the list at once: arguments '$(sed -n 3p "$TEST_TMP/menu/ran")'"
    fi
    (( $(failures) )) || pass "dorvell.desktop is valid, translated, and starts dorvell --show in the home folder"
fi

# ---------------------------------------------------------------- D-Bus interface

interface=share/dbus-1/interfaces/io.github.dorvell.Alarms1.xml
if ! cmp -s "$source/src/dorvell/scripting/io.github.dorvell.Alarms1.xml" "$prefix/$interface"; then
    fail_later "$interface is missing or not the one in the source tree"
elif ! "$PYTHON" "$source/tests/support/dbus_interface.py" compatible \
        "$source/tests/interfaces/io.github.dorvell.Alarms1.xml" "$prefix/$interface" >&2; then
    fail_later "$interface drops or changes members of the released interface"
else
    pass "$interface, compatible with the released interface"
fi

# ---------------------------------------------------------------- icons

# png_size <file>: "<width>x<height>" of a PNG image.
png_size() { "$IDENTIFY" -format '%wx%h' "PNG:$1" 2>/dev/null; }

icons=$prefix/share/icons/hicolor
before=$(failures)
for size in 32 48 64 128 256; do
    icon=$icons/${size}x${size}/apps/dorvell.png
    if [[ ! -f $icon ]]; then
        fail_later "no ${size}x${size}/apps/dorvell.png"
    elif [[ $(png_size "$icon") != "${size}x${size}" ]]; then
        fail_later "${size}x${size}/apps/dorvell.png is $(png_size "$icon")"
    fi
done
cmp -s "$source/src/dorvell/resources/icon_clock.png" "$icons/32x32/apps/dorvell.png" ||
    fail_later "the 32x32 icon is not resources/icon_clock.png"
svg=$icons/scalable/apps/dorvell.svg
if ! cmp -s "$source/src/dorvell/resources/icon_clock.svg" "$svg"; then
    fail_later "scalable/apps/dorvell.svg is not resources/icon_clock.svg"
elif [[ $(rsvg-convert --width 16 --height 16 "$svg" | "$IDENTIFY" -format '%wx%h' PNG:- 2>&1) != 16x16 ]]; then
    fail_later "scalable/apps/dorvell.svg does not render"
fi
(( $(failures) == before )) && pass "hicolor icons at 32, 48, 64, 128, 256 and scalable"

# ---------------------------------------------------------------- AppStream

metainfo=$prefix/share/metainfo/$appstream_id.metainfo.xml
before=$(failures)
if [[ ! -f $metainfo ]]; then
    fail_later "no share/metainfo/$appstream_id.metainfo.xml"
else
    appstreamcli validate --no-net "$metainfo" >"$TEST_TMP/validate.log" 2>&1 ||
        { cat "$TEST_TMP/validate.log" >&2; fail_later "appstreamcli validate rejects the metainfo"; }
    # The metainfo's facts, read by an XML parser.
    "$PYTHON" - "$metainfo" "$appstream_id" "$DORVELL_PACKAGE_VERSION" "$source/CHANGELOG.md" \
        "$source/po/LINGUAS" >"$TEST_TMP/facts.log" 2>&1 <<'EOF' ||
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
want = {
    "id": sys.argv[2],
    "metadata_license": "CC0-1.0",
    "project_license": "GPL-3.0-or-later",
    "name": "Dorvell",
    "launchable": "dorvell.desktop",
}
bad = [f"{tag}: want {value!r}, have {root.findtext(tag)!r}"
       for tag, value in want.items() if (root.findtext(tag) or "").strip() != value]
if root.get("type") != "desktop-application":
    bad.append(f"component type {root.get('type')!r}")
if root.find("launchable").get("type") != "desktop-id":
    bad.append("launchable is not a desktop-id")
if len(root.findall("description/p")) < 1:
    bad.append("no description")
images = [i.text.strip() for i in root.findall("screenshots/screenshot/image")]
names = [u.rsplit("/", 1)[-1] for u in images]
if names != ["list.png", "editor.png", "ring.png"] or not all(u.startswith("https://") for u in images):
    bad.append(f"screenshots {images}")
# The releases are CHANGELOG.md's versions, newest first, each with its items; an "Unreleased"
# heading is the build's own version (the packages'), a development release.
headings = [(v or sys.argv[3], d or "unreleased") for v, d in re.findall(
    r"^## (?:Unreleased|(\S+) \((\S+)\))$", open(sys.argv[4], encoding="utf-8").read(), re.M)]
releases = root.findall("releases/release")
if [r.get("version") for r in releases] != [v for v, _ in headings]:
    bad.append(f"releases {[r.get('version') for r in releases]}, CHANGELOG.md has {headings}")
elif releases[0].get("version") != sys.argv[3]:
    bad.append(f"the newest release is {releases[0].get('version')}, the packages {sys.argv[3]}")
for release, (version, date) in zip(releases, headings):
    if date != "unreleased" and release.get("date") != date:
        bad.append(f"release {version} dated {release.get('date')}, CHANGELOG.md says {date}")
    if (release.get("type") == "development") != (date == "unreleased"):
        bad.append(f"release {version}: type {release.get('type')}, CHANGELOG.md says {date}")
    if not release.findall("description/ul/li"):
        bad.append(f"release {version} has no items")
# Translated from po/: the summary, the description and the released versions' notes in every
# language, read back in German and Arabic; the development entry's notes stay English.
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
def texts(path, language=None):
    return [" ".join((e.text or "").split()) for e in root.findall(path) if e.get(LANG) == language]
languages = [l.split()[0] for l in open(sys.argv[5], encoding="utf-8") if l.strip() and l[0] != "#"]
for language in languages:
    for path in ("summary", "description/p"):
        if len(texts(path, language)) != len(texts(path)):
            bad.append(f"{path}: {len(texts(path, language))} in {language}, {len(texts(path))} in English")
    for release in releases:
        translated = [li for li in release.findall("description/ul/li") if li.get(LANG) == language]
        english = [li for li in release.findall("description/ul/li") if li.get(LANG) is None]
        if len(translated) != (0 if release.get("type") == "development" else len(english)):
            bad.append(f"release {release.get('version')}: {len(translated)} items in {language}")
if texts("summary", "de") != ["Wecker im Infobereich der Kontrollleiste"]:
    bad.append(f"German summary {texts('summary', 'de')}")
if texts("description/p", "ar")[:1] != ["\u200fDorvell منبّه لسطح المكتب يقيم في علبة النظام. تحتفظ فيه "
        "بقائمة من المنبّهات المسمّاة: مرة واحدة في تاريخ ووقت أو بعد عدّ تنازلي، كل دقيقة أو ساعة "
        "أو يوم، في أيام أسبوع تختارها، كل شهر أو كل سنة."]:
    bad.append(f"Arabic description {texts('description/p', 'ar')[:1]}")
released = [r for r in releases if r.get("type") != "development"][0]
if texts(f"releases/release[@version='{released.get('version')}']/description/ul/li", "de")[-1:] != [
        "Ein Menüeintrag, das Symbol, AppStream-Metadaten, ein Debian-Paket und dorvell-autostart, "
        "um Dorvell bei der Anmeldung zu starten."]:
    bad.append(f"German notes of {released.get('version')}")
print("\n".join(bad))
sys.exit(1 if bad else 0)
EOF
        { cat "$TEST_TMP/facts.log" >&2; fail_later "the metainfo does not say what it should"; }
fi
# The whole tree as a software centre sees it: metainfo, menu entry and icons together.
mkdir -p "$TEST_TMP/root"
DESTDIR=$TEST_TMP/root install_to "$build" /usr "$TEST_TMP/install-root.log" ||
    { cat "$TEST_TMP/install-root.log" >&2; fail_later "cmake --install with DESTDIR"; }
appstreamcli validate-tree --no-net "$TEST_TMP/root" >"$TEST_TMP/tree.log" 2>&1 ||
    { cat "$TEST_TMP/tree.log" >&2; fail_later "appstreamcli validate-tree rejects the installed tree"; }
(( $(failures) == before )) &&
    pass "AppStream metadata is valid, names the menu entry, the screenshots and the releases, and is translated"

# ---------------------------------------------------------------- documents

doc=$prefix/share/doc/dorvell
before=$(failures)
cmp -s "$PACKAGING_DIR/copyright" "$doc/copyright" || fail_later "no share/doc/dorvell/copyright"
[[ $(zcat "$doc/changelog.gz" 2>/dev/null) == "$(cat "$source/CHANGELOG.md")" ]] ||
    fail_later "share/doc/dorvell/changelog.gz is not CHANGELOG.md"
[[ -e $doc/changelog.Debian.gz ]] && fail_later "cmake --install puts the Debian package's changelog in"
(( $(failures) == before )) && pass "share/doc/dorvell: the copyright file and the changelog"

# ---------------------------------------------------------------- autostart entry

export HOME=$TEST_TMP/home XDG_CONFIG_HOME=$TEST_TMP/config
mkdir -p "$HOME"
"$prefix/bin/dorvell-autostart" enable >/dev/null || fail_later "dorvell-autostart enable"
entry=$XDG_CONFIG_HOME/autostart/dorvell.desktop
if [[ -f $entry ]] && desktop-file-validate "$entry"; then
    pass "the autostart entry passes desktop-file-validate"
else
    fail_later "no valid autostart entry at $entry"
fi

finish

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages that building, running and testing need, when missing.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config qtbase5-dev qttools5-dev-tools libphonon4qt5-dev libboost-dev
  # translations: lupdate and lrelease with their CMake module, and Qt's own translations
  qttools5-dev qttranslations5-l10n
  # the menu entry's and the AppStream metadata's translations: xgettext, msgfmt, msgmerge (the
  # metainfo's rules for them, releases included, come with appstream below)
  gettext
  # fonts for every language: the layout checks measure in Noto Sans, and Japanese, Korean,
  # Chinese and Hindi need their scripts' glyphs in the screenshots
  fonts-noto-core fonts-noto-cjk
  # run: sound through Phonon's GStreamer back end
  phonon4qt5-backend-gstreamer gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-libav tzdata
  # test: a virtual desktop with a tray, an audio server to record, a clock to move
  xvfb xauth x11-utils openbox trayer xdotool pulseaudio pulseaudio-utils faketime
  sox libsox-fmt-all lame wavpack procps psmisc python3 dbus imagemagick strace
  # test: the other desktops (a D-Bus tray host, Wayland, PipeWire) and driving them
  xfce4-panel sway wtype qtwayland5 pipewire wireplumber pipewire-pulse python3-dbus
  # waking from sleep: KDE's real power daemon, stand-ins for systemd and logind, gdbus
  powerdevil python3-dbusmock
  # the audio server's state (is the output muted?) through its own client library
  libpulse-dev
  # test: GNOME Shell (with the AppIndicator extension) and KDE Plasma on Wayland, with
  # Xwayland for X11 programs; plasmashell's panels come with plasma-desktop, its tray's
  # watcher with kded5
  gnome-shell gnome-shell-extension-appindicator gjs xwayland
  kwin-wayland plasma-workspace plasma-desktop kded5 dbus-bin
  # test: the notification servers (XFCE's on X11, mako on sway) and a Wayland window to
  # cover with a ring window (X11's is x11-utils' xmessage)
  xfce4-notifyd mako-notifier foot
  # accessibility: the AT-SPI bus that screen readers use, and its Python client
  at-spi2-core python3-pyatspi
  # reliability: the settings fuzzer is built with clang's libFuzzer
  clang libclang-rt-14-dev
  # the formatting check of the test command
  clang-format
  # package and its tests: the .deb, the desktop entries, AppStream metadata and icons
  dpkg-dev file desktop-file-utils appstream libglib2.0-bin librsvg2-bin
  # license and package checks, and the manual pages: reuse, lintian, man
  reuse lintian man-db
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

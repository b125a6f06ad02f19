#!/usr/bin/env bash
# Unpacks the Debian source package of libadplug into DIR (the web build
# compiles the FM card's core from it): the version of the installed
# libadplug-dev when the archive has it, so the browser plays the same core
# as the desktop. Uses a private apt list of deb-src entries, so the
# system's sources stay as they are. Does nothing when DIR already holds it.
set -euo pipefail
dir=${1:?usage: fetch-adplug-source.sh DIR}
[ -f "$dir/src/nukedopl.c" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
cat > "$work/adplug.sources" <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
apt_options=(-o Dir::Etc::SourceList="$work/adplug.sources" -o Dir::Etc::SourceParts=/nonexistent
             -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq)
apt-get "${apt_options[@]}" update
version=$(dpkg-query -W -f='${Version}' libadplug-dev 2>/dev/null || true)
(cd "$work" && { { [ -n "$version" ] && apt-get "${apt_options[@]}" source --download-only "adplug=$version"; } ||
                 apt-get "${apt_options[@]}" source --download-only adplug; } >/dev/null 2>&1)
rm -rf "$dir"
mkdir -p "$(dirname "$dir")"
# apt checked the files against the archive's signed index; the uploader's
# own signature on the .dsc cannot be checked without Debian's keyrings.
dpkg-source -x "$work"/adplug_*.dsc "$dir" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log" >&2; exit 1; }
[ -f "$dir/src/nukedopl.c" ] || { echo "adplug source lacks src/nukedopl.c" >&2; exit 1; }

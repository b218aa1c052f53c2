#!/usr/bin/env bash
# Installs every Debian package the app, its services, tests and benchmarks need.
# Installing needs root: run as root, as a user with sudo, or through su.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqt6sql6-sqlite
  qt6-charts-dev libqt6opengl6-dev
  qt6-httpserver-dev qt6-websockets-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  qtkeychain-qt6-dev
  libcpp-httplib-dev libcurl4-openssl-dev libssl-dev
  libsqlite3-dev libbenchmark-dev
  libpq-dev postgresql
  fonts-dejavu-core fonts-open-sans fonts-noto-core fonts-noto-cjk xvfb xauth
  libicu-dev
  libarchive-dev poppler-utils faketime nginx
  libxlsxwriter-dev fonts-noto-color-emoji
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  # sudo may be missing (Debian leaves it out when root has a password) or not let this user in.
  if ! command -v sudo >/dev/null 2>&1 || ! sudo true; then
    cat >&2 <<MSG
setup.sh: installing the missing Debian packages needs root, or sudo rights, and neither is here.
Missing: ${missing[*]}
Run the setup once as root from the project folder, then run your command again:
  su -c 'bash scripts/setup.sh'
MSG
    exit 1
  fi
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

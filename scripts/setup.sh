#!/bin/sh
# Installs what the build, the tests and the demo need, from Debian's packages.
# Idempotent and quick when everything is already there.
set -eu

PACKAGES="wine wine32:i386 wine64 g++-mingw-w64-i686 mingw-w64-i686-dev \
  cmake make git locales googletest fonts-wqy-zenhei fonts-wqy-microhei \
  fonts-arphic-gbsn00lp sdcc sdcc-ucsim python3 libstb-dev"

missing=""
for pkg in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done
locale_ready() { locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; }

if [ -z "$missing" ] && locale_ready; then
  exit 0
fi

if [ "$(id -u)" != 0 ]; then
  echo "setup: not root; please install, as root:" >&2
  echo "  dpkg --add-architecture i386 && apt-get update" >&2
  [ -n "$missing" ] && echo "  apt-get install -y --no-install-recommends$missing" >&2
  locale_ready || echo "  echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen && locale-gen" >&2
  exit 1
fi

if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

if ! locale_ready; then
  grep -qx 'zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
echo "setup: done"

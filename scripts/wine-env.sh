# Sourced by the Wine wrappers: selects and, once, creates the project's prefix.
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${BOARDS_DISPLAY:-0}" = 1 ]; then
  export WINEPREFIX="${BOARDS_WINEPREFIX:-$root/build/wineprefix-display}"
else
  export WINEPREFIX="${BOARDS_WINEPREFIX:-$root/build/wineprefix}"
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=zh_CN.UTF-8
if [ ! -f "$WINEPREFIX/.boards-ready" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 </dev/null
  if [ "${BOARDS_DISPLAY:-0}" != 1 ]; then
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 </dev/null
  fi
  wineserver -w
  touch "$WINEPREFIX/.boards-ready"
fi

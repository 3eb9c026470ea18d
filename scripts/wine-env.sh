# Sourced by the Wine wrappers: selects the project's prefix, makes it once,
# and brings a prefix made by an earlier version of these settings up to date.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/wine-prefix.sh"
if [ "$boards_display" = 1 ]; then
  export WINEPREFIX="${BOARDS_WINEPREFIX:-$root/build/wineprefix-display}"
else
  export WINEPREFIX="${BOARDS_WINEPREFIX:-$root/build/wineprefix}"
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=zh_CN.UTF-8

# Raise this whenever the settings below change; the marker holds the version
# a prefix has (an empty marker: the first version).
settings_version=4
marker="$WINEPREFIX/.boards-ready"
if [ "$(cat "$marker" 2>/dev/null)" != "$settings_version" ]; then
  made_now=0
  if [ ! -f "$marker" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 </dev/null
    made_now=1
  fi
  if [ "$boards_display" != 1 ]; then
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 </dev/null
  fi
  # A crashing program ends at once, with Wine's one-line report of the fault
  # on stderr and a non-zero exit, rather than waiting for ever on a crash
  # dialog that no one sees. No debugger is started either: the automatic one
  # ends the program itself, and then now and again the exit status is 0.
  # (winedbg PROGRAM.exe still gives a backtrace.)
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1 </dev/null
  for view in 32 64; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' \
      /reg:$view /f >/dev/null 2>&1 </dev/null
  done
  # The four-key board's link and template ask for 宋体, which Wine lacks: its
  # fallback, WenQuanYi Zen Hei, has a cell so tall for its em that a 12 px
  # cell leaves 8 px glyphs. AR PL SungtiL GB is a Song face whose cell is its
  # em, as 宋体's is, so text and dialog units come out as on a Chinese
  # Windows.
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v '宋体' /d 'AR PL SungtiL GB' /f \
    >/dev/null 2>&1 </dev/null
  # Menus, message boxes and the common dialogs are drawn in the shell's
  # dialog font, which falls back to WenQuanYi Zen Hei as well: at 12 px its
  # built-in bitmaps have an empty hyphen-minus, so "0-9" and file names
  # lost their hyphens. WenQuanYi Micro Hei has outlines only and draws
  # every character at every size.
  for shell_face in 'MS Shell Dlg' 'MS Shell Dlg 2'; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$shell_face" \
      /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1 </dev/null
  done
  # Only a new prefix's server is sure to end by itself; a warm one stays up
  # and already holds the settings.
  if [ "$made_now" = 1 ]; then wineserver -w; fi
  echo "$settings_version" >"$marker"
fi

# Sourced by wine-env.sh with the command as "$@": sets boards_display to 1
# when the command runs in the display prefix (Wine's X11 driver), else 0
# (the headless prefix, Wine's null driver). BOARDS_DISPLAY chooses; left
# unset, a window run of the board simulator goes to the display prefix when
# there is a display (DISPLAY), since under the null driver no one would see
# its windows. A prefix of one's own (BOARDS_WINEPREFIX) is made as
# BOARDS_DISPLAY says, whatever the command.

boards_window_run() {
  case "$(printf '%s' "${1##*[/\\]}" | tr 'A-Z' 'a-z')" in
    boardsim.exe | boardsim) ;;
    *) return 1 ;;
  esac
  shift
  for argument in "$@"; do
    case "$argument" in
      --headless | --report | --help | -h | --version) return 1 ;;
    esac
  done
  return 0
}

boards_display=${BOARDS_DISPLAY:-0}
if [ -z "${BOARDS_DISPLAY:-}" ] && [ -z "${BOARDS_WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] &&
  boards_window_run "$@"; then
  boards_display=1
fi

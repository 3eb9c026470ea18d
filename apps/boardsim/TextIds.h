// Ids of the board simulator's window texts, one per line of both string
// tables in Texts.rc. Read by the resource script too: #define lines only.
#pragma once

#define IDS_PROGRAM_NAME 100

#define IDS_MENU_FILE 110
#define IDS_MENU_LOAD 111
#define IDS_MENU_EXIT 112
#define IDS_MENU_RELOAD 113
// %1: the number of a recent program, 1 for the latest; %2: its path.
#define IDS_MENU_RECENT_ITEM 114
#define IDS_MENU_SIMULATION 120
#define IDS_MENU_RUN 121
#define IDS_MENU_STOP 122
#define IDS_MENU_RESET 123
#define IDS_MENU_FREE_RUN 124
#define IDS_MENU_PERIPHERALS 130

// The open dialog's filter: name|patterns| pairs, '|' standing for the NULs.
#define IDS_LOAD_TITLE 140
#define IDS_LOAD_FILTER 141
#define IDS_LOAD_FAILED 142
// %1: the file's name.
#define IDS_LOAD_MISSING 143

// %1: the measured speed against real time, as in "1.00" or "0.0100"; %2:
// the speed setting (IDS_SPEED_...). Paused: simulated time
// stands still; started: running, before the first measure of the speed.
#define IDS_STATUS_RUNNING 150
#define IDS_STATUS_PAUSED 151
#define IDS_STATUS_STARTED 152

#define IDS_MENU_HELP 160
#define IDS_MENU_HOW_TO 161
#define IDS_MENU_ABOUT 162
// %1: the lines of IDS_HELP_KEY_LINE, one per key of a command.
#define IDS_HELP_TEXT 163
// %1: a key, as in "Shift+F5"; %2: its command.
#define IDS_HELP_KEY_LINE 164
// %1: the program's name; %2: its version.
#define IDS_ABOUT_TEXT 165

// The debugger's menu items; the speeds go in the Simulation menu, with
// free-running (IDS_MENU_FREE_RUN) after them.
#define IDS_MENU_DEBUG 300
#define IDS_MENU_MACHINE_WINDOW 301
#define IDS_MENU_STEP_INTO 302
#define IDS_MENU_STEP_OVER 303
#define IDS_MENU_STEP_OUT 304
#define IDS_MENU_RUN_TO_CURSOR 305
#define IDS_MENU_TOGGLE_BREAK 306
#define IDS_MENU_SPEED_THOUSANDTH 310
#define IDS_MENU_SPEED_HUNDREDTH 311
#define IDS_MENU_SPEED_TENTH 312
#define IDS_MENU_SPEED_REAL_TIME 313

// The speed setting as the status line names it, beside the measured speed.
#define IDS_SPEED_THOUSANDTH 320
#define IDS_SPEED_HUNDREDTH 321
#define IDS_SPEED_TENTH 322
#define IDS_SPEED_REAL_TIME 323
#define IDS_SPEED_FREE_RUN 324
// %1: the breakpoint as it was given, as in "_main" or "xdata:0x10:w";
// %2: the program counter, four hexadecimal digits.
#define IDS_STATUS_AT_BREAK 326

// The machine window.
#define IDS_MACHINE_TITLE 340
#define IDS_MACHINE_REGISTERS 341
#define IDS_MACHINE_SFRS 342
#define IDS_MACHINE_IRAM 343
#define IDS_MACHINE_XRAM 344
#define IDS_MACHINE_CODE 345
#define IDS_MACHINE_BREAKS 346
#define IDS_MACHINE_GO_TO 347
#define IDS_MACHINE_ADD_BREAK 348
#define IDS_MACHINE_REMOVE_BREAK 349
// %1: the register bank in use, 0-3.
#define IDS_MACHINE_BANK 350
// The window's status line. %1: the program counter, four hexadecimal
// digits, and %2 a code symbol there or nothing.
#define IDS_MACHINE_STOPPED 351
#define IDS_MACHINE_RUNNING 352
// %1: the field; %2: what was typed; %3: how many hexadecimal digits it takes.
#define IDS_MACHINE_BAD_VALUE 353
// The serial terminal: its item in the Peripherals menu, its window's
// caption and its Edit menu.
#define IDS_MENU_TERMINAL 170
#define IDS_TERMINAL_TITLE 171
#define IDS_TERMINAL_EDIT 172
#define IDS_TERMINAL_COPY_ALL 173
#define IDS_TERMINAL_PASTE 174
#define IDS_TERMINAL_CLEAR 175

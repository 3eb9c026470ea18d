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

// %1: the speed against real time, as in "1.00". Paused: simulated time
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

// The two ways a program's access to a watched SFR fires its watches: before
// the program reads it, after it writes it. Shared by the host's inline
// firing and its lists.
#pragma once

enum WatchAccess { kWatchedRead, kWatchedWrite, kWatchAccessCount };

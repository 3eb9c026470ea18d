#include "DisplayPersistence.h"

#include <initializer_list>

// Clock differences are taken unsigned: a clock that went back makes them
// large, which ends spans and dark waits at once instead of stalling them.

namespace {

// Select line i (P2.i) is digit 7 - i: P2.7 selects the leftmost digit.
int DigitOfLine(unsigned line) { return kDigitCount - 1 - line; }
unsigned LowestLine(unsigned lines) { return static_cast<unsigned>(__builtin_ctz(lines)); }

}  // namespace

bool DisplayPersistence::OnSegments(uint64_t now, uint8_t value) {
  bool changed = Account(now);
  segments = value;
  NoteWrite(now);
  changed |= CheckDarkIfDue(now);
  return changed;
}

bool DisplayPersistence::OnSelect(uint64_t now, uint8_t value) {
  bool changed = Account(now);
  const unsigned flipped = (select ^ value) & 0xFFu;
  select = value;
  NoteWrite(now);
  for (unsigned lines = flipped; lines; lines &= lines - 1) {
    const unsigned line = LowestLine(lines);
    const int digit = DigitOfLine(line);
    DigitTrace& trace = traces[digit];
    if (value & (1u << line)) {
      CompleteSelection(digit);
    } else {
      // A digit that had gone dark starts afresh: what it showed before is
      // gone from the eye.
      if (now - trace.lastSelected >= kDarkAfter) trace.hasCompleted = false;
      BeginSelection(trace, now);
    }
    trace.lastSelected = now;
    changed |= Announce(digit, now);
  }
  changed |= CheckDarkIfDue(now);
  return changed;
}

bool DisplayPersistence::StopScan() {
  if (stopped) return false;
  stopped = true;
  bool changed = false;
  for (int digit = 0; digit < kDigitCount; ++digit) {
    if (Selected(digit) || shown[digit] == kBlankDigit) continue;
    shown[digit] = kBlankDigit;
    changed = true;
  }
  return changed;
}

// The digits not selected show what they showed before the stop again, from
// the next refresh on.
bool DisplayPersistence::RestartScan() {
  if (!stopped) return false;
  stopped = false;
  unselectedStale = true;
  return true;
}

// On a host whose clock stands through the writes and up to the refresh (a
// clock that moves only between polls, a single step) no byte has time on
// record, and the selected digits show P0 as it is. Our own requests come in
// the instant of a write, but a cycle or more after the write before it.
// A refresh comes after nearly every change of a scanning program, so it
// looks again only at the digits whose picture can have moved on since the
// last write: the selected ones, whose time goes on, and the others only
// when one may have gone dark or the scan started again.
void DisplayPersistence::Compose(uint64_t now) {
  const bool clockStanding = now == lastWrite && lastWrite == writeBefore;
  Account(now);
  unsigned lines = ~select & 0xFFu;
  if (unselectedStale || now < clockBackWindowEnd || DarkCheckDue(now)) lines = 0xFFu;
  unselectedStale = false;
  for (; lines; lines &= lines - 1) {
    const int digit = DigitOfLine(LowestLine(lines));
    shown[digit] = clockStanding && Selected(digit) ? segments : Shows(digit, now);
  }
}

void DisplayPersistence::NoteWrite(uint64_t now) {
  writeBefore = lastWrite;
  lastWrite = now;
}

// The time since the last account goes to the byte on the segments, on every
// digit selected through it. A digit selected through a whole half span is
// judged, over that half and the one before, and begins the next half.
// Before its first completed selection a digit shows the byte held longest
// so far: it is announced when the first time goes on record, and again only
// when the selection completes, so a byte overtaking another costs no
// refresh. Every P0 and P2 write comes here: the usual scan selects one
// digit or none.
bool DisplayPersistence::Account(uint64_t now) {
  if (now < accountedTo && accountedTo + kDarkAfter > clockBackWindowEnd) {
    clockBackWindowEnd = accountedTo + kDarkAfter;
  }
  const uint64_t elapsed = now - accountedTo;
  accountedTo = now;
  const unsigned lines = ~select & 0xFFu;
  return lines && AccountSelected(lines, now, elapsed);
}

bool DisplayPersistence::AccountSelected(unsigned lines, uint64_t now, uint64_t elapsed) {
  // No half counts more than two half spans, so on-times stay small.
  const uint32_t time = static_cast<uint32_t>(elapsed < kHalfSpan ? elapsed : kHalfSpan);
  bool changed = false;
  for (; lines; lines &= lines - 1) {
    const int digit = DigitOfLine(LowestLine(lines));
    DigitTrace& trace = traces[digit];
    bool firstOnRecord = false;
    if (time) {
      trace.halves[trace.current].Add(segments, time);
      firstOnRecord = !trace.onRecord;
      trace.onRecord = true;
    }
    if (now - trace.halfStart >= kHalfSpan) {
      CompleteSelection(digit);
      BeginHalf(trace, now);
      changed |= Announce(digit, now);
    } else if (firstOnRecord && !trace.hasCompleted) {
      changed |= Announce(digit, now);
    }
  }
  return changed;
}

void DisplayPersistence::OnTimes::Add(uint8_t segments, uint32_t time) {
  if (of[segments] == 0) timed[timedCount++] = segments;
  of[segments] += time;
}

void DisplayPersistence::OnTimes::Clear() {
  for (uint16_t i = 0; i < timedCount; ++i) of[timed[i]] = 0;
  timedCount = 0;
}

void DisplayPersistence::BeginSelection(DigitTrace& trace, uint64_t now) {
  trace.halves[0].Clear();
  trace.halves[1].Clear();
  trace.onRecord = false;
  trace.halfStart = now;
}

// The half in progress becomes the one before, and the older one is dropped.
void DisplayPersistence::BeginHalf(DigitTrace& trace, uint64_t now) {
  trace.current ^= 1;
  trace.halves[trace.current].Clear();
  trace.halfStart = now;
}

// A selection with no time on record leaves nothing to see, and the digit
// keeps what it shows.
void DisplayPersistence::CompleteSelection(int digit) {
  DigitTrace& trace = traces[digit];
  if (!trace.onRecord) return;
  trace.completed = HeldLongest(digit);
  trace.hasCompleted = true;
}

// Over both halves on record. Most selections show one byte all through.
uint8_t DisplayPersistence::HeldLongest(int digit) const {
  const DigitTrace& trace = traces[digit];
  const OnTimes& older = trace.halves[trace.current ^ 1];
  const OnTimes& newer = trace.halves[trace.current];
  if (older.timedCount + newer.timedCount == 1) {
    return older.timedCount ? older.timed[0] : newer.timed[0];
  }
  return HeldLongestOfMany(digit, older, newer);
}

// Ties keep the byte the digit shows, and else the byte of the older half.
uint8_t DisplayPersistence::HeldLongestOfMany(int digit, const OnTimes& older,
                                              const OnTimes& newer) const {
  uint8_t held = shown[digit];
  uint32_t heldTime = 0;
  for (const OnTimes* times : {&older, &newer}) {
    for (uint16_t i = 0; i < times->timedCount; ++i) {
      const uint8_t segments = times->timed[i];
      const uint32_t time = older.of[segments] + newer.of[segments];
      if (time > heldTime || (time == heldTime && segments == shown[digit])) {
        held = segments;
        heldTime = time;
      }
    }
  }
  return held;
}

bool DisplayPersistence::Announce(int digit, uint64_t now) {
  const uint8_t shows = Shows(digit, now);
  if (shown[digit] == shows) return false;
  shown[digit] = shows;
  return true;
}

// Runs over the digits only when one of them may have gone dark since the
// last look: a digit deselected later goes dark later than the next look.
bool DisplayPersistence::CheckDark(uint64_t now) {
  bool changed = false;
  uint64_t wait = kDarkAfter;
  for (int digit = 0; digit < kDigitCount; ++digit) {
    if (Selected(digit)) continue;
    const uint64_t unselected = now - traces[digit].lastSelected;
    if (unselected >= kDarkAfter) {
      changed |= Announce(digit, now);
    } else if (kDarkAfter - unselected < wait) {
      wait = kDarkAfter - unselected;
    }
  }
  darkCheckFrom = now;
  darkCheckWait = wait;
  return changed;
}

// A digit shows its latest completed selection; only before its first, the
// byte held longest so far.
uint8_t DisplayPersistence::Shows(int digit, uint64_t now) const {
  const DigitTrace& trace = traces[digit];
  if (!Selected(digit) && (stopped || now - trace.lastSelected >= kDarkAfter)) return kBlankDigit;
  if (trace.hasCompleted) return trace.completed;
  return trace.onRecord ? HeldLongest(digit) : shown[digit];
}

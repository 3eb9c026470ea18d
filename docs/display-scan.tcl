# GTKWave's view of the full board's display scan in a trace of its demo:
# the segments (P0) and the digit selects (P2, split into its eight lines),
# in hex, over 10 ms from simulated second 1.25.
gtkwave::addSignalsFromList {chip.P0 chip.P2}
gtkwave::/Edit/Highlight_All
gtkwave::/Edit/Data_Format/Hex
gtkwave::/Edit/UnHighlight_All
gtkwave::highlightSignalsFromList {chip.P2[7:0]}
gtkwave::/Edit/Expand
gtkwave::/Edit/UnHighlight_All
gtkwave::setZoomRangeTimes 1250000 1260000
gtkwave::setWindowStartTime 1250000

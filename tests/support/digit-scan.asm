; Eight digit selects on P2 (active low, leftmost first), each held for a
; fixed count of machine cycles, with no digit selected in between.
        .area   CODE (ABS)
        .org    0
        mov     a,#0x7F         ; 1 cycle
digit:  mov     0xA0,a          ; 1  P2: select
        mov     r7,#100         ; 1
hold:   djnz    r7,hold         ; 2 x 100
        mov     0xA0,#0xFF      ; 2  P2: none
        rr      a               ; 1
        sjmp    digit           ; 2

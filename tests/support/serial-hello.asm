; Sends "HELLO" in mode 1 at 96 machine cycles a bit (timer 1 reloading
; 0xFD, SMOD = 0), copying each byte to P1 once its TI is seen; then copies
; each byte received to P2 once its RI is seen.
        .area   CODE (ABS)
        .org    0
        mov     0x89,#0x20      ; TMOD: timer 1 in mode 2
        mov     0x8D,#0xFD      ; TH1
        mov     0x8B,#0xFD      ; TL1
        setb    0x8E            ; TR1
        mov     0x98,#0x50      ; SCON: mode 1, REN
        mov     dptr,#text
send:   clr     a
        movc    a,@a+dptr
        jz      echo
        mov     0x99,a          ; SBUF
        jnb     0x99,.          ; TI
        clr     0x99
        mov     0x90,a          ; P1
        inc     dptr
        sjmp    send
echo:   jnb     0x98,echo       ; RI
        clr     0x98
        mov     a,0x99
        mov     0xA0,a          ; P2
        sjmp    echo
text:   .ascii  "HELLO"
        .db     0

; The interrupt system: each source's vector, a high-priority request
; nesting inside a low-priority handler, a low one waiting for RETI, and
; timer interrupts counted by the main program. Handlers log a letter each
; at @R1 (bank 0 R1 is reserved for the log).
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	ljmp start
	.org 0x03
	ljmp on_int0
	.org 0x0b
	ljmp on_timer0
	.org 0x13
	ljmp on_int1
	.org 0x1b
	ljmp on_timer1
	.org 0x23
	ljmp on_serial

	.macro LOG letter
	mov @r1,#letter
	inc r1
	.endm

	.org 0x40
start:
	CLEAR_IRAM
	mov sp,#0x60
	mov r1,#0x30
	setb it0
	setb it1
	mov ip,#0x04		; INT1 high, the rest low
	mov ie,#0x9f		; EA and every source but timer 0
	nop
	; INT0 by a falling edge on P3.2; its handler raises INT1 (high,
	; nests) and IE0 again (low, waits for RETI)
	clr p3.2
	nop
	nop
	nop
	setb p3.2
	LOG 'M'
	; the serial flag
	setb ti
	nop
	nop
	LOG 'N'
	; timer 1 by software, then timer 0 counted: 3 overflows in mode 2
	setb tf1
	nop
	nop
	mov tmod,#0x02
	mov th0,#0xc0
	mov tl0,#0xc0
	mov r2,#0
	setb et0
	setb tr0
1$:	cjne r2,#3,1$
	clr tr0
	clr et0
	mov tl0,#0
	clr tf0
	LOG 'E'
	; return addresses left on the stack depend on when timer 0 struck
	mov r0,#0x61
	mov r2,#4
3$:	mov @r0,#0
	inc r0
	djnz r2,3$
	mov a,#0
	HALT

on_int0:
	LOG 'A'
	inc 0x70
	mov a,0x70
	cjne a,#1,2$
	setb ie1
	nop
	nop
	LOG 'B'
	setb ie0
	nop
	nop
	LOG 'C'
2$:	reti

on_int1:
	LOG 'H'
	reti

on_timer0:
	inc r2
	reti

on_timer1:
	LOG 'T'
	reti

on_serial:
	LOG 'S'
	clr ti
	reti

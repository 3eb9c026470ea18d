; The 8052's timer 2: auto-reload with TF2 polled, capture and reload on
; falling edges of T2EX (P1.1), the baud-rate mode, which sets no TF2, and
; the interrupt. Results from 0x40. Counting edges on T2 (P1.0) is left to
; the unit tests: the peer simulator counts three pulses as nine.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	ljmp start
	.org 0x2b
	ljmp on_timer2

	.org 0x40
start:	CLEAR_IRAM_8052
	mov sp,#0x60
	mov r7,#0
	; auto-reload from 0xFFC0, five overflows polled
	mov rcap2h,#0xff
	mov rcap2l,#0xc0
	mov th2,#0xff
	mov tl2,#0xc0
	mov r6,#5
	mov t2con,#0x04
1$:	jnb tf2,1$
	clr tf2
	djnz r6,1$
	mov t2con,#0x00
	mov 0x40,tl2
	mov 0x41,th2
	; capture: EXEN2 and CP/RL2, the timer stopped; an edge on T2EX
	mov th2,#0x12
	mov tl2,#0x34
	mov t2con,#0x09
	clr p1.1
	nop
	nop
	setb p1.1
	mov 0x42,rcap2l
	mov 0x43,rcap2h
	mov 0x44,t2con
	; auto-reload on the edge: the count takes RCAP2
	mov rcap2h,#0x56
	mov rcap2l,#0x78
	mov t2con,#0x08
	clr p1.1
	nop
	nop
	setb p1.1
	mov 0x45,tl2
	mov 0x46,th2
	mov 0x47,t2con
	; baud-rate mode: counts at six a cycle, reloads, no TF2
	mov t2con,#0x00
	mov rcap2h,#0xff
	mov rcap2l,#0x00
	mov th2,#0xff
	mov tl2,#0x00
	mov t2con,#0x34
	mov r6,#50
2$:	djnz r6,2$
	mov t2con,#0x00
	mov 0x49,tl2
	mov 0x4a,th2
	mov 0x4b,t2con
	; the interrupt, from TF2 and from EXF2 set by the program
	setb et2
	setb ea
	setb tf2
	nop
	nop
	setb exf2
	nop
	nop
	clr ea
	mov 0x4c,r7
	; The peer takes an interrupt one instruction early, so the return
	; address the calls left on the stack differs: cleared.
	mov 0x61,#0
	mov 0x62,#0
	HALT

on_timer2:
	clr tf2
	clr exf2
	inc r7
	reti

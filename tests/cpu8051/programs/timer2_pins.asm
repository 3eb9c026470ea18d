; The 8052's timer 2 driven by its pins, which the comparison of the core's
; runs with its steps toggles: auto-reload with EXEN2, so that a falling
; edge on T2EX (P1.1) reloads it and raises EXF2; every 256 passes of the
; main loop it swaps between reload and capture on T2EX and between timing
; and counting falling edges on T2 (P1.0), and flips both pins itself. Its
; interrupt counts TF2 and EXF2 apart. Runs for ever.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	ljmp start
	.org 0x2b
	ljmp on_timer2

	.org 0x40
start:	CLEAR_IRAM_8052
	mov sp,#0x60
	mov rcap2h,#0xfe
	mov rcap2l,#0x00
	mov t2con,#0x0c		; EXEN2, TR2: auto-reload
	setb et2
	setb ea
loop:	mov a,tl2
	add a,th2
	mov p0,a
	mov a,rcap2l
	mov p2,a
	djnz r7,loop
	xrl t2con,#0x03		; capture or reload, counter or timer
	xrl p1,#0x03
	sjmp loop

on_timer2:
	jbc tf2,1$
	jbc exf2,2$
	reti
1$:	inc 0x40
	reti
2$:	inc 0x41
	reti

; Driven from outside: the comparison of the core's runs with its steps
; toggles its pins between runs and from its watches. INT0, edge-triggered,
; and INT1, level-triggered at high priority, count in their handlers;
; timer 0 counts falling edges on T0 in mode 1 and interrupts on overflow;
; timer 1, gated by INT1, runs in mode 2 with TF1 polled. The main loop
; shows the counts on P1, flips P1.0, reads P3, multiplies and divides,
; and every 256 passes turns INT1's interrupt on or off and swaps timer 0
; between counting and timing. Runs for ever.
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

	edges0 = 0x40
	overflows0 = 0x41
	levels1 = 0x42
	overflows1 = 0x43
	pins = 0x44

	.org 0x40
start:	CLEAR_IRAM
	mov sp,#0x60
	mov tmod,#0xa5		; timer 1: gated, mode 2; timer 0: counter, mode 1
	mov th1,#0x40
	mov tl1,#0x40
	mov th0,#0xff
	mov tl0,#0xf8
	setb it0
	setb px1
	mov ie,#0x87		; EA, EX1, ET0, EX0
	setb tr0
	setb tr1
loop:	mov a,tl0
	add a,tl1
	mov p1,a
	mov a,p3
	mov pins,a
	mov b,#7
	mul ab
	mov b,#3
	div ab
	movx @r0,a
	jnb tf1,1$
	clr tf1
	inc overflows1
1$:	cpl p1.0
	djnz r7,loop
	xrl ie,#0x04		; INT1's interrupt on or off
	xrl tmod,#0x04		; timer 0 counts or times
	sjmp loop

on_int0:
	inc edges0
	reti

on_timer0:
	mov th0,#0xff
	mov tl0,#0xf8
	inc overflows0
	reti

on_int1:
	inc levels1
	reti

; The 8052's serial port idling between frames while its baud clocks run
; on: a byte sent from timer 0's interrupt every 40 of its overflows, timer
; 1 clocking the transmitter and timer 2 the receiver (RCLK), what arrives
; kept in a ring at 0x50, and the main loop reading both baud timers.
; Interrupt-driven; runs for ever.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	ljmp start
	.org 0x0b
	ljmp on_timer0
	.org 0x23
	ljmp on_serial

	ticks = 0x30
	sent = 0x31
	tail = 0x32

	.org 0x40
start:	CLEAR_IRAM_8052
	mov sp,#0x60
	mov tail,#0x50
	mov tmod,#0x22		; both timers in mode 2
	mov th1,#0xf3
	mov tl1,#0xf3
	mov rcap2h,#0xff
	mov rcap2l,#0xe6
	mov t2con,#0x24		; RCLK, TR2
	mov scon,#0x50		; mode 1, REN
	mov ie,#0x92		; EA, ES, ET0
	setb tr1
	setb tr0
loop:	mov a,tl1
	xrl a,tl2
	add a,sent
	mov p1,a
	sjmp loop

on_timer0:
	djnz ticks,1$
	mov ticks,#40
	mov sbuf,sent
	inc sent
1$:	reti

on_serial:
	push acc
	jnb ri,2$
	clr ri
	mov a,sbuf
	mov r0,tail
	mov @r0,a
	inc r0
	cjne r0,#0x60,3$
	mov r0,#0x50
3$:	mov tail,r0
2$:	jnb ti,4$
	clr ti
4$:	pop acc
	reti

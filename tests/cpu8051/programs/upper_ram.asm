; The 8052's upper 128 bytes of internal RAM: written and read through @R0
; and @R1, used by the stack, and not reached by direct addresses, which
; stay the SFRs. The peer simulator starts the RAM random: cleared first.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	CLEAR_IRAM_8052
	; a pattern through @R0, summed back through @R1
	mov r0,#0x80
fill:	mov a,r0
	cpl a
	mov @r0,a
	inc r0
	cjne r0,#0x00,fill
	mov r1,#0x80
	clr a
	mov r2,#0
sum:	add a,@r1
	jnc 1$
	inc r2
1$:	inc r1
	cjne r1,#0x00,sum
	mov 0x30,a
	mov 0x31,r2
	; direct 0x90 is P1, not RAM
	mov 0x90,#0x5a
	mov r0,#0x90
	mov 0x32,@r0
	mov 0x33,0x90
	; the stack above 0x7F
	mov sp,#0xd0
	mov a,#0x11
	push acc
	acall deeper
	pop 0x34
	mov 0x35,sp
	HALT
deeper:	mov a,#0x22
	push acc
	pop 0x36
	ret

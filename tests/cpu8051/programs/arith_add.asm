; ADD, ADDC and SUBB with every operand form, with and without carry in.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	CLEAR_IRAM
	mov 0x20,#0x7f		; the direct operand
	mov 0x21,#0x88		; @R0
	mov 0x22,#0x0f		; @R1
	mov r0,#0x21
	mov r1,#0x22
	mov r2,#0x01
	mov r3,#0x80
	mov r4,#0xff
	mov r5,#0x99
	mov r6,#0x08
	mov r7,#0x7f
	mov a,#0x81
	add a,#0x7f
	SAVE
	add a,0x20
	SAVE
	.irp src,@r0,@r1,r0,r1,r2,r3,r4,r5,r6,r7
	add a,src
	SAVE
	.endm
	setb c
	addc a,#0x7f
	SAVE
	addc a,0x20
	SAVE
	.irp src,@r0,@r1,r0,r1,r2,r3,r4,r5,r6,r7
	addc a,src
	SAVE
	.endm
	clr c
	subb a,#0x7f
	SAVE
	subb a,0x20
	SAVE
	.irp src,@r0,@r1,r0,r1,r2,r3,r4,r5,r6,r7
	subb a,src
	SAVE
	.endm
	HALT

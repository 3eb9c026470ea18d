; ORL, ANL and XRL in every form, INC and DEC, rotates, SWAP, CPL, CLR,
; DA, MUL and DIV.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	CLEAR_IRAM
	mov 0x20,#0x5a		; the direct operand
	mov 0x21,#0x3c		; @R0
	mov 0x22,#0xc3		; @R1
	mov r0,#0x21
	mov r1,#0x22
	mov r2,#0x01
	mov r3,#0x10
	mov r4,#0xf0
	mov r5,#0x0f
	mov r6,#0x66
	mov r7,#0x81
	mov a,#0x00
	.irp op,orl,xrl,anl
	op a,#0xa5
	SAVE_A
	op a,0x20
	SAVE_A
	.irp src,@r0,@r1,r0,r1,r2,r3,r4,r5,r6,r7
	op a,src
	SAVE_A
	.endm
	cpl a
	.endm
	mov a,#0x33
	orl 0x20,a
	anl 0x21,a
	xrl 0x22,a
	orl 0x23,#0x81
	anl 0x20,#0xf7
	xrl 0x21,#0xff
	; increments and decrements, wrapping at both ends
	mov a,#0xff
	inc a
	SAVE_A
	dec a
	SAVE_A
	inc 0x20
	dec 0x21
	inc @r0
	inc @r1
	dec @r0
	dec @r1
	dec @r1
	.irp rg,r2,r3,r4,r5,r6,r7
	inc rg
	inc rg
	dec rg
	.endm
	mov r0,#0xff
	inc r0
	dec r0
	mov r1,#0x00
	dec r1
	; rotates through and around the carry
	mov a,#0x81
	clr c
	rr a
	SAVE
	rrc a
	SAVE
	rrc a
	SAVE
	rl a
	SAVE
	rlc a
	SAVE
	rlc a
	SAVE
	swap a
	SAVE_A
	cpl a
	SAVE_A
	clr a
	SAVE
	; BCD: 0x19 + 0x28, 0x99 + 0x01, 0x55 + 0x55
	mov a,#0x19
	add a,#0x28
	da a
	SAVE
	mov a,#0x99
	add a,#0x01
	da a
	SAVE
	mov a,#0x55
	add a,#0x55
	da a
	SAVE
	mov a,#0x7b
	add a,#0x08
	da a
	SAVE
	; MUL with and without overflow, DIV with a remainder
	mov a,#0x50
	mov b,#0xa0
	mul ab
	SAVE
	mov slot,b
	slot = slot + 1
	mov a,#0x07
	mov b,#0x03
	mul ab
	SAVE
	mov a,#0xfb
	mov b,#0x12
	div ab
	SAVE
	mov slot,b
	slot = slot + 1
	HALT

; Every MOV form, XCH and XCHD, PUSH and POP, MOVX, MOVC and DPTR, and the
; four register banks selected by whole-byte PSW writes.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	CLEAR_IRAM
	mov a,#0x11
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	mov rg,a
	inc a
	.endm
	mov psw,#0x08		; bank 1
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	mov rg,#0x21
	.endm
	mov psw,#0x10		; bank 2
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	mov rg,0x09
	.endm
	mov psw,#0x18		; bank 3
	mov 0x60,#0x99
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	mov 0x60,rg
	mov rg,0x60
	dec 0x60
	.endm
	mov psw,#0x00
	mov a,#0x01		; P follows A again after the PSW writes
	; direct and indirect moves
	mov r0,#0x40
	mov r1,#0x41
	mov @r0,#0xa1
	mov @r1,#0xa2
	mov a,@r0
	mov 0x42,a
	mov a,@r1
	mov 0x43,@r0
	mov 0x44,@r1
	mov @r0,0x12
	mov @r1,0x13
	mov 0x45,0x43
	mov a,#0xb6
	mov r0,#0x46
	mov @r0,a
	inc r0
	mov @r0,a
	mov r1,#0x48
	mov @r1,a
	mov a,r4
	mov 0x49,a
	mov a,0x45
	mov 0x4a,a
	mov 0x4b,r2
	mov 0x4c,r3
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	mov a,rg
	.endm
	; exchanges
	mov r0,#0x50
	mov r1,#0x51
	mov 0x50,#0x12
	mov 0x51,#0x34
	mov 0x52,#0x56
	mov a,#0xab
	xch a,0x52
	xch a,@r0
	xch a,@r1
	xchd a,@r0
	xchd a,@r1
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	xch a,rg
	.endm
	mov 0x53,a
	; stack
	mov sp,#0x58
	push 0x50
	push acc
	push 0x51
	pop 0x5f
	pop b
	pop 0x5e
	push sp
	pop 0x5d
	; external data memory, both address forms
	mov dptr,#0x1234
	mov a,#0x77
	movx @dptr,a
	inc dptr
	mov a,#0x88
	movx @dptr,a
	mov p2,#0x12
	mov r0,#0x35
	movx a,@r0
	mov 0x54,a
	mov r1,#0x34
	movx a,@r1
	mov 0x55,a
	mov a,#0x99
	movx @r1,a
	mov r0,#0x36
	movx @r0,a
	movx a,@r0
	mov 0x5b,a
	mov dptr,#0x1234
	movx a,@dptr
	mov 0x56,a
	mov dptr,#0x00ff
	inc dptr
	mov 0x57,dpl
	mov 0x58,dph
	; code constants through DPTR and PC
	mov dptr,#table
	mov a,#2
	movc a,@a+dptr
	mov 0x59,a
	mov a,#1
	movc a,@a+pc
	sjmp after
	.db 0xc1, 0xc2
after:
	mov 0x5a,a
	HALT
table:
	.db 0xd0, 0xd1, 0xd2, 0xd3

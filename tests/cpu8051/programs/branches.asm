; Jumps, calls and returns (AJMP and ACALL into each of the eight pages of a
; 2 KiB block), conditional jumps taken and not taken, CJNE, DJNZ, the
; carry and bit operations, NOP.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	CLEAR_IRAM
	acall call0
	ajmp hop1

	.macro PAGE here, next
	.org here * 0x100
hop'here:
	inc 0x7e
	acall call'here
	ajmp hop'next
call'here:
	inc 0x7f
	ret
	.endm

	.org 0x80
hop0:
	inc 0x7e
	ljmp rest
call0:
	inc 0x7f
	ret
	PAGE 1, 2
	PAGE 2, 3
	PAGE 3, 4
	PAGE 4, 5
	PAGE 5, 6
	PAGE 6, 7
	PAGE 7, 0

	.org 0x800
rest:
	lcall sub_reti
	mov dptr,#jumps
	mov a,#2
	jmp @a+dptr
jumps:
	sjmp bad
	sjmp conditions
bad:
	mov 0x7d,#0xee
	HALT

	; each jump records 1 when taken and 2 when not
	.macro RECORD_JUMP ?taken, ?done
	mov slot,#2
	sjmp done
taken:	mov slot,#1
done:	slot = slot + 1
	.endm
	.macro TAKEN insn, ?taken, ?done
	insn taken
	RECORD_JUMP taken, done
	.endm
	.macro TAKEN1 insn, op, ?taken, ?done
	insn op, taken
	RECORD_JUMP taken, done
	.endm
	.macro TAKEN2 insn, op1, op2, ?taken, ?done
	insn op1, op2, taken
	RECORD_JUMP taken, done
	.endm

conditions:
	clr c
	TAKEN jc
	TAKEN jnc
	setb c
	TAKEN jc
	TAKEN jnc
	clr a
	TAKEN jz
	TAKEN jnz
	inc a
	TAKEN jz
	TAKEN jnz
	mov 0x20,#0x81		; bits 0x00 and 0x07
	TAKEN1 jb, 0x00
	TAKEN1 jnb, 0x00
	TAKEN1 jb, 0x01
	TAKEN1 jnb, 0x01
	TAKEN1 jbc, 0x07
	TAKEN1 jbc, 0x07
	mov slot,0x20
	slot = slot + 1
	; CJNE: equal, below and above, in each form
	mov r0,#0x21
	mov 0x21,#0x40
	mov a,#0x40
	.irp data,#0x40,#0x41,#0x3f
	TAKEN2 cjne, a, data
	mov slot,psw
	slot = slot + 1
	.endm
	mov 0x22,#0x41
	TAKEN2 cjne, a, 0x22
	TAKEN2 cjne, @r0, #0x3f
	mov r1,#0x22
	TAKEN2 cjne, @r1, #0x41
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	mov rg,#0x10
	TAKEN2 cjne, rg, #0x11
	.endm
	mov slot,psw
	slot = slot + 1
	; DJNZ counts down to zero in each form
	mov 0x23,#3
	mov r5,#0
1$:	inc 0x24
	djnz 0x23,1$
	.irp rg,r0,r1,r2,r3,r4,r5,r6,r7
	mov rg,#2
	inc 0x25
	djnz rg,.-2
	.endm
	; carry logic on RAM bits and on SFR bits
	mov 0x26,#0x0f		; bits 0x30..0x37
	setb c
	anl c,0x30
	mov 0x10,c
	anl c,0x37
	mov 0x11,c
	orl c,0x31
	mov 0x12,c
	anl c,/0x32
	mov 0x13,c
	orl c,/0x36
	mov 0x14,c
	clr c
	orl c,/0x30
	mov 0x15,c
	cpl c
	mov 0x16,c
	mov c,0x33
	mov 0x17,c
	cpl 0x30
	clr 0x31
	setb 0x37
	mov c,acc.0
	cpl c
	mov b.7,c
	setb b.0
	cpl b.1
	clr b.0
	nop
	mov slot,b
	slot = slot + 1
	HALT

sub_reti:
	inc 0x7c
	reti

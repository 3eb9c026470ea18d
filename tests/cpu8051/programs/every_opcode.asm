; Every opcode once, in opcode order, for the disassembler: compared with
; the peer simulator's disassembly and assembled again from our listing.
; Its operands reach SFR and bit names, plain RAM addresses and bits,
; targets before and after, and all eight 2 KiB pages of AJMP and ACALL.
; It is never run.
	.area CSEG (ABS,CODE)
	.org 0
	page0 = 0x0040
	page1 = 0x0140
	page2 = 0x0240
	page3 = 0x0340
	page4 = 0x0440
	page5 = 0x0540
	page6 = 0x0640
	page7 = 0x0740

	nop
	ajmp page0
	ljmp 0x1234
	rr a
	inc a
	inc P1
	inc @r0
	inc @r1
	inc r0
	inc r1
	inc r2
	inc r3
	inc r4
	inc r5
	inc r6
	inc r7

	jbc TR0,.-0x10
	acall page0
	lcall 0xabcd
	rrc a
	dec a
	dec 0x30
	dec @r0
	dec @r1
	dec r0
	dec r1
	dec r2
	dec r3
	dec r4
	dec r5
	dec r6
	dec r7

	jb P1.3,.-0x10
	ajmp page1
	ret
	rl a
	add a,#0x80
	add a,B
	add a,@r0
	add a,@r1
	add a,r0
	add a,r1
	add a,r2
	add a,r3
	add a,r4
	add a,r5
	add a,r6
	add a,r7

	jnb ACC.7,.-0x10
	acall page1
	reti
	rlc a
	addc a,#0xff
	addc a,0x7f
	addc a,@r0
	addc a,@r1
	addc a,r0
	addc a,r1
	addc a,r2
	addc a,r3
	addc a,r4
	addc a,r5
	addc a,r6
	addc a,r7

	jc .-0x10
	ajmp page2
	orl P2,a
	orl PSW,#0x18
	orl a,#0x0f
	orl a,SP
	orl a,@r0
	orl a,@r1
	orl a,r0
	orl a,r1
	orl a,r2
	orl a,r3
	orl a,r4
	orl a,r5
	orl a,r6
	orl a,r7

	jnc .+0x20
	acall page2
	anl TCON,a
	anl IE,#0x7f
	anl a,#0xf0
	anl a,DPL
	anl a,@r0
	anl a,@r1
	anl a,r0
	anl a,r1
	anl a,r2
	anl a,r3
	anl a,r4
	anl a,r5
	anl a,r6
	anl a,r7

	jz .+0x20
	ajmp page3
	xrl P0,a
	xrl P3,#0x04
	xrl a,#0x55
	xrl a,DPH
	xrl a,@r0
	xrl a,@r1
	xrl a,r0
	xrl a,r1
	xrl a,r2
	xrl a,r3
	xrl a,r4
	xrl a,r5
	xrl a,r6
	xrl a,r7

	jnz .+0x20
	acall page3
	orl c,CY
	jmp @a+dptr
	mov a,#0x00
	mov TMOD,#0x21
	mov @r0,#0x76
	mov @r1,#0x77
	mov r0,#0x28
	mov r1,#0x29
	mov r2,#0x2a
	mov r3,#0x2b
	mov r4,#0x2c
	mov r5,#0x2d
	mov r6,#0x2e
	mov r7,#0x2f

	sjmp .+0x20
	ajmp page4
	anl c,P3.2
	movc a,@a+pc
	div ab
	mov P1,P0
	mov PCON,@r0
	mov PCON,@r1
	mov 0x28,r0
	mov 0x29,r1
	mov 0x2a,r2
	mov 0x2b,r3
	mov 0x2c,r4
	mov 0x2d,r5
	mov 0x2e,r6
	mov 0x2f,r7

	mov dptr,#0x8000
	acall page4
	mov P1.0,c
	movc a,@a+dptr
	subb a,#0x01
	subb a,TL0
	subb a,@r0
	subb a,@r1
	subb a,r0
	subb a,r1
	subb a,r2
	subb a,r3
	subb a,r4
	subb a,r5
	subb a,r6
	subb a,r7

	orl c,/P1.7
	ajmp page5
	mov c,EA
	inc dptr
	mul ab
	.db 0xa5
	mov @r0,IP
	mov @r1,IP
	mov r0,0x28
	mov r1,0x29
	mov r2,0x2a
	mov r3,0x2b
	mov r4,0x2c
	mov r5,0x2d
	mov r6,0x2e
	mov r7,0x2f

	anl c,/0x01
	acall page5
	cpl PSW.1
	cpl c
	cjne a,#0x12,.+0x20
	cjne a,TH0,.+0x20
	cjne @r0,#0xb6,.+0x20
	cjne @r1,#0xb7,.+0x20
	cjne r0,#0x28,.+0x20
	cjne r1,#0x29,.+0x20
	cjne r2,#0x2a,.+0x20
	cjne r3,#0x2b,.+0x20
	cjne r4,#0x2c,.+0x20
	cjne r5,#0x2d,.+0x20
	cjne r6,#0x2e,.+0x20
	cjne r7,#0x2f,.+0x20

	push ACC
	ajmp page6
	clr RI
	clr c
	swap a
	xch a,TL1
	xch a,@r0
	xch a,@r1
	xch a,r0
	xch a,r1
	xch a,r2
	xch a,r3
	xch a,r4
	xch a,r5
	xch a,r6
	xch a,r7

	pop PSW
	acall page6
	setb TI
	setb c
	da a
	djnz TH1,.+0x20
	xchd a,@r0
	xchd a,@r1
	djnz r0,.+0x20
	djnz r1,.+0x20
	djnz r2,.+0x20
	djnz r3,.+0x20
	djnz r4,.+0x20
	djnz r5,.+0x20
	djnz r6,.+0x20
	djnz r7,.+0x20

	movx a,@dptr
	ajmp page7
	movx a,@r0
	movx a,@r1
	clr a
	mov a,SBUF
	mov a,@r0
	mov a,@r1
	mov a,r0
	mov a,r1
	mov a,r2
	mov a,r3
	mov a,r4
	mov a,r5
	mov a,r6
	mov a,r7

	movx @dptr,a
	acall page7
	movx @r0,a
	movx @r1,a
	cpl a
	mov SCON,a
	mov @r0,a
	mov @r1,a
	mov r0,a
	mov r1,a
	mov r2,a
	mov r3,a
	mov r4,a
	mov r5,a
	mov r6,a
	mov r7,a

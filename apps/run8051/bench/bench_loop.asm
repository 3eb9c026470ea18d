; A busy loop for the speed benchmark: arithmetic, logic, moves, RAM and
; SFR access, branches and a call, with no end.
	.area CSEG (ABS,CODE)
	.org 0
	mov sp,#0x60
	mov r0,#0x30
loop:
	mov a,r2
	add a,#0x13
	mov r2,a
	xrl a,0x31
	mov @r0,a
	inc r0
	cjne r0,#0x50,1$
	mov r0,#0x30
1$:	mov p1,a
	acall work
	djnz r3,loop
	inc 0x31
	sjmp loop
work:
	mov b,#3
	mul ab
	rlc a
	anl a,#0x7f
	push acc
	pop 0x32
	ret

; Timers 0 and 1 in modes 0 to 3, polled: overflow flags, auto-reload,
; the split timer of mode 3, gating by INT0 and counting pulses on T0/T1.
	.include "common.inc"
	.area CSEG (ABS,CODE)
	.org 0
	CLEAR_IRAM
	; mode 1, 16 bits: overflow after 0x20 cycles
	mov tmod,#0x01
	mov th0,#0xff
	mov tl0,#0xe0
	setb tr0
	jnb tf0,.
	clr tr0
	mov slot,tl0
	mov slot+1,th0
	mov slot+2,tcon
	slot = slot + 3
	clr tf0
	; mode 0, 13 bits: TL counts five bits into TH (upper TL bits unused)
	mov tmod,#0x00
	mov th0,#0xff
	mov tl0,#0x10
	setb tr0
	jnb tf0,.
	clr tr0
	anl tl0,#0x1f
	mov slot,tl0
	mov slot+1,th0
	slot = slot + 2
	clr tf0
	; mode 2 on timer 1: reload from TH1, count the overflows in a fixed loop
	mov tmod,#0x20
	mov th1,#0xf0
	mov tl1,#0xfa
	mov r2,#40
	mov r3,#0
	setb tr1
1$:	jbc tf1,2$
	sjmp 3$
2$:	inc r3
3$:	djnz r2,1$
	clr tr1
	mov slot,r3
	mov slot+1,tl1
	slot = slot + 2
	; mode 3: TL0 on TR0 sets TF0, TH0 on TR1 sets TF1; timer 1 in mode 3 holds
	mov tmod,#0x33
	mov tl0,#0xf8
	mov th0,#0xfc
	mov tl1,#0x55
	mov th1,#0x66
	setb tr0
	setb tr1
	mov r2,#10
	djnz r2,.
	clr tr0
	clr tr1
	mov slot,tl0
	mov slot+1,th0
	mov slot+2,tl1
	mov slot+3,th1
	mov slot+4,tcon
	slot = slot + 5
	anl tcon,#0x0f
	; GATE: timer 0 counts only while INT0 (P3.2) is high
	setb it0
	mov tmod,#0x09
	mov tl0,#0
	mov th0,#0
	setb tr0
	nop
	nop
	clr p3.2
	nop
	nop
	nop
	nop
	setb p3.2
	clr tr0
	mov slot,tl0
	mov slot+1,tcon
	slot = slot + 2
	mov tcon,#0
	; counters on T0 (P3.4) and T1 (P3.5): one count per pulse
	mov tmod,#0x55
	mov tl0,#0xfe
	mov th0,#0xff
	mov tl1,#0
	mov th1,#0
	setb tr0
	setb tr1
	mov r2,#3
4$:	clr p3.4
	setb p3.4
	clr p3.5
	setb p3.5
	djnz r2,4$
	nop
	nop
	clr tr0
	clr tr1
	mov slot,tl0
	mov slot+1,th0
	mov slot+2,tl1
	mov slot+3,tcon
	slot = slot + 4
	mov a,#0
	HALT

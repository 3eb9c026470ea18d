; The polled sender in mode 3.
	SCON_VALUE = 0xc8
	PCON_VALUE = 0x00
	TH1_VALUE = 0xfe
	.include "serial_polled.inc"

; The polled sender in mode 2.
	SCON_VALUE = 0x88
	PCON_VALUE = 0x80
	TH1_VALUE = 0xff
	.include "serial_polled.inc"

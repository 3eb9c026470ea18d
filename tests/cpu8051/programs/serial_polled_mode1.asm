; The polled sender in mode 1.
	SCON_VALUE = 0x40
	PCON_VALUE = 0x80
	TH1_VALUE = 0xfd
	.include "serial_polled.inc"

; The interrupt-driven echo in mode 3.
	SCON_VALUE = 0xc0
	PCON_VALUE = 0x00
	TH1_VALUE = 0xfe
	.include "serial_echo.inc"

; The interrupt-driven echo in mode 2.
	SCON_VALUE = 0x80
	PCON_VALUE = 0x80
	TH1_VALUE = 0xff
	.include "serial_echo.inc"

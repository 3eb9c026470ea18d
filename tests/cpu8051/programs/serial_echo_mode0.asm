; The interrupt-driven echo in mode 0.
	SCON_VALUE = 0x00
	PCON_VALUE = 0x00
	TH1_VALUE = 0xff
	.include "serial_echo.inc"

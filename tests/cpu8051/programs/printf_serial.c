/* Prints through putchar on the serial port, polled, in the mode the build
 * chooses (SERIAL_MODE 0 to 3; with TIMER2_BAUD the 8052's timer 2 clocks
 * modes 1 and 3), then ends by reading the xdata byte at 0x7654, where a
 * run can stop. */
#include <8052.h>
#include <stdio.h>

static volatile __xdata __at(0x7654) unsigned char finished;

int putchar(int c)
{
    SBUF = (unsigned char)c;
    while (!TI)
        ;
    TI = 0;
    return c;
}

static void start_port(void)
{
#if SERIAL_MODE == 0
    SCON = 0x00;
#elif SERIAL_MODE == 2
    PCON |= 0x80; /* fosc/32 */
    SCON = 0x88;  /* TB8 set */
#else
    SCON = SERIAL_MODE == 1 ? 0x40 : 0xC8;
#ifdef TIMER2_BAUD
    RCAP2H = 0xFF; /* fosc / (32 * 13) */
    RCAP2L = 0xF3;
    T2CON = 0x34;  /* RCLK, TCLK, TR2 */
#else
    TMOD = 0x20;
    TH1 = TL1 = 0xF3; /* fosc / (32 * 12 * 13) */
    TR1 = 1;
#endif
#endif
}

void main(void)
{
    int i;
    start_port();
    printf("Mode %d: %s\r\n", SERIAL_MODE, "hello");
    for (i = -2; i <= 2; i++)
        printf("%3d|%-4x|%c\r\n", i * 100, (unsigned)(i * 4660) & 0xFFFF, 'a' + i + 2);
    (void)finished;
}

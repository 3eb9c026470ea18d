/* Benchmark: sends text without a pause at mode 1's fastest rate on a
   12 MHz crystal, 62500 baud (timer 1 reloading 0xFF, SMOD set): lines of
   64 characters ended by CR LF, about 6,000 bytes a simulated second. */
#include <8051.h>

static const char __code line[] =
    "The quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHI\r\n";

void main(void)
{
    unsigned char at;
    SCON = 0x40; /* mode 1 */
    PCON |= 0x80;
    TMOD = 0x20;
    TH1 = TL1 = 0xFF;
    TR1 = 1;
    for (;;) {
        for (at = 0; line[at]; at++) {
            SBUF = line[at];
            while (!TI)
                ;
            TI = 0;
        }
    }
}

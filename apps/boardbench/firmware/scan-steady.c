/* Benchmark: scans eight unchanging digits as fast as it can, with no digit
   selected while the segments change. */
#include <8051.h>

static const unsigned char __code digits[8] = {0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80};

void main(void)
{
    unsigned char digit;
    for (;;) {
        for (digit = 0; digit < 8; digit++) {
            P2 = 0xFF;
            P0 = digits[digit];
            P2 = (unsigned char)~(0x80 >> digit);
        }
    }
}

/* Benchmark: scans eight digits as fast as it can, with new content on
   every pass (a counter shown in binary across the segments) and no digit
   selected while the segments change. */
#include <8051.h>

void main(void)
{
    unsigned char digit, pass = 0;
    for (;;) {
        for (digit = 0; digit < 8; digit++) {
            P2 = 0xFF;
            P0 = (unsigned char)(pass + digit);
            P2 = (unsigned char)~(0x80 >> digit);
        }
        pass++;
    }
}

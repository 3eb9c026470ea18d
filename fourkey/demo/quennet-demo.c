/* Four-key board demo: each held key lights its pair of LEDs.
   Key k sits on P3.(2 + k) and reads 0 while held; LEDs light at 0. */
#include <8051.h>

void main(void)
{
    for (;;) {
        unsigned char held = (unsigned char)(~P3 >> 2) & 0x0F;
        unsigned char lit = 0;
        unsigned char key;
        for (key = 0; key < 4; key++) {
            if (held & (1 << key))
                lit |= (unsigned char)(3 << (2 * key));
        }
        P1 = (unsigned char)~lit;
    }
}

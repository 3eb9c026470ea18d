/* The program whose linker map is the reader's fixture: counter.map beside
   it is what `sdcc -mmcs51 counter.c` (SDCC 4.2) wrote, with most of the
   linker's own area symbols and of the headers' SFR declarations cut out.
   It has a symbol in every space the map tells apart, a variable placed
   with __at, and two overlaid parameters at one address. */
#include <8051.h>

unsigned char counter;
__xdata unsigned char buffer[16];
__xdata __at(0x8000) unsigned char latch;
__idata unsigned char stack_copy[4];
const unsigned char table[] = {1, 2, 3};

void delay(unsigned int n) {
  while (n--)
    ;
}

void tick(void) __interrupt(1) { counter++; }

void main(void) {
  for (;;) {
    P1 = ~P1;
    delay(1000);
    buffer[counter & 15] = table[counter % 3];
    latch = counter;
    stack_copy[0] = counter;
  }
}

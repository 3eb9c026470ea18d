/* A C program mix for the speed benchmark: 16- and 32-bit arithmetic
   (SDCC's library routines), loops over arrays in internal and external
   RAM, and a 4 kHz tick from timer 0 whose interrupt keeps a clock. Runs
   for ever. */
#include <8051.h>

#define TICK_RELOAD 6 /* mode 2: an overflow every 250 cycles */

static volatile unsigned int ticks;
static volatile unsigned char seconds;

void timerTick(void) __interrupt(1)
{
    if (++ticks == 4000) {
        ticks = 0;
        seconds++;
    }
}

static __xdata unsigned char sieve[256];
static unsigned char sorted[16];

static unsigned long mix32(unsigned long x, unsigned int k)
{
    return x * 1103515245UL + k;
}

static unsigned char primes(void)
{
    unsigned int i, j;
    unsigned char count = 0;
    for (i = 0; i < 256; i++)
        sieve[i] = 1;
    for (i = 2; i < 256; i++) {
        if (!sieve[i])
            continue;
        count++;
        for (j = i + i; j < 256; j += i)
            sieve[j] = 0;
    }
    return count;
}

static void sort(unsigned long seed)
{
    unsigned char i, j, t;
    for (i = 0; i < 16; i++) {
        seed = mix32(seed, i);
        sorted[i] = (unsigned char)(seed >> 16);
    }
    for (i = 0; i < 15; i++) {
        for (j = 0; j < 15 - i; j++) {
            if (sorted[j] > sorted[j + 1]) {
                t = sorted[j];
                sorted[j] = sorted[j + 1];
                sorted[j + 1] = t;
            }
        }
    }
}

void main(void)
{
    unsigned long seed = 1;
    unsigned int quotient;
    TMOD = 0x02;
    TH0 = TICK_RELOAD;
    TL0 = TICK_RELOAD;
    ET0 = 1;
    EA = 1;
    TR0 = 1;
    for (;;) {
        seed = mix32(seed, ticks);
        quotient = (unsigned int)(seed % 10007u) / (seconds + 3);
        sort(seed);
        P1 = primes() ^ (unsigned char)quotient ^ sorted[0];
    }
}

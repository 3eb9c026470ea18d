/* Full experiment board demo, for a 12 MHz crystal.
   - P1: a running light, one LED stepping every 120 ms.
   - Display (P0 segments, P2 digit select, both active low): the last key
     pressed on the keypad at the left, the pulse count in the middle, and a
     counter on the right that counts up every 100 ms.
   - Keypad: rows driven low on P3.7..P3.4, columns read on P3.3..P3.0.
   - Pulses: timer 0 counts the falling edges on P3.4 (T0), where the board's
     1 Hz pulse source is wired. P3.4 is also the keypad's bottom row, so the
     program stops the count while it drives that row itself. */
#include <8051.h>

#define BLANK 0xFF
#define NO_KEY 0xFF
#define TICKS_PER_LIGHT 12 /* 10 ms ticks: 120 ms */
#define TICKS_PER_COUNT 10

/* Segment bytes of the hexadecimal digits: bit 0 = a ... bit 6 = g, bit 7
   the point; a 0 bit lights the segment. */
static const unsigned char __code hexDigits[16] = {
    0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8,
    0x80, 0x90, 0x88, 0x83, 0xC6, 0xA1, 0x86, 0x8E};

static volatile unsigned char ticks; /* 10 ms each, from timer 1 */
static unsigned char display[8];     /* index 0 is the leftmost digit */

void tick(void) __interrupt(3)
{
    TH1 = 0xD8; /* 65536 - 10000 cycles */
    TL1 = 0xF0;
    ticks++;
}

/* The label of the pressed key, or NO_KEY: key k = 4 * row + column is
   labelled 15 - k. */
static unsigned char scanKeypad(void)
{
    unsigned char row, column, columns;
    for (row = 0; row < 4; row++) {
        unsigned char rowLine = 0x80 >> row;
        if (rowLine == 0x10)
            TR0 = 0;
        P3 = (unsigned char)~rowLine;
        columns = P3 & 0x0F;
        P3 = 0xFF;
        TR0 = 1;
        for (column = 0; column < 4; column++) {
            if (!(columns & (0x08 >> column)))
                return 15 - (4 * row + column);
        }
    }
    return NO_KEY;
}

static void delay(void)
{
    unsigned char n;
    for (n = 0; n < 120; n++)
        ;
}

/* One pass over the eight digits: no digit selected while the segments
   change, so that no digit ever shows its neighbour's segments. */
static void scanDisplay(void)
{
    unsigned char digit;
    for (digit = 0; digit < 8; digit++) {
        P2 = 0xFF;
        P0 = display[digit];
        P2 = (unsigned char)~(0x80 >> digit);
        delay();
    }
    P2 = 0xFF;
}

static void showDecimal(unsigned int value, unsigned char first, unsigned char count)
{
    unsigned char i = first + count;
    while (i-- > first) {
        display[i] = hexDigits[value % 10];
        value /= 10;
    }
}

void main(void)
{
    unsigned char light = 0xFE;
    unsigned char lastLight = 0, lastCount = 0;
    unsigned char key, lastKey = NO_KEY, pulses = 0xFF;
    unsigned int counter = 0;

    TMOD = 0x15; /* timer 1: 16-bit timer; timer 0: 16-bit counter of T0 */
    TH1 = 0xD8;
    TL1 = 0xF0;
    TH0 = 0;
    TL0 = 0;
    ET1 = 1;
    EA = 1;
    TR1 = 1;
    TR0 = 1;
    P1 = light;
    display[0] = BLANK;
    display[1] = BLANK;
    showDecimal(counter, 4, 4);

    /* The figures are worked out only when they change, so that every digit
       is lit for the same share of the time. */
    for (;;) {
        scanDisplay();
        if ((unsigned char)(ticks - lastLight) >= TICKS_PER_LIGHT) {
            lastLight += TICKS_PER_LIGHT;
            light = (unsigned char)((light << 1) | (light >> 7));
            P1 = light;
        }
        if ((unsigned char)(ticks - lastCount) >= TICKS_PER_COUNT) {
            lastCount += TICKS_PER_COUNT;
            counter = counter == 9999 ? 0 : counter + 1;
            showDecimal(counter, 4, 4);
        }
        key = scanKeypad();
        if (key != NO_KEY && key != lastKey) {
            lastKey = key;
            display[0] = hexDigits[key];
        }
        if (TL0 != pulses) {
            pulses = TL0;
            showDecimal(pulses % 100, 2, 2);
        }
    }
}

/* Serial port demo, for a 12 MHz crystal: 4800 baud, 8 data bits, no
   parity, one stop bit (mode 1, timer 1 in mode 2 as the baud clock with
   SMOD = 1). It greets, then reads lines: each byte typed comes back at
   once, since a terminal shows only what it receives; backspace rubs out the
   last character; Enter sends the line back in upper case.
   Text in GBK (code page 936) passes through: the byte after a lead byte is
   the second half of a character, never a letter, and a character is rubbed
   out whole. */
#include <8051.h>

#define LINE_SIZE 64
#define TH1_4800_BAUD 0xF3 /* 12 MHz / 12 / 16 / 13 = 4808 baud */

#define BACKSPACE 0x08
#define LINE_FEED 0x0A
#define CARRIAGE_RETURN 0x0D
#define DELETE 0x7F

static __code const char greeting[] =
    "8051 serial demo: type a line and press Enter; it comes back in upper case.\r\n";
static __code const char prompt[] = "> ";

static unsigned char line[LINE_SIZE];
static unsigned char length;

static void send(unsigned char byte)
{
    SBUF = byte;
    while (!TI)
        ;
    TI = 0;
}

static void sendText(__code const char *text)
{
    while (*text)
        send(*text++);
}

static unsigned char receive(void)
{
    while (!RI)
        ;
    RI = 0;
    return SBUF;
}

static unsigned char isLead(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

/* Where the line's last character starts: the line read from its start,
   a lead byte and the byte after it making one character. */
static unsigned char lastCharacter(void)
{
    unsigned char at = 0, start = 0;
    while (at < length) {
        start = at;
        at += isLead(line[at]) && at + 1 < length ? 2 : 1;
    }
    return start;
}

static void rubOut(void)
{
    unsigned char start = lastCharacter();
    for (; length > start; length--)
        sendText("\b \b");
}

static void sendUpperCase(void)
{
    unsigned char at;
    for (at = 0; at < length; at++) {
        unsigned char byte = line[at];
        if (isLead(byte) && at + 1 < length) {
            send(byte);
            send(line[++at]);
        } else {
            send(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
        }
    }
}

/* What becomes of the byte after a lead byte: kept with it, or dropped
   with a lead byte the full line had no room for. */
enum { NO_TRAIL, KEEP_TRAIL, DROP_TRAIL };

void main(void)
{
    unsigned char byte, previous = 0, trail = NO_TRAIL;

    SCON = 0x50; /* mode 1, receiver on */
    PCON |= 0x80; /* SMOD: twice the baud rate */
    TMOD = 0x20; /* timer 1 in mode 2, auto-reload */
    TH1 = TL1 = TH1_4800_BAUD;
    TR1 = 1;

    sendText(greeting);
    sendText(prompt);
    for (;;) {
        byte = receive();
        if (byte == CARRIAGE_RETURN || byte == LINE_FEED) {
            /* CR LF, as a file from Windows ends its lines, is one line end. */
            if (!(byte == LINE_FEED && previous == CARRIAGE_RETURN)) {
                sendText("\r\n");
                sendUpperCase();
                sendText("\r\n");
                sendText(prompt);
                length = 0;
            }
            trail = NO_TRAIL;
        } else if (byte == BACKSPACE || byte == DELETE) {
            rubOut();
            trail = NO_TRAIL;
        } else if (trail == DROP_TRAIL) {
            trail = NO_TRAIL;
        } else if (trail == KEEP_TRAIL || byte >= ' ') {
            /* A full line takes no more, and a character whole or not at all;
               other control bytes are left out. */
            unsigned char room = trail == KEEP_TRAIL || !isLead(byte) ? 1 : 2;
            if (length + room <= LINE_SIZE) {
                line[length++] = byte;
                send(byte);
                trail = room == 2 ? KEEP_TRAIL : NO_TRAIL;
            } else {
                trail = room == 2 ? DROP_TRAIL : NO_TRAIL;
            }
        }
        previous = byte;
    }
}

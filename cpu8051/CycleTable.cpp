#include "CycleTable.h"

// Rows are the high nibble of the opcode, columns the low nibble.
const uint8_t kCycleTable[256] = {
    // 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x: NOP AJMP LJMP RR INC
    2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 1x: JBC ACALL LCALL RRC DEC
    2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 2x: JB AJMP RET RL ADD
    2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 3x: JNB ACALL RETI RLC ADDC
    2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 4x: JC AJMP ORL
    2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 5x: JNC ACALL ANL
    2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 6x: JZ AJMP XRL
    2, 2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 7x: JNZ ACALL ORL-C JMP MOV
    2, 2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 8x: SJMP AJMP ANL-C MOVC DIV MOV
    2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 9x: MOV-DPTR ACALL MOV-bit MOVC SUBB
    2, 2, 1, 2, 4, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // Ax: ORL-C AJMP MOV-C INC-DPTR MUL - MOV
    2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // Bx: ANL-C ACALL CPL CJNE
    2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // Cx: PUSH AJMP CLR SWAP XCH
    2, 2, 1, 1, 1, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,  // Dx: POP ACALL SETB DA DJNZ XCHD
    2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // Ex: MOVX AJMP CLR MOV
    2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // Fx: MOVX ACALL CPL MOV
};

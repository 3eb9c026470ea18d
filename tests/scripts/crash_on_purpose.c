/* Reads address 0: a program that crashes, for checking how a crash under
   the project's Wine prefix is reported. */
int main(void) {
  volatile int* nowhere = 0;
  return *nowhere;
}

// An executable that is only read, never run: the version record tests look
// at the section the build gives it.
int main() {
  return 0;
}

// The yardstick of command_start_bench: a C++ program that starts, prints a
// line and ends, with the C++ runtime loaded as varnock-sim loads it.
#include <iostream>

int main() {
  std::cout << "ready\n";
  return 0;
}

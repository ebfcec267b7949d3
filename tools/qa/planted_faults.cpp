// Faults planted on purpose, one per argument, to show that the sanitizer build's
// flags and options turn each kind into a failed run. Built and run by
// tools/qa/sanitizer_check.sh; never part of the game or the test suite.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
volatile double g_huge = 1e300;
volatile int g_big = INT_MAX;
volatile int g_index = 8;
}  // namespace

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  if (what == "float-cast") {
    int n = static_cast<int>(g_huge);  // a huge number cast to an int
    std::printf("%d\n", n);
  } else if (what == "signed-overflow") {
    int n = g_big + 1;
    std::printf("%d\n", n);
  } else if (what == "heap-overflow") {
    int* a = new int[8];
    a[g_index] = 1;
    std::printf("%d\n", a[0]);
    delete[] a;
  } else if (what == "leak") {
    char* p = static_cast<char*>(std::malloc(64));
    std::strcpy(p, "lost");
    p = nullptr;
  } else if (what == "none") {
    std::printf("clean\n");
  } else {
    return 2;
  }
  return 0;
}

// Writes the pack's RESOURCE.ini to the path given on the command line.

#include <cstdio>

#include "common/file_io.h"
#include "tools/resource_pack/pack_layout.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <RESOURCE.ini>\n", argv[0]);
    return 2;
  }
  if (!quiverly::WriteFileAtomically(argv[1], quiverly::pack::ResourceIniText())) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// Writes the pack's sounds as WAV files into the folder given on the command line.

#include <cstdio>
#include <filesystem>

#include "common/file_io.h"
#include "tools/resource_pack/pack_layout.h"
#include "tools/sound_gen/sound_designs.h"
#include "tools/sound_gen/wav_file.h"

// Renders every pack sound from number 0 up to kSoundCount minus one, encodes it as WAV and writes
// it atomically, under the pack's file name for that number, into the folder given as the only
// argument. A wrong argument count returns 2, and the first failed write returns 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <sound folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (int no = 0; no < quiverly::pack::kSoundCount; ++no) {
    const std::string bytes = quiverly::soundgen::EncodeWav(quiverly::soundgen::DesignSound(no));
    const std::filesystem::path file = folder / quiverly::pack::SoundFileName(no);
    if (!quiverly::WriteFileAtomically(file, bytes)) {
      std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}

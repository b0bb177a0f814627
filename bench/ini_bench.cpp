// How long reading the settings and the key map takes, and how fast a key becomes a segment.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "common/key_codes.h"
#include "scorer/engine/settings.h"

namespace {

std::string DataFile(const char* name) {
  return quiverly::ReadWholeFile(std::filesystem::path(QUIVERLY_DATA_DIR) / name).value_or("");
}

void BM_LoadSettings(benchmark::State& state) {
  const std::string bytes = DataFile("QUIVERLY.ini");
  for (auto _ : state) {
    benchmark::DoNotOptimize(quiverly::ScorerSettings::Load(quiverly::IniFile::Parse(bytes)));
  }
}
BENCHMARK(BM_LoadSettings);

void BM_KeyToSegment(benchmark::State& state) {
  quiverly::KeyCodeMap map;
  quiverly::LoadKeyCodesFrom(map, quiverly::IniFile::Parse(DataFile("KEYCODE.ini")));
  int key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.SegmentForKey(key));
    key = (key + 7) & 255;
  }
}
BENCHMARK(BM_KeyToSegment);

}  // namespace

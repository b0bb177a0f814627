#include "scorer/app/font_setup.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace quiverly {
namespace {

// Made and waited for on the main thread only.
std::future<void>& Setup() {
  static std::future<void> setup;
  return setup;
}

}  // namespace

FontSetupAhead::FontSetupAhead() {
  Setup() = std::async(std::launch::async, [] { FcInit(); });
}

FontSetupAhead::~FontSetupAhead() { WaitForFontSetup(); }

void WaitForFontSetup() {
  if (Setup().valid()) Setup().get();
}

}  // namespace quiverly

#include "scorer/app/font_setup.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace quiverly {
namespace {

// Made and waited for on the main thread only.
std::future<void>& Setup() {
  static std::future<void> setup;
  return setup;
}

}  // namespace

FontSetupAhead::FontSetupAhead() {
  try {
    Setup() = std::async(std::launch::async, [] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt sets fontconfig up at the first text, as without this.
  }
}

FontSetupAhead::~FontSetupAhead() { WaitForFontSetup(); }

void WaitForFontSetup() {
  if (Setup().valid()) Setup().get();
}

}  // namespace quiverly

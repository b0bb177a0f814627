/*
 * Implements Uio on libhidbridge.so, loaded with dlopen at the first call and reached through six
 * function pointers. Loading is tried only once: the first candidate path that opens wins, and a
 * library lacking any of the six uio_ symbols is closed and counts as not loaded. Without a
 * library, Find, Out and Inp return 1 and GetDevs, SelDev and Free return 0.
 */
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

#include "common/program_folder.h"
#include "usbio_driver/uio.h"

namespace quiverly {
namespace {

class HidBridgeUio : public Uio {
 public:
  explicit HidBridgeUio(std::vector<std::string> candidates) : candidates_(std::move(candidates)) {}
  // The library stays loaded for the object's whole life, and the function pointers are only valid
  // until it closes here.
  ~HidBridgeUio() override {
    if (handle_) dlclose(handle_);
  }

  int Find() override { return Loaded() ? find_() : 1; }
  int GetDevs() override { return Loaded() ? getdevs_() : 0; }
  int SelDev(int index) override { return Loaded() ? seldev_(index) : 0; }
  // The third argument is the library's flag, always 0.
  int Out(int port, int value) override { return Loaded() ? out_(port, value, 0) : 1; }
  int Inp(int& value, int port) override {
    if (!Loaded()) return 1;
    // The library writes through a 32-bit int; the caller's value changes only on success, so a
    // failed read leaves it as it was.
    std::int32_t v = 0;
    const int result = inp_(&v, port, 0);
    if (result == 0) value = v;
    return result;
  }
  int Free() override { return Loaded() ? free_() : 0; }

 private:
  using NoArg = std::int32_t (*)();
  using OneArg = std::int32_t (*)(std::int32_t);
  using OutFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t);
  using InpFn = std::int32_t (*)(std::int32_t*, std::int32_t, std::int32_t);

  // Loaded at the first call; a library that could not be loaded is not tried again.
  bool Loaded() {
    if (tried_) return handle_ != nullptr;
    tried_ = true;
    std::string why;
    for (const std::string& path : candidates_) {
      handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle_) break;
      // Only the last failing path's dlerror text is kept for the message.
      if (const char* e = dlerror()) why = e;
    }
    if (!handle_) {
      std::fprintf(stderr, "boardwire: the USB-IO library libhidbridge.so could not be loaded%s%s\n",
                   why.empty() ? "" : ": ", why.c_str());
      return false;
    }
    find_ = reinterpret_cast<NoArg>(dlsym(handle_, "uio_find"));
    getdevs_ = reinterpret_cast<NoArg>(dlsym(handle_, "uio_getdevs"));
    seldev_ = reinterpret_cast<OneArg>(dlsym(handle_, "uio_seldev"));
    out_ = reinterpret_cast<OutFn>(dlsym(handle_, "uio_out"));
    inp_ = reinterpret_cast<InpFn>(dlsym(handle_, "uio_inp"));
    free_ = reinterpret_cast<NoArg>(dlsym(handle_, "uio_free"));
    // All six must resolve; a partial set is closed, and with tried_ already set every later call
    // fails without loading again.
    if (!find_ || !getdevs_ || !seldev_ || !out_ || !inp_ || !free_) {
      std::fprintf(stderr, "boardwire: libhidbridge.so lacks one of the uio_ functions\n");
      dlclose(handle_);
      handle_ = nullptr;
    }
    return handle_ != nullptr;
  }

  std::vector<std::string> candidates_;
  bool tried_ = false;
  void* handle_ = nullptr;
  NoArg find_ = nullptr, getdevs_ = nullptr, free_ = nullptr;
  OneArg seldev_ = nullptr;
  OutFn out_ = nullptr;
  InpFn inp_ = nullptr;
};

}  // namespace

std::unique_ptr<Uio> MakeHidBridgeUio(std::vector<std::string> candidates) {
  return std::make_unique<HidBridgeUio>(std::move(candidates));
}

std::vector<std::string> HidBridgeCandidates() {
  const std::filesystem::path exe = ExecutableFolder();
  // The build folder beside the executable is tried before the installation path given by
  // QUIVERLY_HIDBRIDGE_FROM_BIN.
  return {(exe / "libhidbridge.so").string(), (exe / QUIVERLY_HIDBRIDGE_FROM_BIN / "libhidbridge.so").string()};
}

}  // namespace quiverly

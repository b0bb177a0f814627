#pragma once
// Setting up fontconfig (reading its configuration and the cache of the installed fonts) is the
// largest single part of the first text a start draws. It needs nothing of Qt, so it runs on a
// thread of its own while the application object is made and the window built, and the first
// paint waits for what is left of it.

namespace quiverly {

// Starts the setup; the object waits for it when it goes, so that no thread outlives main.
class FontSetupAhead {
 public:
  FontSetupAhead();
  ~FontSetupAhead();
  FontSetupAhead(const FontSetupAhead&) = delete;
  FontSetupAhead& operator=(const FontSetupAhead&) = delete;
};

// Waits for a setup started ahead, if one runs: before the first text is measured or drawn. Done
// twice or without a setup ahead it returns at once. Fontconfig would also set itself up when Qt
// first asks for a font, so a text drawn earlier elsewhere is still right, only slower.
void WaitForFontSetup();

}  // namespace quiverly

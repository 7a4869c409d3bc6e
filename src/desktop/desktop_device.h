/*
 * Answers the engine's questions to the device with SDL and the standard library, and takes from
 * the options whether to pass for a phone.
 */
#pragma once

#include <iostream>
#include <random>

#include "desktop/sdl_support.h"
#include "engine/platform.h"

namespace morvel {

class DesktopDevice final : public Device {
 public:
  DesktopDevice(SDL_Window* window, bool phone) : window(window), phone(phone) {}

  bool is_phone() const override { return phone; }

  // Both ends can come up, and `lowest` must not exceed `highest`.
  int random(int lowest, int highest) override {
    return std::uniform_int_distribution{lowest, highest}(generator);
  }

  void log(std::string_view line) override { std::cout << line << std::endl; }

  void message_box(std::string_view text) override {
    // A string view need not end in a null, which SDL expects, hence the copy.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, SDL_GetWindowTitle(window),
                             std::string{text}.c_str(), window);
  }

  void open_link(std::string_view address) override { SDL_OpenURL(std::string{address}.c_str()); }

  std::string clipboard() override {
    const Owned<char, SDL_free> text{SDL_GetClipboardText()};
    // Null becomes an empty text. The result is copied before `text` frees SDL's memory.
    return text ? text.get() : "";
  }

  void set_clipboard(std::string_view text) override {
    SDL_SetClipboardText(std::string{text}.c_str());
  }

  /// The clipboard stands in for a share sheet.
  void share(std::string_view text) override { set_clipboard(text); }

 private:
  SDL_Window* window;
  const bool phone;
  std::mt19937 generator{std::random_device{}()};
};

}  // namespace morvel

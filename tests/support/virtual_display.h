#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace morvel {

/// Runs a command through the shell in the folder, as a process that ends with the test, however
/// that ends.
pid_t spawn(const std::filesystem::path& folder, const std::string& command);

/// Waits generously for the condition, and throws `std::runtime_error` if it does not come.
void wait_until(const std::string& what, const std::function<bool()>& condition);

/// An X server of its own, with one screen, for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay(const std::filesystem::path& folder, int width, int height);
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// As `DISPLAY` takes it, such as ":12".
  const std::string& name() const { return display; }

 private:
  std::string display;
  pid_t server = 0;
};

}  // namespace morvel

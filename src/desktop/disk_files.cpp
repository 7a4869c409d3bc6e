/*
 * Reads from the working folder first and from the shipped one when the file is missing there. A
 * write fills and syncs a temporary file, then renames it over the target, so a failure halfway
 * leaves the old content whole. An own file that exists but cannot be read is reported as such and
 * not replaced by the shipped one.
 */
#include "desktop/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace morvel {
namespace {

namespace fs = std::filesystem;
using Status = FileSystem::Contents::Status;

constexpr std::uintmax_t largest_file = 16 << 20;

FileSystem::Contents read_file(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // No file can have a name that is too long, so that error counts as missing and not as
  // unreadable.
  if (!fs::status_known(status) && error != std::errc::filename_too_long) {
    return {Status::Unreadable};
  }
  if (!fs::is_regular_file(status)) return {Status::Missing};

  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > largest_file) return {Status::Unreadable};
  std::string bytes(size, '\0');
  std::ifstream file{path, std::ios::binary};
  // Fails too if the file has shrunk since its size was taken.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return {Status::Unreadable};
  return {Status::Read, std::move(bytes)};
}

bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // The system may take only a part: of 10 bytes with 4 written, 6 are left for the next turn.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool write_and_sync(const fs::path& path, std::string_view bytes) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  const bool stored = write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
  // `close` comes first in the condition, so the descriptor is released even when storing failed.
  return ::close(descriptor) == 0 && stored;
}

/// Makes a rename last, so that a power cut cannot keep a later write and lose an earlier one.
void sync_folder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

FileSystem::Contents DiskFiles::read(const std::string& path) {
  Contents own = read_file(working / path);
  return own.status == Status::Missing ? read_file(shipped / path) : std::move(own);
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
  const fs::path target = working / path;
  // It lies in the target's own folder, because a rename cannot cross file systems.
  const fs::path temporary = target.string() + ".tmp";
  std::error_code ignored;
  fs::create_directories(target.parent_path(), ignored);
  if (!write_and_sync(temporary, bytes) || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  sync_folder(target.parent_path());
  return true;
}

bool DiskFiles::remove(const std::string& path) {
  // A file that is already absent counts as removed. A shipped one of the same path shows through
  // again.
  return ::unlink((working / path).c_str()) == 0 || errno == ENOENT || errno == ENAMETOOLONG;
}

}  // namespace morvel

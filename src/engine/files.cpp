/*
 * Gives access to the working directory by checked names and shares each open INI document among
 * its holders. Opening counts a holder and closing takes one off; the last one out triggers the
 * write. Failures to save or remove pass through checked(), which logs each one and shows a
 * message once per path.
 */
#include "engine/files.h"

#include <algorithm>
#include <utility>

namespace morvel {
namespace {

using Status = FileSystem::Contents::Status;

/// Empty for a name that does not stay inside the working directory.
std::string path_of(std::string_view name) {
  std::string path{name};
  std::ranges::replace(path, '\\', '/');
  // The added slashes let one search find a ".." at the start, middle or end: "a/.." becomes
  // "/a/../" and matches, while "a..b" does not.
  const bool climbs = ('/' + path + '/').find("/../") != std::string::npos;
  const bool cut_short = path.find('\0') != std::string::npos;
  return path.starts_with('/') || climbs || cut_short ? std::string{} : path;
}

}  // namespace

IniFile Files::open(std::string_view name) {
  const auto [hold, first] = holds.try_emplace(path_of(name));
  // Only the first holder reads the file; later ones get the document as it stands in memory, with
  // changes not yet written.
  if (first) {
    const auto [status, bytes] = read(hold->first);
    hold->second = {IniDocument::parse(bytes), status == Status::Unreadable};
  }
  ++hold->second.holders;
  // An IniFile cannot be copied and is built directly in the caller's place, so each count here is
  // matched by one release.
  return {*this, hold};
}

bool Files::exists(std::string_view name) { return read(path_of(name)).status != Status::Missing; }

bool Files::write(std::string_view name, std::string_view bytes) {
  const std::string path = path_of(name);
  const auto old = read(path);
  // A file that already has these bytes is left alone and counts as written.
  return (old.status == Status::Read && old.bytes == bytes) || replace(path, bytes);
}

bool Files::copy(std::string_view from, std::string_view to) {
  const auto source = read(path_of(from));
  if (source.status == Status::Missing) {
    device.log("No file to copy: " + std::string{from});
    return false;
  }
  if (source.status == Status::Unreadable) return checked(false, path_of(to));
  return write(to, source.bytes);
}

bool Files::remove(std::string_view name) {
  const std::string path = path_of(name);
  return path.empty() || checked(file_system.remove(path), path);
}

FileSystem::Contents Files::read(const std::string& path) {
  return path.empty() ? FileSystem::Contents{} : file_system.read(path);
}

bool Files::replace(const std::string& path, std::string_view bytes) {
  return !path.empty() && checked(file_system.write(path, bytes), path);
}

bool Files::release(Holds::iterator hold) {
  if (--hold->second.holders > 0) return true;
  // The entry leaves the map but lives on in this node until the function returns, so the document
  // can still be written. The next open reads the file anew.
  const auto released = holds.extract(hold);
  const Hold& file = released.mapped();
  if (!file.document.changed()) return true;
  // The changes were made to a document that never held the file's contents, so writing them would
  // wipe out what is there.
  if (file.unreadable) return checked(false, released.key());
  return replace(released.key(), file.document.serialise());
}

bool Files::checked(bool succeeded, const std::string& path) {
  if (succeeded) return true;
  const std::string message = "Could not save changes to " + path;
  device.log(message);
  if (reported.insert(path).second) device.message_box(message);
  return false;
}

// The pointer is cleared on the first call, so the destructor does not release the hold again
// after an early close.
bool IniFile::close() { return !files || std::exchange(files, nullptr)->release(hold); }

}  // namespace morvel

#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/ini_document.h"
#include "engine/platform.h"

namespace morvel {

class IniFile;

/// The files of the working directory. A name that would lead out of it counts as a missing file.
/// A failure leaves the old file whole, and the player is told of it once for each file.
class Files {
 public:
  Files(FileSystem& file_system, Device& device) : file_system(file_system), device(device) {}

  /// A missing file opens as an empty document.
  IniFile open(std::string_view name);
  bool exists(std::string_view name);

  // Each tells whether it did its job, and leaves a file alone that is as it should be. There is no
  // rename: a copy and a removal leave the caller room to update whatever names the file in
  // between.
  bool write(std::string_view name, std::string_view bytes);
  bool copy(std::string_view from, std::string_view to);
  bool remove(std::string_view name);

 private:
  friend class IniFile;

  struct Hold {
    IniDocument document;
    bool unreadable = false;
    int holders = 0;
  };
  using Holds = std::map<std::string, Hold>;

  FileSystem::Contents read(const std::string& path);
  bool replace(const std::string& path, std::string_view bytes);
  bool release(Holds::iterator hold);
  bool checked(bool succeeded, const std::string& path);

  FileSystem& file_system;
  Device& device;
  Holds holds;
  std::set<std::string> reported;
};

/// A hold on an INI file. Nested holds share one document, and the last to let go writes it back
/// if it has changed.
class IniFile {
 public:
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  ~IniFile() { close(); }

  IniDocument& operator*() const { return hold->second.document; }
  IniDocument* operator->() const { return &hold->second.document; }

  /// A file that is there but could not be read shows as empty and is never written back. A caller
  /// who would act on that emptiness asks here first; a no counts as a failure.
  bool ensure_readable() const { return files->checked(!hold->second.unreadable, hold->first); }

  /// Lets go early, for a caller that must know whether the changes were stored.
  bool close();

 private:
  friend class Files;
  IniFile(Files& files, Files::Holds::iterator hold) : files(&files), hold(hold) {}

  Files* files;
  Files::Holds::iterator hold;
};

}  // namespace morvel

#pragma once

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <filesystem>

namespace morvel {

/// Decodes an Ogg Vorbis file into OpenAL buffers. One that cannot be read fills none.
class VorbisFile {
 public:
  explicit VorbisFile(const std::filesystem::path& path);
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;
  ~VorbisFile();

  bool fill_with_all(ALuint buffer);
  /// The next stretch; after the last sample comes the first.
  bool fill_looping(ALuint buffer, double seconds);
  void rewind();

 private:
  bool fill(ALuint buffer, long frames);

  OggVorbis_File file{};
  bool usable;
};

}  // namespace morvel

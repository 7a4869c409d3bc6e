/*
 * Turns Ogg Vorbis audio into 16-bit samples for OpenAL. Both public fill calls work out a number
 * of frames and share one loop, which reads on from where the last read stopped and wraps at the
 * end of the file. Without an open file they return false, and rewinding does nothing.
 */
#include "desktop/vorbis_file.h"

#include <bit>
#include <iostream>
#include <vector>

namespace morvel {

VorbisFile::VorbisFile(const std::filesystem::path& path)
    : usable(ov_fopen(path.c_str(), &file) == 0) {
  if (!usable) std::cerr << "morvel: cannot load " << path << '\n';
}

VorbisFile::~VorbisFile() {
  if (usable) ov_clear(&file);
}

bool VorbisFile::fill_with_all(ALuint buffer) {
  return usable && fill(buffer, static_cast<long>(ov_pcm_total(&file, -1)));
}

bool VorbisFile::fill_looping(ALuint buffer, double seconds) {
  // Half a second at 44100 Hz makes 22050 frames, which take 88200 bytes in stereo.
  return usable &&
         fill(buffer, static_cast<long>(seconds * static_cast<double>(ov_info(&file, -1)->rate)));
}

void VorbisFile::rewind() {
  if (usable) ov_pcm_seek(&file, 0);
}

bool VorbisFile::fill(ALuint buffer, long frames) {
  constexpr int sample_bytes = 2;
  const vorbis_info& info = *ov_info(&file, -1);
  std::vector<char> samples(static_cast<std::size_t>(frames * info.channels * sample_bytes));

  bool just_rewound = false;
  for (std::size_t filled = 0; filled < samples.size();) {
    const long read = ov_read(&file, &samples[filled], static_cast<int>(samples.size() - filled),
                              std::endian::native == std::endian::big, sample_bytes, 1, nullptr);
    // A read of 0 marks the end. A second one straight after a rewind means there are no samples,
    // and going on would loop forever.
    if (read < 0 || (read == 0 && just_rewound)) return false;
    just_rewound = read == 0;
    if (just_rewound) rewind();
    filled += static_cast<std::size_t>(read);
  }
  alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size()), static_cast<ALsizei>(info.rate));
  return true;
}

}  // namespace morvel

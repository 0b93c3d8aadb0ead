#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Sound as 16-bit PCM, interleaved by channel.
struct AudioClip {
  std::string Name;
  int SampleRate = 44100;
  int Channels = 1;
  std::vector<int16_t> Samples;

  float Length() const {
    return Channels > 0 && SampleRate > 0 ? static_cast<float>(Samples.size()) / (Channels * SampleRate) : 0.0f;
  }
};

}  // namespace engine

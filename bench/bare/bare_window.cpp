// The yardstick of the window's cost: a bare SDL2 program that presents a
// 320 x 200 streaming texture at 60 Hz in a 960 x 720 window and does nothing
// else. Default renderer, one texture updated and presented every frame,
// scaled by SDL_RenderCopy, absolute deadlines waited for with SDL_Delay.
//
//   bare_window [--seconds N] [--pacing-log FILE]
//
// The pacing log has the game's format: one line a retrace, "deadline
// reached presented", times in nanoseconds of the monotonic clock.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 720;
constexpr int64_t kFrameNs = 1'000'000'000 / 60;

int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 20;
  const char* log_name = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) {
      seconds = std::atof(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--pacing-log") == 0) {
      log_name = argv[i + 1];
    } else {
      std::fprintf(stderr, "usage: bare_window [--seconds N] [--pacing-log FILE]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWindowWidth, kWindowHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                  : nullptr;
  if (!texture) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  std::FILE* log = log_name ? std::fopen(log_name, "w") : nullptr;
  std::vector<uint32_t> pixels(kWidth * kHeight);
  const int64_t start = now_ns();
  const auto frames = static_cast<int64_t>(seconds * 60);
  for (int64_t frame = 1; frame <= frames; ++frame) {
    const int64_t deadline = start + frame * kFrameNs;
    const int64_t wait = deadline - now_ns();
    if (wait > 0) SDL_Delay(static_cast<Uint32>((wait + 999'999) / 1'000'000));
    const int64_t reached = now_ns();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) frame = frames;
    }
    // A moving band, so that every frame is new.
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        pixels[y * kWidth + x] = ((x + frame) / 8 % 2) ? 0x00AA00u : 0xAAAAAAu;
      }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (log)
      std::fprintf(log, "%lld %lld 1\n", static_cast<long long>(deadline),
                   static_cast<long long>(reached));
  }
  if (log) std::fclose(log);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

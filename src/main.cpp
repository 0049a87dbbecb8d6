#include <cstdio>
#include <memory>

#include "app/frame_loop.h"
#include "platform/headless_platform.h"

int main() {
  using namespace kelvarn;
  HeadlessPlatform platform(false);
  auto game = std::make_unique<Game>(platform);
  FormCreate(*game, 1);
  for (int i = 0; i < 10; ++i) {
    DXTimer1Timer(*game);
    platform.WaitForNextFrame();
  }
  FormClose(*game);
  return 0;
}

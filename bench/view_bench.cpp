// Drawing speed of the observer on the QImage canvas of the main window's picture.
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/Pause.h"
#include "platform/qt/ImageCanvas.h"
#include "view/Waarnemer.h"

namespace {

// The main window's picture, without a window; runs a hook at each forced repaint.
class BenchPicture : public PictureControl {
 public:
  Canvas& GetCanvas() override { return canvas_; }
  void RepaintNow() override {
    if (onRepaint) onRepaint();
  }
  std::function<void()> onRepaint;

 private:
  ImageCanvas canvas_{265, 250};
};

TCube ScrambledCube() {
  TCube cube;
  for (int layer : {0, 3, 4, 6, 7, 2, 5, 1, 3, 7}) cube.TwistLayer(layer, layer % 2, 1);
  return cube;
}

void BM_DrawAtRest(benchmark::State& state) {
  TCube cube = ScrambledCube();
  BenchPicture picture;
  Waarnemer observer(cube, picture);
  for (auto _ : state) observer.Draw();
}
BENCHMARK(BM_DrawAtRest);

// One frame of a Front twist: the two blocks, one with turned view vectors. The frame is
// drawn again and again from inside the twist's first repaint, where its angle is set.
void BM_DrawTwistFrame(benchmark::State& state) {
  SetPauseHandler([](int) {});
  TCube cube = ScrambledCube();
  BenchPicture picture;
  Waarnemer observer(cube, picture);
  observer.SetSpeed(10);
  bool measured = false;
  picture.onRepaint = [&] {
    if (measured) return;
    measured = true;
    for (auto _ : state) observer.Draw();
  };
  observer.AnimateTwist(Side::Front, true);
  SetPauseHandler(nullptr);
}
BENCHMARK(BM_DrawTwistFrame);

}  // namespace

BENCHMARK_MAIN();

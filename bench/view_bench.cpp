// Drawing speed of the observer on the QImage canvas of the main window's picture.
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/Pause.h"
#include "platform/qt/ImageCanvas.h"
#include "view/CubeView.h"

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

Cube ScrambledCube() {
  Cube cube;
  for (int layer : {0, 3, 4, 6, 7, 2, 5, 1, 3, 7}) cube.TwistLayer(layer, layer % 2, 1);
  return cube;
}

void BM_DrawAtRest(benchmark::State& state) {
  Cube cube = ScrambledCube();
  BenchPicture picture;
  CubeView observer(cube, picture);
  for (auto _ : state) observer.Draw();
}
BENCHMARK(BM_DrawAtRest);

// One frame of a Front twist: the two blocks, one with turned view vectors. The frame is
// drawn again and again from inside the twist's first repaint, where its angle is set.
void BM_DrawTwistFrame(benchmark::State& state) {
  SetPauseHandler([](int) {});
  Cube cube = ScrambledCube();
  BenchPicture picture;
  CubeView observer(cube, picture);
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

// A picture of any square size, as the resizable window and rotix-cli render --size have.
class SizedPicture : public PictureControl {
 public:
  explicit SizedPicture(int side) : canvas_(side, side) {}
  Canvas& GetCanvas() override { return canvas_; }
  void RepaintNow() override {}

 private:
  ImageCanvas canvas_;
};

// One animation frame as the window's timer draws it: the next angle of a Front twist at
// the slowest speed, at the square's side in pixels. The twist starts again when its 90
// frames are done, outside the timing.
void BM_AnimationFrameAtSize(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Cube cube = ScrambledCube();
  SizedPicture picture(side);
  CubeView observer(cube, picture, side);
  observer.SetSpeed(1);
  observer.BeginTwist(Side::Front, true);
  for (auto _ : state) {
    if (!observer.FramesLeft()) {
      state.PauseTiming();
      observer.FinishAnimation();
      observer.BeginTwist(Side::Front, true);
      state.ResumeTiming();
    }
    observer.DrawNextFrame();
  }
}
BENCHMARK(BM_AnimationFrameAtSize)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#include "cli/RenderPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/qt/ImageCanvas.h"
#include "view/CubeView.h"

namespace {

// A picture control with no window behind it; nothing to show on repaint.
class OffscreenPicture : public PictureControl {
 public:
  OffscreenPicture(int width, int height) : canvas_(width, height) {}
  Canvas& GetCanvas() override { return canvas_; }
  void RepaintNow() override {}
  const QImage& Image() const { return canvas_.Image(); }

 private:
  ImageCanvas canvas_;
};

}  // namespace

extern "C" bool RotixRenderPng(const Cube& cube, int side,
                               const std::vector<std::pair<int, int>>& drags, std::string& png) {
  Cube shown = cube;
  OffscreenPicture picture(side, side);
  CubeView observer(shown, picture, side);
  for (auto [a, b] : drags) observer.RotateView(a, b);

  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.Image().save(&buffer, "PNG")) return false;
  png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

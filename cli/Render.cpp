#include "cli/Render.h"

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <charconv>
#include <optional>
#include <utility>

#include "app/CubeFile.h"
#include "platform/qt/ImageCanvas.h"
#include "view/Waarnemer.h"

namespace {

constexpr const char* kUsage = "usage: rotix-cli render FILE OUT.png [--size N] [--drag A,B]...\n";
// Large enough for any screen, small enough that the picture fits in memory.
constexpr int kLargestSize = 8192;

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

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "A,B" with two whole numbers of pixels.
std::optional<std::pair<int, int>> ParseDrag(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto a = ParseInt(text.substr(0, comma));
  auto b = ParseInt(text.substr(comma + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

}  // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& err) {
  std::vector<std::string> files;
  std::vector<std::pair<int, int>> drags;
  int size = kDesignedPictureSide;
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--size") {
      const auto value = k + 1 < args.size() ? ParseInt(args[k + 1]) : std::nullopt;
      if (!value || *value < 1 || *value > kLargestSize) {
        err << "--size needs a whole number of pixels from 1 to " << kLargestSize << "\n" << kUsage;
        return 2;
      }
      size = *value;
      ++k;
    } else if (args[k] == "--drag") {
      if (k + 1 == args.size()) {
        err << "--drag needs A,B\n" << kUsage;
        return 2;
      }
      auto drag = ParseDrag(args[++k]);
      if (!drag) {
        err << "'" << args[k] << "' is not a drag A,B of whole pixels\n" << kUsage;
        return 2;
      }
      drags.push_back(*drag);
    } else if (args[k].size() > 1 && args[k][0] == '-') {
      err << "unknown option " << args[k] << "\n" << kUsage;
      return 2;
    } else {
      files.push_back(args[k]);
    }
  }
  if (files.size() != 2) {
    err << kUsage;
    return 2;
  }

  TCube cube;
  try {
    ReadCubeFile(files[0], cube);
  } catch (const CubeFileError& error) {
    err << error.what() << "\n";
    return 2;
  }

  OffscreenPicture picture(size, size);
  Waarnemer observer(cube, picture, size);
  for (auto [a, b] : drags) observer.RotateView(a, b);

  // Written beside the target and renamed over it, so a failed save leaves no half picture.
  QSaveFile file(QString::fromStdString(files[1]));
  if (!file.open(QIODevice::WriteOnly) || !picture.Image().save(&file, "PNG") || !file.commit()) {
    err << "Cannot create file " << files[1] << "\n";
    return 2;
  }
  return 0;
}

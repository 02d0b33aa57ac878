#include "dialogs/FontAdaptation.h"

#include <QFont>
#include <QOperatingSystemVersion>
#include <QWidget>
#include <cmath>

namespace {

constexpr const char* kNewFont = "Segoe UI";
// The windows are designed at 96 pixels per inch: 11 pixels are 8 points.
constexpr double kDesignedPointsPerPixel = 72.0 / 96.0;

}  // namespace

bool IsVista() {
  const QOperatingSystemVersion os = QOperatingSystemVersion::current();
  return os.type() == QOperatingSystemVersion::Windows && os.majorVersion() >= 6;
}

void AdaptFont(QWidget& window) {
  QFont font = window.font();
  if (font.family() == QLatin1String(kNewFont)) return;
  // A font given in pixels counts in whole points, rounded down like the designed size.
  const int points = font.pointSize() > 0
                         ? font.pointSize()
                         : static_cast<int>(std::floor(font.pixelSize() * kDesignedPointsPerPixel));
  font.setFamily(QLatin1String(kNewFont));
  font.setPointSize(points + 1);
  window.setFont(font);
}

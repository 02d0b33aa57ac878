// Widget tests of the animation speed dialog and of the font adaptation.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/FontAdaptation.h"
#include "dialogs/SpeedDialog.h"
#include "lang/SpeedTexts.h"

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class TestSpeedDialog : public QObject {
  Q_OBJECT

 private slots:
  void sliderStartsFromTheSettingsFile_data() {
    QTest::addColumn<QByteArray>("settings");  // empty: no file
    QTest::addColumn<int>("position");
    QTest::newRow("no file") << QByteArray() << 5;
    QTest::newRow("stored 7") << QByteArray("[System]\nSpeed=7\n") << 7;
    QTest::newRow("hexadecimal") << QByteArray("[System]\nSpeed=0x0A\n") << 10;
    QTest::newRow("not a number") << QByteArray("[System]\nSpeed=fast\n") << 5;
    QTest::newRow("0 is clamped to 1") << QByteArray("[System]\nSpeed=0\n") << 1;
    QTest::newRow("negative is clamped to 1") << QByteArray("[System]\nSpeed=-4\n") << 1;
    QTest::newRow("50 is clamped to 10") << QByteArray("[System]\nSpeed=50\n") << 10;
  }
  void sliderStartsFromTheSettingsFile() {
    QFETCH(QByteArray, settings);
    QFETCH(int, position);
    QTemporaryDir dir;
    const QString path = dir.path() + "/rotix.INI";
    if (!settings.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(settings);
    }
    SpeedDialog form(nullptr, path.toStdString());
    QCOMPARE(form.speedSlider->value(), position);
    QCOMPARE(form.speedSlider->minimum(), 1);
    QCOMPARE(form.speedSlider->maximum(), 10);
  }

  void textsFollowTheLanguage_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("Dutch") << 101;
    QTest::newRow("English") << 100;
    QTest::newRow("French") << 102;
    QTest::newRow("Italian") << 103;
    QTest::newRow("unknown code is English") << 7;
  }
  void textsFollowTheLanguage() {
    QFETCH(int, code);
    QTemporaryDir dir;
    SpeedDialog form(nullptr, (dir.path() + "/rotix.INI").toStdString());
    form.ApplyLanguage(code);
    const auto texts = SpeedTexts();
    QCOMPARE(form.windowTitle(), ToQString(TextFor(texts, "Title", code)));
    QCOMPARE(form.heading->text(), form.windowTitle());
    QCOMPARE(form.slowLabel->text(), ToQString(TextFor(texts, "slowLabel", code)));
    QCOMPARE(form.fastLabel->text(), ToQString(TextFor(texts, "fastLabel", code)));
    QCOMPARE(form.okButton->text(), QString("OK"));
  }

  void okButtonAcceptsTheDialog() {
    QTemporaryDir dir;
    SpeedDialog form(nullptr, (dir.path() + "/rotix.INI").toStdString());
    QTimer::singleShot(0, &form, [&] {
      form.speedSlider->setValue(9);
      QTest::mouseClick(form.okButton, Qt::LeftButton);
    });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QCOMPARE(form.speedSlider->value(), 9);
  }

  void fontAdaptation_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");  // 0: the size is given in points
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("adaptedPoints");
    QTest::newRow("designed 11 pixels become 9 points") << "MS Sans Serif" << 11 << 0 << 9;
    QTest::newRow("point size grows by one") << "DejaVu Sans" << 0 << 10 << 11;
    QTest::newRow("Segoe UI is left alone") << "Segoe UI" << 0 << 12 << 12;
  }
  void fontAdaptation() {
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, points);
    QFETCH(int, adaptedPoints);
    QWidget window;
    QFont font(family);
    if (pixels > 0) {
      font.setPixelSize(pixels);
    } else {
      font.setPointSize(points);
    }
    window.setFont(font);
    QLabel child("text", &window);
    QLabel own("text", &window);
    own.setFont(QFont("DejaVu Serif", 14));

    AdaptFont(window);

    QCOMPARE(window.font().family(), QString("Segoe UI"));
    QCOMPARE(window.font().pointSize(), adaptedPoints);
    // Children without a font of their own follow the window.
    QCOMPARE(child.font().family(), QString("Segoe UI"));
    QCOMPARE(own.font().family(), QString("DejaVu Serif"));
    QCOMPARE(own.font().pointSize(), 14);
  }

  // Segoe UI is a Windows font: on this Linux build the designed font stays.
  void noAdaptationOffWindows() { QVERIFY(!IsVista()); }
};

QTEST_MAIN(TestSpeedDialog)
#include "tst_SpeedDialog.moc"

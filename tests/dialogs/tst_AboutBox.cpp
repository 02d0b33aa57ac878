// Widget tests of the About box: texts of the four languages, the two links and the
// fonts of its own that the font adaptation leaves alone.
#include <QLabel>
#include <QtTest>
#include <vector>

#include "dialogs/AboutBox.h"
#include "dialogs/FontAdaptation.h"
#include "lang/AboutTexts.h"

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Label(const AboutBox& box, const char* name) {
  return box.findChild<QLabel*>(name)->text();
}

}  // namespace

class TestAboutBox : public QObject {
  Q_OBJECT

 private slots:
  void newBoxShowsEnglishAndTheVersion();
  void frenchBox();
  void languageTexts_data();
  void languageTexts();
  void linksOpenTheirTargets_data();
  void linksOpenTheirTargets();
  void adaptedFontLeavesOwnFontsAlone();
};

void TestAboutBox::newBoxShowsEnglishAndTheVersion() {
  AboutBox box(nullptr);
  QCOMPARE(box.windowTitle(), QString("About"));
  QCOMPARE(Label(box, "ProductName"), QString("Rotix"));
  QVERIFY(box.findChild<QLabel*>("ProductName")->font().bold());
  QCOMPARE(Label(box, "Version"), QString("Version 1.53"));
  QVERIFY(!box.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
  QCOMPARE(box.size(), QSize(356, 347));
}

void TestAboutBox::frenchBox() {
  AboutBox box(nullptr);
  box.ApplyLanguage(kFrenchCode, "1.53");
  QCOMPARE(box.windowTitle(), QString("A propos de..."));
  QCOMPARE(Label(box, "Version"), QString("Version 1.53"));
  QVERIFY(!Label(box, "Comments").endsWith(':'));
}

void TestAboutBox::languageTexts_data() {
  QTest::addColumn<int>("code");
  QTest::newRow("Dutch") << kDutchCode;
  QTest::newRow("English") << kEnglishCode;
  QTest::newRow("French") << kFrenchCode;
  QTest::newRow("Italian") << kItalianCode;
  QTest::newRow("unknown code is English") << 0;
}

void TestAboutBox::languageTexts() {
  QFETCH(int, code);
  AboutBox box(nullptr);
  box.ApplyLanguage(code, "9.99");
  for (const TextRow& row : AboutTexts()) {
    const QString expected = Q(TextFor(AboutTexts(), row.component, code));
    if (row.component == "Title") {
      QCOMPARE(box.windowTitle(), expected);
    } else if (row.component == "Version") {
      QCOMPARE(Label(box, "Version"), expected + "9.99");
    } else {
      QCOMPARE(Label(box, std::string(row.component).c_str()), expected);
    }
  }
  QCOMPARE(Label(box, "ProductName"), QString("Rotix"));
  QCOMPARE(Label(box, "Copyright"), Q(kAboutCopyright));
  QCOMPARE(Label(box, "emailLink"), Q(kAboutEmail));

  // Every text fits inside the frame in every language.
  const QRect frame = box.findChild<QFrame*>("panel")->contentsRect();
  for (const QLabel* label : box.findChild<QFrame*>("panel")->findChildren<QLabel*>()) {
    QVERIFY2(frame.contains(label->geometry()), qPrintable(label->objectName()));
    if (!label->text().isEmpty()) {
      QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(),
               qPrintable(label->objectName()));
      QVERIFY2(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap(),
               qPrintable(label->objectName()));
    }
  }
}

void TestAboutBox::linksOpenTheirTargets_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("page");
  QTest::newRow("Dutch opens the Dutch page") << kDutchCode << Q(kAboutDutchWebAddress);
  QTest::newRow("English") << kEnglishCode << Q(kAboutWebAddress);
  QTest::newRow("French") << kFrenchCode << Q(kAboutWebAddress);
  QTest::newRow("Italian") << kItalianCode << Q(kAboutWebAddress);
}

void TestAboutBox::linksOpenTheirTargets() {
  QFETCH(int, code);
  QFETCH(QString, page);
  AboutBox box(nullptr);
  box.ApplyLanguage(code, "1.53");
  std::vector<QUrl> opened;
  box.SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });

  auto* web = box.findChild<QLabel*>("websiteLink");
  auto* mail = box.findChild<QLabel*>("emailLink");
  QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(web->font().underline());
  QCOMPARE(web->palette().color(QPalette::WindowText), QColor(Qt::blue));

  QTest::mouseClick(web, Qt::LeftButton);
  QTest::mouseClick(mail, Qt::LeftButton);
  QTest::mouseClick(mail, Qt::RightButton);
  QCOMPARE(opened.size(), size_t{2});
  QCOMPARE(opened[0], QUrl(page));
  QCOMPARE(opened[1], QUrl("mailto:" + Q(kAboutEmail)));
}

void TestAboutBox::adaptedFontLeavesOwnFontsAlone() {
  AboutBox box(nullptr);
  const QStringList own = {"ProductName", "websiteLink", "emailLink"};
  std::vector<QFont> before;
  for (const QString& name : own) before.push_back(box.findChild<QLabel*>(name)->font());

  AdaptFont(box);
  QCOMPARE(box.findChild<QLabel*>("Version")->font().family(), QString("Segoe UI"));
  for (int i = 0; i < own.size(); ++i) {
    const QFont now = box.findChild<QLabel*>(own[i])->font();
    QCOMPARE(now.family(), before[i].family());
    QCOMPARE(now.pointSizeF(), before[i].pointSizeF());
    QCOMPARE(now.pixelSize(), before[i].pixelSize());
  }
}

QTEST_MAIN(TestAboutBox)
#include "tst_AboutBox.moc"

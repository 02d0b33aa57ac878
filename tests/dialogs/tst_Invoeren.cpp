// Widget tests of the cube entry dialog: counts, verdicts, the entry walk and its turns,
// the blink, the solvability question and the four languages.
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <string>
#include <vector>

#include "dialogs/EntryDriver.h"
#include "dialogs/Invoeren.h"
#include "lang/InvoerTexts.h"
#include "model/Scramble.h"
#include "platform/qt/ColorPanel.h"
#include "platform/qt/PictureWidget.h"
#include "support/TestSupport.h"

namespace {

constexpr int kGrey = 6;
constexpr int kBlack = 7;

QString Text(std::string_view row, int code = kEnglishCode) {
  const std::string_view t = TextFor(InvoerTexts(), row, code);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// A scrambled cube with one edge flipped in place: right counts and centres, no solution.
TCube FlippedEdgeCube() {
  TCube cube = ScrambledCube(7);
  const auto [a, b] = kEdgeSlots[1];
  const int colorA = cube.GetSide(a.side).GetFacelet(a.facelet);
  cube.GetSide(a.side).SetFacelet(a.facelet, cube.GetSide(b.side).GetFacelet(b.facelet));
  cube.GetSide(b.side).SetFacelet(b.facelet, colorA);
  return cube;
}

struct EntryForm {
  EntryForm() {
    form.ApplyLanguage(kEnglishCode);
    form.GetObserver().SetSpeed(10);
    // The tests blink by hand so that a tick never lands between two checks.
    timer()->stop();
  }

  ColorPanel* panel(int color) { return FindColorPanel(form, color); }
  QStringList captions() {
    QStringList list;
    for (int i = 0; i < 6; ++i) list << panel(i)->text();
    return list;
  }
  QPushButton* button(const char* name) { return form.findChild<QPushButton*>(name); }
  QString status() { return form.findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
  QTimer* timer() { return form.findChild<QTimer*>("Timer1"); }
  int front(int facelet) { return form.GetCube().GetSide(Side::Front).GetFacelet(facelet); }
  void click(int color) { QTest::mouseClick(panel(color), Qt::LeftButton); }

  TCube enter(const TCube& target) { return EnterCube(form, target); }

  // Colour value of the picture at the middle of facelet `f` of the Front.
  ColorValue pixel(int f) {
    const TCube& cube = form.GetCube();
    const CubeSide& side = cube.GetSide(Side::Front);
    const Vector p0 = cube.GetCornerPoint(side.GetCorner(0));
    const Vector u = Subtract(cube.GetCornerPoint(side.GetCorner(1)), p0);
    const Vector v = Subtract(cube.GetCornerPoint(side.GetCorner(3)), p0);
    const Vector middle =
        Add(p0, Add(Scale(u, (f % 3 + 0.5) / 3.0), Scale(v, (f / 3 + 0.5) / 3.0)));
    Waarnemer& o = form.GetObserver();
    const Point at = o.Project(middle, o.GetRight(), o.GetUp());
    const QRgb rgb = form.findChild<PictureWidget*>("Image1")->Image().pixel(at.x, at.y);
    return static_cast<ColorValue>(qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb));
  }

  TInvoerForm form{nullptr};
};

const QStringList kNines = {"9", "9", "9", "9", "9", "9"};

}  // namespace

class TestInvoeren : public QObject {
  Q_OBJECT

 private slots:
  void newDialogIsGreyWithFullCountsAndBlinksFaceletZero();
  void countsFollowPlacedAndRecolouredFacelets();
  void doubleClickColoursTwoFacelets();
  void correctCubeEnablesOkAndWrapsToTheFirstSideAtTheBack();
  void repeatedCentreShowsCentresText();
  void clearReturnsToTheOpeningState();
  void nextAndPreviousTurnTheCubeAndUndoEachOther();
  void sideChangeTurnsRunFromTheEventLoopAndTheNextClickCompletesThem();
  void unsolvableCubeIsAcceptedOnlyAfterYes();
  void solvableCubeIsAcceptedWithoutQuestion();
  void languageTexts_data();
  void languageTexts();

 private:
  NoPauseScope noPause_;
};

void TestInvoeren::newDialogIsGreyWithFullCountsAndBlinksFaceletZero() {
  TInvoerForm form(nullptr);
  auto* timer = form.findChild<QTimer*>("Timer1");
  QVERIFY(timer->isActive());
  QCOMPARE(timer->interval(), 500);
  timer->stop();

  EntryForm e;
  QCOMPARE(e.captions(), kNines);
  for (int i = 0; i < 6; ++i) {
    const ColorValue v = e.form.GetObserver().GetColor(i);
    QCOMPARE(e.panel(i)->Color(), QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF));
  }
  QVERIFY(!e.button("OKButton")->isEnabled());
  QCOMPARE(e.status(), Text("ColorsText"));
  // Not empty: for an empty title Qt puts the program's name in the title bar.
  QVERIFY(!e.form.windowTitle().isEmpty());
  QVERIFY(e.form.windowTitle().trimmed().isEmpty());

  const ColorValue grey = e.form.GetObserver().GetColor(kGrey);
  QCOMPARE(grey, ColorValue(192 + 256 * 192 + 65536 * 192));
  for (int f = 0; f < 9; ++f) QCOMPARE(e.pixel(f), grey);

  e.form.Timer1Timer();
  QCOMPARE(e.front(0), kBlack);
  QCOMPARE(e.pixel(0), ColorValue(0));
  for (int f = 1; f < 9; ++f) QCOMPARE(e.pixel(f), grey);
  e.form.Timer1Timer();
  QCOMPARE(e.front(0), kGrey);
  QCOMPARE(e.pixel(0), grey);
}

void TestInvoeren::countsFollowPlacedAndRecolouredFacelets() {
  EntryForm e;
  for (int n = 0; n < 10; ++n) e.click(0);
  QCOMPARE(e.captions(), QStringList({"-1", "9", "9", "9", "9", "9"}));
  QCOMPARE(e.status(), Text("ColorsText"));
  QVERIFY(!e.button("OKButton")->isEnabled());

  // Back to the tenth facelet and recolour it: one white less, one yellow more.
  QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
  QCOMPARE(e.form.GetFaceletIndex(), 0);
  e.click(1);
  QCOMPARE(e.captions(), QStringList({"0", "8", "9", "9", "9", "9"}));
  QCOMPARE(e.form.GetCube().GetSide(Side::Front).GetFacelet(0), 1);

  // Placing the colour a facelet already has leaves the counts alone.
  QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
  e.click(1);
  QCOMPARE(e.captions(), QStringList({"0", "8", "9", "9", "9", "9"}));
}

void TestInvoeren::doubleClickColoursTwoFacelets() {
  // Through the window system, so the panel sees the whole sequence of a real double click.
  EntryForm e;
  e.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&e.form));
  e.timer()->stop();
  const QPoint at = e.panel(2)->mapTo(&e.form, e.panel(2)->rect().center());
  QTest::mouseDClick(e.form.windowHandle(), Qt::LeftButton, {}, at);
  QCOMPARE(e.panel(2)->text(), QString("7"));
  QCOMPARE(e.form.GetFaceletIndex(), 2);
  QCOMPARE(e.front(0), 2);
  QCOMPARE(e.front(1), 2);
  QCOMPARE(e.front(2), kGrey);
}

void TestInvoeren::correctCubeEnablesOkAndWrapsToTheFirstSideAtTheBack() {
  EntryForm e;
  const TCube target = ScrambledCube(3);
  const TCube expected = e.enter(target);

  QVERIFY(e.button("OKButton")->isEnabled());
  QCOMPARE(e.status(), QString());
  QCOMPARE(e.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));
  QCOMPARE(e.form.GetFaceletIndex(), 0);
  QCOMPARE(e.form.GetSideNumber(), 0);
  QVERIFY(e.form.GetCube() == expected);
  // A whole pass turns the cube half round about the vertical axis.
  TCube halfTurned = target;
  halfTurned.RotateCube(2);
  halfTurned.RotateCube(2);
  QVERIFY(e.form.GetCube() == halfTurned);
}

void TestInvoeren::repeatedCentreShowsCentresText() {
  EntryForm e;
  TCube target;  // solved: swap the Front centre with a Left facelet, counts stay right
  target.GetSide(Side::Front).SetFacelet(4, Side::Left);
  target.GetSide(Side::Left).SetFacelet(0, Side::Front);
  e.enter(target);
  QCOMPARE(e.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));
  QCOMPARE(e.status(), Text("CentresText"));
  QVERIFY(!e.button("OKButton")->isEnabled());
}

void TestInvoeren::clearReturnsToTheOpeningState() {
  EntryForm e;
  const TCube target = ScrambledCube(5);
  e.enter(target);
  e.click(3);  // one facelet beyond the pass, so the position is not already at the start
  QTest::mouseClick(e.button("ClearButton"), Qt::LeftButton);

  QCOMPARE(e.captions(), kNines);
  QVERIFY(!e.button("OKButton")->isEnabled());
  QCOMPARE(e.status(), Text("ColorsText"));
  QCOMPARE(e.form.GetFaceletIndex(), 0);
  QCOMPARE(e.form.GetSideNumber(), 0);
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) QCOMPARE(e.form.GetCube().GetSide(s).GetFacelet(f), kGrey);
  }

  e.enter(target);
  QVERIFY(e.button("OKButton")->isEnabled());
  QCOMPARE(e.status(), QString());
}

void TestInvoeren::nextAndPreviousTurnTheCubeAndUndoEachOther() {
  EntryForm e;
  TCube model = e.enter(ScrambledCube(11));
  const QStringList counts = e.captions();

  // A blink left on the facelet must not survive the move, hence a tick before each.
  std::vector<TCube> states = {e.form.GetCube()};
  for (int n = 1; n <= 54; ++n) {
    e.form.Timer1Timer();
    QTest::mouseClick(e.button("NextButton"), Qt::LeftButton);
    if (n % 9 == 0) TurnForSide(model, n / 9);
    QVERIFY2(e.form.GetCube() == model, qPrintable(QString("after Next %1").arg(n)));
    QCOMPARE(e.form.GetFaceletIndex(), n % 9);
    QCOMPARE(e.form.GetSideNumber(), (n / 9) % 6);
    states.push_back(model);
  }
  QCOMPARE(e.captions(), counts);

  for (int n = 53; n >= 0; --n) {
    e.form.Timer1Timer();
    QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
    QVERIFY2(e.form.GetCube() == states[n], qPrintable(QString("after Previous to %1").arg(n)));
    QCOMPARE(e.form.GetFaceletIndex(), n % 9);
    QCOMPARE(e.form.GetSideNumber(), (n / 9) % 6);
  }
  QCOMPARE(e.captions(), counts);

  // Back over the start of the pass: codes 4 and 0, to the last facelet of the last side.
  TCube previousPass = states[0];
  previousPass.RotateCube(4);
  previousPass.RotateCube(0);
  QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
  QVERIFY(e.form.GetCube() == previousPass);
  QCOMPARE(e.form.GetFaceletIndex(), 8);
  QCOMPARE(e.form.GetSideNumber(), 5);
}

void TestInvoeren::sideChangeTurnsRunFromTheEventLoopAndTheNextClickCompletesThem() {
  EntryForm e;
  e.form.GetObserver().SetSpeed(1);
  const TCube target = ScrambledCube(4);
  for (int f = 0; f < 9; ++f) e.click(target.GetSide(Side::Front).GetFacelet(f));
  // The click that ends a side returns at once; the turn to the next side follows from
  // the event loop, frame by frame.
  QTRY_VERIFY(e.form.GetObserver().GetTurnAngle() != 0);
  QVERIFY(e.form.GetObserver().Animating());
  // The blink waits while the Front changes sides: a blink mark now would stay behind on
  // the side turning away.
  e.form.Timer1Timer();
  QVERIFY(e.form.GetObserver().Animating());

  // The next colour lands on the new Front: the turn is completed first.
  e.click(2);
  QVERIFY(!e.form.GetObserver().Animating());
  TCube expected;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) {
      expected.GetSide(s).SetFacelet(f, s == Side::Front ? target.GetSide(s).GetFacelet(f) : kGrey);
    }
  }
  TurnForSide(expected, 1);
  expected.GetSide(Side::Front).SetFacelet(0, 2);
  QVERIFY(e.form.GetCube() == expected);
  QCOMPARE(e.form.GetSideNumber(), 1);
}

void TestInvoeren::unsolvableCubeIsAcceptedOnlyAfterYes() {
  EntryForm e;
  const TCube entered = e.enter(FlippedEdgeCube());
  for (int n = 0; n < 3; ++n) QTest::mouseClick(e.button("NextButton"), Qt::LeftButton);
  QVERIFY(e.button("OKButton")->isEnabled());
  e.timer()->start();
  e.form.Timer1Timer();  // the facelet being entered shows black when OK is pressed

  std::vector<std::pair<std::string, std::string>> asked;
  bool answer = false;
  e.form.SetYesNoQuestion([&](const std::string& text, const std::string& caption) {
    asked.emplace_back(text, caption);
    return answer;
  });

  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QCOMPARE(asked.size(), size_t{1});
  QCOMPARE(QString::fromStdString(asked[0].first), Text("UnsolvableText"));
  QCOMPARE(QString::fromStdString(asked[0].second), Text("ErrorCaption"));
  QVERIFY(e.form.result() != QDialog::Accepted);
  QVERIFY(e.timer()->isActive());
  QCOMPARE(e.form.GetFaceletIndex(), 3);
  QVERIFY(e.form.GetCube() == entered);
  QCOMPARE(e.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));

  answer = true;
  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QCOMPARE(asked.size(), size_t{2});
  QCOMPARE(e.form.result(), int(QDialog::Accepted));
  QVERIFY(!e.timer()->isActive());
  QVERIFY(e.form.GetCube() == entered);
}

void TestInvoeren::solvableCubeIsAcceptedWithoutQuestion() {
  EntryForm e;
  const TCube entered = e.enter(ScrambledCube(9));
  e.form.Timer1Timer();
  int asked = 0;
  e.form.SetYesNoQuestion([&](const std::string&, const std::string&) {
    ++asked;
    return false;
  });
  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QCOMPARE(asked, 0);
  QCOMPARE(e.form.result(), int(QDialog::Accepted));
  QVERIFY(e.form.GetCube() == entered);
}

void TestInvoeren::languageTexts_data() {
  QTest::addColumn<int>("code");
  QTest::newRow("Dutch") << kDutchCode;
  QTest::newRow("English") << kEnglishCode;
  QTest::newRow("French") << kFrenchCode;
  QTest::newRow("Italian") << kItalianCode;
  QTest::newRow("unknown code is English") << 7;
}

void TestInvoeren::languageTexts() {
  QFETCH(int, code);
  EntryForm e;
  e.form.ApplyLanguage(code);
  int buttons = 0;
  for (const TextRow& row : InvoerTexts()) {
    const QString name = QString::fromUtf8(row.component.data(), row.component.size());
    if (auto* button = e.form.findChild<QPushButton*>(name)) {
      QCOMPARE(button->text(), Text(row.component, code));
      ++buttons;
    }
  }
  QCOMPARE(buttons, 5);
  QCOMPARE(e.status(), Text("ColorsText", code));
  // Not empty: for an empty title Qt puts the program's name in the title bar.
  QVERIFY(!e.form.windowTitle().isEmpty());
  QVERIFY(e.form.windowTitle().trimmed().isEmpty());

  TCube repeated;
  repeated.GetSide(Side::Front).SetFacelet(4, Side::Left);
  repeated.GetSide(Side::Left).SetFacelet(0, Side::Front);
  e.enter(repeated);
  QCOMPARE(e.status(), Text("CentresText", code));

  QTest::mouseClick(e.button("ClearButton"), Qt::LeftButton);
  e.enter(FlippedEdgeCube());
  std::string text, caption;
  e.form.SetYesNoQuestion([&](const std::string& t, const std::string& c) {
    text = t;
    caption = c;
    return false;
  });
  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QCOMPARE(QString::fromStdString(text), Text("UnsolvableText", code));
  QCOMPARE(QString::fromStdString(caption), Text("ErrorCaption", code));
}

QTEST_MAIN(TestInvoeren)
#include "tst_Invoeren.moc"

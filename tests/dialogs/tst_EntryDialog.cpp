// Widget tests of the cube entry dialog: counts, verdicts, the entry walk and its turns,
// the blink, the solvability question and the four languages.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "dialogs/EntryDialog.h"
#include "dialogs/EntryDriver.h"
#include "lang/DiagnosisTexts.h"
#include "lang/EntryTexts.h"
#include "model/Diagnosis.h"
#include "model/Scramble.h"
#include "platform/qt/ColorPanel.h"
#include "platform/qt/PictureWidget.h"
#include "storage/CubeFile.h"
#include "support/TestSupport.h"

namespace {

constexpr int kGrey = 6;

using Places = std::vector<std::pair<int, int>>;  // side position and facelet

Places PlacesOf(std::span<const FaceletPlace> places) {
  Places list;
  for (const FaceletPlace& p : places) list.emplace_back(p.side, p.facelet);
  return list;
}

QString Text(std::string_view row, int code = kEnglishCode) {
  const std::string_view t = TextFor(EntryTexts(), row, code);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// A scrambled cube with one edge flipped in place: right counts and centres, no solution.
Cube FlippedEdgeCube() {
  Cube cube = ScrambledCube(7);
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
  QString status() { return form.findChild<QStatusBar*>("statusLine")->currentMessage(); }
  QTimer* timer() { return form.findChild<QTimer*>("blinkTimer"); }
  int front(int facelet) { return form.GetCube().GetSide(Side::Front).GetFacelet(facelet); }
  // The facelets the picture shows black over the cube.
  Places blinking() { return PlacesOf(form.GetObserver().GetHighlight()); }
  void click(int color) { QTest::mouseClick(panel(color), Qt::LeftButton); }

  Cube enter(const Cube& target) { return EnterCube(form, target); }

  // Colour value of the picture at the middle of facelet `f` of the Front.
  ColorValue pixel(int f) {
    const Cube& cube = form.GetCube();
    const CubeSide& side = cube.GetSide(Side::Front);
    const Vector p0 = cube.GetCornerPoint(side.GetCorner(0));
    const Vector u = Subtract(cube.GetCornerPoint(side.GetCorner(1)), p0);
    const Vector v = Subtract(cube.GetCornerPoint(side.GetCorner(3)), p0);
    const Vector middle =
        Add(p0, Add(Scale(u, (f % 3 + 0.5) / 3.0), Scale(v, (f / 3 + 0.5) / 3.0)));
    CubeView& o = form.GetObserver();
    const Point at = o.Project(middle, o.GetRight(), o.GetUp());
    const QRgb rgb = form.findChild<PictureWidget*>("picture")->Image().pixel(at.x, at.y);
    return static_cast<ColorValue>(qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb));
  }

  EntryDialog form{nullptr};
};

const QStringList kNines = {"9", "9", "9", "9", "9", "9"};

}  // namespace

class TestEntryDialog : public QObject {
  Q_OBJECT

 private slots:
  void newDialogIsGreyWithFullCountsAndBlinksFaceletZero();
  void countsFollowPlacedAndRecolouredFacelets();
  void guideNamesTheSideAndItsPlaceInTheOrder_data();
  void guideNamesTheSideAndItsPlaceInTheOrder();
  void startsFromTheCubeAtHand();
  void opensOverTheWindowThatOpensIt();
  void keyboardComesBackToTheDialogAfterNo();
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
  void keyboardEntryGivesTheSameCubeAsClicks();
  void colourButtonsTakeTabAndSpaceAndNameTheirCount();
  void unsolvableCubeShowsItsReasonAndBlinksThePieceToBlame_data();
  void unsolvableCubeShowsItsReasonAndBlinksThePieceToBlame();
  void questionCarriesTheReasonBelowItsText();
  void everyReasonFitsTheStatusLine();
  void pastedTextFillsTheWholeCube_data();
  void pastedTextFillsTheWholeCube();
  void clickOnThePictureSelectsThatFacelet_data();
  void clickOnThePictureSelectsThatFacelet();

 private:
  NoPauseScope noPause_;
};

void TestEntryDialog::newDialogIsGreyWithFullCountsAndBlinksFaceletZero() {
  EntryDialog form(nullptr);
  auto* timer = form.findChild<QTimer*>("blinkTimer");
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

  // The blink is drawn over the picture in a colour of its own (not the black of the grid):
  // the cube keeps its colour underneath.
  e.form.Blink();
  QCOMPARE(e.blinking(), Places({{Side::Front, 0}}));
  QCOMPARE(e.front(0), kGrey);
  QCOMPARE(e.pixel(0), CubeEntry::kCurrentBlinkColor);
  for (int f = 1; f < 9; ++f) QCOMPARE(e.pixel(f), grey);
  e.form.Blink();
  QVERIFY(e.blinking().empty());
  QCOMPARE(e.front(0), kGrey);
  QCOMPARE(e.pixel(0), grey);
}

void TestEntryDialog::countsFollowPlacedAndRecolouredFacelets() {
  EntryForm e;
  for (int n = 0; n < 9; ++n) e.click(0);
  QCOMPARE(e.captions(), QStringList({"0", "9", "9", "9", "9", "9"}));
  QCOMPARE(e.status(), Text("ColorsText"));
  QVERIFY(!e.button("OKButton")->isEnabled());
  // A tenth white is refused with a message; the count stays at 0 and the entry stays put.
  QCOMPARE(e.form.GetFaceletIndex(), 0);
  QCOMPARE(e.form.GetSideNumber(), 1);
  e.click(0);
  QTest::keyClick(&e.form, Qt::Key_1);
  QCOMPARE(e.captions(), QStringList({"0", "9", "9", "9", "9", "9"}));
  QCOMPARE(e.status(), Text("ColorFullText").arg(Text("ColorName0")));
  QCOMPARE(e.front(0), kGrey);
  QCOMPARE(e.form.GetFaceletIndex(), 0);
  QCOMPARE(e.form.GetSideNumber(), 1);

  // Back to the ninth white and recolour it: one white less, one yellow more.
  QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
  QCOMPARE(e.form.GetFaceletIndex(), 8);
  e.click(1);
  QCOMPARE(e.captions(), QStringList({"1", "8", "9", "9", "9", "9"}));
  QCOMPARE(e.status(), Text("ColorsText"));

  // Placing the colour a facelet already has leaves the counts alone.
  QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
  e.click(1);
  QCOMPARE(e.captions(), QStringList({"1", "8", "9", "9", "9", "9"}));
}

void TestEntryDialog::guideNamesTheSideAndItsPlaceInTheOrder_data() {
  QTest::addColumn<int>("code");
  QTest::newRow("Dutch") << kDutchCode;
  QTest::newRow("English") << kEnglishCode;
  QTest::newRow("French") << kFrenchCode;
  QTest::newRow("Italian") << kItalianCode;
}
void TestEntryDialog::guideNamesTheSideAndItsPlaceInTheOrder() {
  QFETCH(int, code);
  EntryForm e;
  e.form.ApplyLanguage(code);
  const auto label = [&](const char* name) { return e.form.findChild<QLabel*>(name); };
  QCOMPARE(label("keyHelp")->text(), Text("KeyHelp", code));
  // Side by side through a pass and over into the next: the number, the name, the bold one.
  const int sides[] = {Side::Front, Side::Left,   Side::Back, Side::Right,
                       Side::Top,   Side::Bottom, Side::Front};
  for (int n = 0; n < 7; ++n) {
    const QString name = Text("SideName" + std::to_string(sides[n]), code);
    QCOMPARE(label("sideLabel")->text(), Text("SideOfPass", code).arg(n % 6 + 1).arg(name));
    const QString order = label("orderLabel")->text();
    QCOMPARE(order.count("<b>"), 1);
    QVERIFY2(order.contains("<b>" + name.toHtmlEscaped() + "</b>"), qPrintable(order));
    // Every line of the guide fits its label in every language.
    for (const char* name : {"sideLabel", "orderLabel", "keyHelp"}) {
      QVERIFY2(label(name)->heightForWidth(label(name)->width()) <= label(name)->height(), name);
    }
    for (int f = 0; f < 9; ++f) QTest::mouseClick(e.button("NextButton"), Qt::LeftButton);
  }
  // Back over the start of a pass: the last side.
  EntryForm fresh;
  fresh.form.ApplyLanguage(code);
  QTest::mouseClick(fresh.button("PrevButton"), Qt::LeftButton);
  QCOMPARE(fresh.form.findChild<QLabel*>("sideLabel")->text(),
           Text("SideOfPass", code).arg(6).arg(Text("SideName1", code)));
}

void TestEntryDialog::startsFromTheCubeAtHand() {
  EntryForm e;
  const Cube cube = ScrambledCube(12);
  e.click(3);
  e.form.StartFrom(cube);
  QVERIFY(e.form.GetCube() == cube);
  QCOMPARE(e.form.GetFaceletIndex(), 0);
  QCOMPARE(e.form.GetSideNumber(), 0);
  QCOMPARE(e.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));
  QVERIFY(e.button("OKButton")->isEnabled());
  QVERIFY(e.status().isEmpty());
  // Every facelet is drawn in its colour at once.
  for (int f = 0; f < 9; ++f) {
    QCOMPARE(e.pixel(f), e.form.GetObserver().GetColor(cube.GetSide(Side::Front).GetFacelet(f)));
  }
  // A full colour cannot be placed on a facelet of another colour.
  const int other = (cube.GetSide(Side::Front).GetFacelet(0) + 1) % 6;
  e.click(other);
  QVERIFY(e.form.GetCube() == cube);
  QCOMPARE(e.status(), Text("ColorFullText").arg(Text("ColorName" + std::to_string(other))));
}

void TestEntryDialog::keyboardComesBackToTheDialogAfterNo() {
  EntryForm e;
  e.form.show();
  e.form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&e.form));
  e.form.StartFrom(FlippedEdgeCube());
  bool answered = false;
  std::function<void(int)> answerNo = [&](int attempts) {
    QTimer::singleShot(10, &e.form, [&, attempts] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->button(QMessageBox::No)->click();
        answered = true;
      } else if (attempts > 0) {
        answerNo(attempts - 1);
      }
    });
  };
  answerNo(200);
  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QVERIFY(answered);
  QVERIFY(e.form.isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &e.form);
  // The arrow keys move on again, as they did before the question.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &e.form,
                  Qt::Key_Right);
  QCOMPARE(e.form.GetFaceletIndex(), 1);
}

void TestEntryDialog::opensOverTheWindowThatOpensIt() {
  QWidget owner;
  owner.setGeometry(60, 80, 900, 700);
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  EntryDialog dialog(&owner);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
  QVERIFY2(offset.manhattanLength() <= 40,
           qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
}

void TestEntryDialog::doubleClickColoursTwoFacelets() {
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

void TestEntryDialog::correctCubeEnablesOkAndWrapsToTheFirstSideAtTheBack() {
  EntryForm e;
  const Cube target = ScrambledCube(3);
  const Cube expected = e.enter(target);

  QVERIFY(e.button("OKButton")->isEnabled());
  QCOMPARE(e.status(), QString());
  QCOMPARE(e.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));
  QCOMPARE(e.form.GetFaceletIndex(), 0);
  QCOMPARE(e.form.GetSideNumber(), 0);
  QVERIFY(e.form.GetCube() == expected);
  // A whole pass turns the cube half round about the vertical axis.
  Cube halfTurned = target;
  halfTurned.RotateCube(2);
  halfTurned.RotateCube(2);
  QVERIFY(e.form.GetCube() == halfTurned);
}

void TestEntryDialog::repeatedCentreShowsCentresText() {
  EntryForm e;
  Cube target;  // solved: swap the Front centre with a Left facelet, counts stay right
  target.GetSide(Side::Front).SetFacelet(4, Side::Left);
  target.GetSide(Side::Left).SetFacelet(0, Side::Front);
  e.enter(target);
  QCOMPARE(e.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));
  QCOMPARE(e.status(), Text("CentresText"));
  QVERIFY(!e.button("OKButton")->isEnabled());
}

void TestEntryDialog::clearReturnsToTheOpeningState() {
  EntryForm e;
  const Cube target = ScrambledCube(5);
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

void TestEntryDialog::nextAndPreviousTurnTheCubeAndUndoEachOther() {
  EntryForm e;
  Cube model = e.enter(ScrambledCube(11));
  const QStringList counts = e.captions();

  // A blink left on the facelet must not survive the move, hence a tick before each.
  std::vector<Cube> states = {e.form.GetCube()};
  for (int n = 1; n <= 54; ++n) {
    e.form.Blink();
    QTest::mouseClick(e.button("NextButton"), Qt::LeftButton);
    if (n % 9 == 0) TurnForSide(model, n / 9);
    QVERIFY2(e.form.GetCube() == model, qPrintable(QString("after Next %1").arg(n)));
    QCOMPARE(e.form.GetFaceletIndex(), n % 9);
    QCOMPARE(e.form.GetSideNumber(), (n / 9) % 6);
    states.push_back(model);
  }
  QCOMPARE(e.captions(), counts);

  for (int n = 53; n >= 0; --n) {
    e.form.Blink();
    QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
    QVERIFY2(e.form.GetCube() == states[n], qPrintable(QString("after Previous to %1").arg(n)));
    QCOMPARE(e.form.GetFaceletIndex(), n % 9);
    QCOMPARE(e.form.GetSideNumber(), (n / 9) % 6);
  }
  QCOMPARE(e.captions(), counts);

  // Back over the start of the pass: codes 4 and 0, to the last facelet of the last side.
  Cube previousPass = states[0];
  previousPass.RotateCube(4);
  previousPass.RotateCube(0);
  QTest::mouseClick(e.button("PrevButton"), Qt::LeftButton);
  QVERIFY(e.form.GetCube() == previousPass);
  QCOMPARE(e.form.GetFaceletIndex(), 8);
  QCOMPARE(e.form.GetSideNumber(), 5);
}

void TestEntryDialog::sideChangeTurnsRunFromTheEventLoopAndTheNextClickCompletesThem() {
  EntryForm e;
  e.form.GetObserver().SetSpeed(1);
  const Cube target = ScrambledCube(4);
  for (int f = 0; f < 9; ++f) e.click(target.GetSide(Side::Front).GetFacelet(f));
  // The click that ends a side returns at once; the turn to the next side follows from
  // the event loop, frame by frame.
  QTRY_VERIFY(e.form.GetObserver().GetTurnAngle() != 0);
  QVERIFY(e.form.GetObserver().Animating());
  // The blink waits while the Front changes sides: a blink mark now would stay behind on
  // the side turning away.
  e.form.Blink();
  QVERIFY(e.form.GetObserver().Animating());

  // The next colour lands on the new Front: the turn is completed first.
  e.click(2);
  QVERIFY(!e.form.GetObserver().Animating());
  Cube expected;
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

void TestEntryDialog::unsolvableCubeIsAcceptedOnlyAfterYes() {
  EntryForm e;
  const Cube entered = e.enter(FlippedEdgeCube());
  for (int n = 0; n < 3; ++n) QTest::mouseClick(e.button("NextButton"), Qt::LeftButton);
  QVERIFY(e.button("OKButton")->isEnabled());
  e.timer()->start();
  e.form.Blink();  // the facelet being entered shows black when OK is pressed

  std::vector<std::pair<std::string, std::string>> asked;
  bool answer = false;
  e.form.SetYesNoQuestion(
      [&](const std::string& text, const std::string& caption, const std::string&) {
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

void TestEntryDialog::solvableCubeIsAcceptedWithoutQuestion() {
  EntryForm e;
  const Cube entered = e.enter(ScrambledCube(9));
  e.form.Blink();
  int asked = 0;
  e.form.SetYesNoQuestion([&](const std::string&, const std::string&, const std::string&) {
    ++asked;
    return false;
  });
  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QCOMPARE(asked, 0);
  QCOMPARE(e.form.result(), int(QDialog::Accepted));
  QVERIFY(e.form.GetCube() == entered);
}

void TestEntryDialog::languageTexts_data() {
  QTest::addColumn<int>("code");
  QTest::newRow("Dutch") << kDutchCode;
  QTest::newRow("English") << kEnglishCode;
  QTest::newRow("French") << kFrenchCode;
  QTest::newRow("Italian") << kItalianCode;
  QTest::newRow("unknown code is English") << 7;
}

void TestEntryDialog::languageTexts() {
  QFETCH(int, code);
  EntryForm e;
  e.form.ApplyLanguage(code);
  int buttons = 0;
  for (const TextRow& row : EntryTexts()) {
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

  Cube repeated;
  repeated.GetSide(Side::Front).SetFacelet(4, Side::Left);
  repeated.GetSide(Side::Left).SetFacelet(0, Side::Front);
  e.enter(repeated);
  QCOMPARE(e.status(), Text("CentresText", code));

  QTest::mouseClick(e.button("ClearButton"), Qt::LeftButton);
  e.enter(FlippedEdgeCube());
  std::string text, caption;
  e.form.SetYesNoQuestion([&](const std::string& t, const std::string& c, const std::string&) {
    text = t;
    caption = c;
    return false;
  });
  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QCOMPARE(QString::fromStdString(text), Text("UnsolvableText", code));
  QCOMPARE(QString::fromStdString(caption), Text("ErrorCaption", code));
}

QTEST_MAIN(TestEntryDialog)
// Digits 1..6 place the colours of Panel0..Panel5 and the arrows move as Next and Previous:
// a whole cube typed that way, with detours, is the cube clicked in.
void TestEntryDialog::keyboardEntryGivesTheSameCubeAsClicks() {
  const Cube target = ScrambledCube(23);
  EntryForm clicked;
  const Cube expected = clicked.enter(target);

  EntryForm typed;
  typed.form.show();
  QVERIFY(QTest::qWaitForWindowActive(&typed.form));
  Cube copy = target;
  for (int n = 0; n < 54; ++n) {
    if (n % 9 == 4) {  // a detour over the side change and back changes nothing
      for (int k = 0; k < 6; ++k) QTest::keyClick(&typed.form, Qt::Key_Right);
      for (int k = 0; k < 6; ++k) QTest::keyClick(&typed.form, Qt::Key_Left);
    }
    const int color = copy.GetSide(Side::Front).GetFacelet(n % 9);
    QTest::keyClick(&typed.form, Qt::Key(Qt::Key_1 + color));
    if (n % 9 == 8) TurnForSide(copy, n / 9 + 1);
  }
  QVERIFY(typed.form.GetCube() == expected);
  QCOMPARE(typed.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));
}

void TestEntryDialog::colourButtonsTakeTabAndSpaceAndNameTheirCount() {
  EntryForm e;
  for (int i = 0; i < 6; ++i) QVERIFY(e.panel(i)->focusPolicy() & Qt::TabFocus);
  QCOMPARE(e.panel(3)->accessibleName(), QString("blue, 9 left"));
  e.form.show();
  QVERIFY(QTest::qWaitForWindowActive(&e.form));
  e.panel(3)->setFocus();
  QTest::keyClick(e.panel(3), Qt::Key_Space);
  QCOMPARE(e.front(0), 3);
  QCOMPARE(e.panel(3)->accessibleName(), QString("blue, 8 left"));
  e.form.ApplyLanguage(kDutchCode);
  QCOMPARE(e.panel(3)->accessibleName(), QString("blauw, nog 8"));
  QCOMPARE(e.panel(0)->accessibleName(), QString("wit, nog 9"));
}

void TestEntryDialog::clickOnThePictureSelectsThatFacelet_data() {
  QTest::addColumn<int>("side");
  QTest::addColumn<int>("facelet");
  QTest::addColumn<int>("sideNumber");  // where the entry order meets that side
  QTest::newRow("front centre") << int(Side::Front) << 4 << 0;
  QTest::newRow("front corner") << int(Side::Front) << 8 << 0;
  QTest::newRow("top corner") << int(Side::Top) << 2 << 4;
  QTest::newRow("right edge") << int(Side::Right) << 3 << 3;
}

// The facelet under the pointer becomes the one being entered: the next colour lands on that
// very piece of the cube, whichever side it is on.
void TestEntryDialog::clickOnThePictureSelectsThatFacelet() {
  QFETCH(int, side);
  QFETCH(int, facelet);
  QFETCH(int, sideNumber);
  EntryForm e;
  e.click(5);  // something entered first, so the selection must keep it
  Cube expected = e.form.GetCube();
  expected.GetSide(side).SetFacelet(facelet, 2);

  CubeView& o = e.form.GetObserver();
  const CubeSide& s = expected.GetSide(side);
  const Vector p0 = expected.GetCornerPoint(s.GetCorner(0));
  const Vector u = Subtract(expected.GetCornerPoint(s.GetCorner(1)), p0);
  const Vector v = Subtract(expected.GetCornerPoint(s.GetCorner(3)), p0);
  const Point at = o.Project(
      Add(p0, Add(Scale(u, (facelet % 3 + 0.5) / 3.0), Scale(v, (facelet / 3 + 0.5) / 3.0))),
      o.GetRight(), o.GetUp());
  QTest::mouseClick(e.form.findChild<PictureWidget*>("picture"), Qt::LeftButton, {},
                    QPoint(at.x, at.y));
  QCOMPARE(e.form.GetSideNumber(), sideNumber);
  // Entering the last facelet of a side turns the next one to the Front.
  const int turns = sideNumber + (e.form.GetFaceletIndex() == 8 ? 1 : 0);
  e.click(2);
  for (int k = 1; k <= turns; ++k) TurnForSide(expected, k);
  QVERIFY(e.form.GetCube() == expected);
}

void TestEntryDialog::unsolvableCubeShowsItsReasonAndBlinksThePieceToBlame_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("reason");
  QTest::addColumn<bool>("pieceBlinks");
  QTest::newRow("flipped edge, English")
      << kEnglishCode << QString::fromUtf8(DiagnosisSentence("flipped-edge", kEnglishCode).c_str())
      << false;
  QTest::newRow("flipped edge, French")
      << kFrenchCode << QString::fromUtf8(DiagnosisSentence("flipped-edge", kFrenchCode).c_str())
      << false;
  QTest::newRow("an edge twice") << kEnglishCode
                                 << QString::fromUtf8(
                                        DiagnosisSentence("edge-twice", kEnglishCode).c_str())
                                 << true;
}

// Once counts and centres are right, the status line says why the cube cannot be solved;
// where the diagnosis names a piece, that piece blinks instead of the facelet being entered.
void TestEntryDialog::unsolvableCubeShowsItsReasonAndBlinksThePieceToBlame() {
  QFETCH(int, code);
  QFETCH(QString, reason);
  QFETCH(bool, pieceBlinks);
  Cube target = FlippedEdgeCube();
  if (pieceBlinks) {
    // Two edges exchange one facelet each, so one edge of the cube shows up twice.
    target = ScrambledCube(7);
    const FaceletPlace a = kEdgeSlots[0][0];
    const FaceletPlace b = kEdgeSlots[2][0];
    const int colorA = target.GetSide(a.side).GetFacelet(a.facelet);
    target.GetSide(a.side).SetFacelet(a.facelet, target.GetSide(b.side).GetFacelet(b.facelet));
    target.GetSide(b.side).SetFacelet(b.facelet, colorA);
    QCOMPARE(Diagnose(target).code, DiagnosisCode::EdgeTwice);
  }
  EntryForm e;
  e.form.ApplyLanguage(code);
  const Cube entered = e.enter(target);
  QCOMPARE(e.status(), reason);
  QVERIFY(e.button("OKButton")->isEnabled());

  const Diagnosis diagnosis = Diagnose(entered);
  e.form.GetCube();  // the turn after the last facelet ends first; the blink waits for it
  e.form.Blink();
  QCOMPARE(e.form.GetObserver().GetHighlightColor(),
           pieceBlinks ? CubeEntry::kBlameBlinkColor : CubeEntry::kCurrentBlinkColor);
  if (pieceBlinks) {
    QCOMPARE(e.blinking(), PlacesOf(diagnosis.Places()));
  } else {
    QCOMPARE(e.blinking(), Places({{Side::Front, e.form.GetFaceletIndex()}}));
  }
  QVERIFY(e.form.GetCube() == entered);
  e.form.Blink();
  QVERIFY(e.blinking().empty());
  QVERIFY(e.form.GetCube() == entered);
}

void TestEntryDialog::questionCarriesTheReasonBelowItsText() {
  EntryForm e;
  e.enter(FlippedEdgeCube());
  std::string text, detail;
  e.form.SetYesNoQuestion([&](const std::string& t, const std::string&, const std::string& d) {
    text = t;
    detail = d;
    return false;
  });
  e.form.Blink();  // the OK must also take a blinking facelet back to its colour
  QTest::mouseClick(e.button("OKButton"), Qt::LeftButton);
  QCOMPARE(QString::fromStdString(text), Text("UnsolvableText"));
  QCOMPARE(detail, DiagnosisSentence("flipped-edge", kEnglishCode));
}

void TestEntryDialog::everyReasonFitsTheStatusLine() {
  EntryForm e;
  auto* status = e.form.findChild<QStatusBar*>("statusLine");
  const QFontMetrics metrics(status->font());
  for (const TextRow& row : DiagnosisTexts()) {
    if (row.component.starts_with("colour")) continue;
    for (int code : {kDutchCode, kEnglishCode, kFrenchCode, kItalianCode}) {
      const QString sentence = QString::fromStdString(
          DiagnosisSentence(row.component, code, 4, 10));  // the longest colour word
      QVERIFY2(metrics.horizontalAdvance(sentence) <= status->width() - 12, qPrintable(sentence));
    }
  }
}

void TestEntryDialog::pastedTextFillsTheWholeCube_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("status");
  QTest::addColumn<bool>("accepted");
  // U and F swapped on the edge between them: a flipped edge.
  QTest::newRow("facelet string") << "  UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB \n"
                                  << "" << true;
  QTest::newRow("flipped edge") << "UUUUUUUFURRRRRRRRRFUFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB"
                                << QString::fromUtf8(
                                       DiagnosisSentence("flipped-edge", kEnglishCode).c_str())
                                << true;
  QTest::newRow("refused string") << "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBB"
                                  << "a facelet string has 54 letters, this one has 53" << false;
  QTest::newRow("refused cube file") << "0\r\n1\r\n"
                                     << "List index out of bounds (2)" << false;
}

void TestEntryDialog::pastedTextFillsTheWholeCube() {
  QFETCH(QString, text);
  QFETCH(QString, status);
  QFETCH(bool, accepted);
  EntryForm e;
  e.click(4);
  const Cube before = e.form.GetCube();
  e.form.show();
  QVERIFY(QTest::qWaitForWindowActive(&e.form));
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&e.form, Qt::Key_V, Qt::ControlModifier);
  if (!accepted) {
    QVERIFY(e.status().startsWith(status));
    QVERIFY(e.form.GetCube() == before);
    return;
  }
  Cube expected;
  ParseCubeOrFacelets(text.toStdString(), expected);
  QVERIFY(e.form.GetCube() == expected);
  QCOMPARE(e.captions(), QStringList({"0", "0", "0", "0", "0", "0"}));
  QCOMPARE(e.status(), status);
  QVERIFY(e.button("OKButton")->isEnabled());
  QCOMPARE(e.form.GetFaceletIndex(), 0);
}

#include "tst_EntryDialog.moc"

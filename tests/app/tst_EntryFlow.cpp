// A cube typed into the entry dialog from the main window's New Cube command becomes the
// displayed cube, and the solve run then solves it; Cancel changes nothing.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/EntryDialog.h"
#include "dialogs/EntryDriver.h"
#include "dialogs/SpeedDialog.h"
#include "lang/MainTexts.h"
#include "model/Scramble.h"
#include "support/TestSupport.h"

namespace {

// Runs `drive` on the entry dialog as soon as the command has opened it modally.
void WhenEntryDialogOpens(std::function<void(EntryDialog&)> drive, int attempts = 200) {
  QTimer::singleShot(10, [drive = std::move(drive), attempts]() mutable {
    if (auto* dialog = qobject_cast<EntryDialog*>(QApplication::activeModalWidget())) {
      drive(*dialog);
    } else if (attempts > 0) {
      WhenEntryDialogOpens(std::move(drive), attempts - 1);
    }
  });
}

struct MainWindowFixture {
  MainWindowFixture()
      : form(settings(), QFile::encodeName(dir.filePath("state")).toStdString()),
        config(&form, settings()),
        about(&form) {
    form.AttachDialogs(config, about);
  }
  std::string settings() const {
    return QFile::encodeName(dir.filePath("rotix.INI")).toStdString();
  }

  QTemporaryDir dir;
  MainWindow form;
  SpeedDialog config;
  AboutBox about;
};

}  // namespace

class TestEntryFlow : public QObject {
  Q_OBJECT

 private slots:
  // The main window reads its remembered size; a test reads none of the user's.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void enteredCubeIsSolvedInTheMainWindow();
  void cancelLeavesTheCubeAsItWas();
  void editCubeMendsTheCubeAtHand();
  void focusComesBackAfterAnUnsolvableCubeIsAccepted();

 private:
  NoPauseScope noPause_;
};

void TestEntryFlow::enteredCubeIsSolvedInTheMainWindow() {
  MainWindowFixture w;
  QVERIFY(w.dir.isValid());
  const Cube target = ScrambledCube(21);
  Cube entered;
  bool driven = false;
  WhenEntryDialogOpens([&](EntryDialog& dialog) {
    entered = EnterCube(dialog, target);
    QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    driven = true;
  });
  w.form.EnterNewCube();
  QVERIFY(driven);
  QVERIFY(w.form.GetCube() == entered);
  QVERIFY(!w.form.GetCube().IsSolved());
  QVERIFY(QFile::exists(QString::fromStdString(w.settings())));

  w.form.Solve();
  QVERIFY(w.form.nextButton->isEnabled());
  int steps = 0;
  while (w.form.nextButton->isEnabled() && steps < 500) {
    QTest::mouseClick(w.form.nextButton, Qt::LeftButton);
    ++steps;
  }
  const std::string_view finished =
      TextFor(MainCaptions(), "FinishedText", w.form.GetLanguageCode());
  QCOMPARE(w.form.stepSentence->text(), QString::fromUtf8(finished.data(), finished.size()));
  QVERIFY(w.form.GetCube().IsSolved());
}

void TestEntryFlow::cancelLeavesTheCubeAsItWas() {
  MainWindowFixture w;
  w.form.Twist(2, true);
  const Cube before = w.form.GetCube();
  bool driven = false;
  WhenEntryDialogOpens([&](EntryDialog& dialog) {
    for (int color : {0, 1, 2, 3}) QTest::mouseClick(FindColorPanel(dialog, color), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
    driven = true;
  });
  w.form.EnterNewCube();
  QVERIFY(driven);
  QVERIFY(w.form.GetCube() == before);
  QVERIFY(!QFile::exists(QString::fromStdString(w.settings())));
}

void TestEntryFlow::editCubeMendsTheCubeAtHand() {
  MainWindowFixture w;
  // A cube read with one facelet wrong: ten whites, eight blues.
  Cube misread;
  misread.GetSide(Side::Front).SetFacelet(0, Colour::White);
  w.form.ReplaceCube(misread);
  bool driven = false;
  WhenEntryDialogOpens([&](EntryDialog& dialog) {
    QVERIFY(dialog.GetCube() == misread);
    QCOMPARE(dialog.GetFaceletIndex(), 0);
    QTest::mouseClick(FindColorPanel(dialog, Colour::Blue), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    driven = true;
  });
  QAction* edit = w.form.findChild<QAction*>("FileEditCube");
  QCOMPARE(
      edit->text(),
      QString::fromUtf8(TextFor(MainCaptions(), "FileEditCube", w.form.GetLanguageCode()).data()));
  edit->trigger();
  QVERIFY(driven);
  QVERIFY(w.form.GetCube() == Cube());

  // New Cube still starts empty.
  WhenEntryDialogOpens([&](EntryDialog& dialog) {
    QCOMPARE(dialog.GetCube().GetSide(Side::Front).GetFacelet(4), CubeEntry::kNotEntered);
    QTest::mouseClick(dialog.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  });
  w.form.EnterNewCube();
}

void TestEntryFlow::focusComesBackAfterAnUnsolvableCubeIsAccepted() {
  MainWindowFixture w;
  w.form.show();
  w.form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w.form));
  Cube flipped;  // the edge between Top and Front turned over
  flipped.GetSide(Side::Top).SetFacelet(7, Side::Front);
  flipped.GetSide(Side::Front).SetFacelet(1, Side::Top);
  bool asked = false;
  WhenEntryDialogOpens([&](EntryDialog& dialog) {
    dialog.StartFrom(flipped);
    dialog.SetYesNoQuestion([&](const std::string&, const std::string&, const std::string&) {
      asked = true;
      return true;
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  w.form.EnterNewCube();
  QVERIFY(asked);
  QVERIFY(w.form.GetCube() == flipped);
  QTRY_COMPARE(QApplication::activeWindow(), &w.form);
  // F12 where the keyboard is: the verdict takes the panel.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.form, Qt::Key_F12);
  const std::string_view screwdriver =
      TextFor(MainCaptions(), "ScrewdriverText", w.form.GetLanguageCode());
  QVERIFY(w.form.stepSentence->text().startsWith(
      QString::fromUtf8(screwdriver.data(), screwdriver.size())));
}

QTEST_MAIN(TestEntryFlow)
#include "tst_EntryFlow.moc"

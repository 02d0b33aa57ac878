// Widget tests of the main window: commands, the solve run and its walk, languages,
// settings and cube files, each on its own settings file in a temporary folder.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/EntryDialog.h"
#include "dialogs/MovesDialog.h"
#include "dialogs/SpeedDialog.h"
#include "lang/AboutTexts.h"
#include "lang/Language.h"
#include "lang/MainTexts.h"
#include "model/Scramble.h"
#include "notation/Notation.h"
#include "notation/StepText.h"
#include "platform/qt/Application.h"
#include "platform/qt/ColorPanel.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/PictureWidget.h"
#include "session/CubeDescription.h"
#include "session/StepDescription.h"
#include "storage/CubeFile.h"
#include "storage/StateFile.h"
#include "support/TestSupport.h"

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Caption(std::string_view component, int code) {
  return ToQString(TextFor(MainCaptions(), component, code));
}

// The walk's counter line: "Step n / m", then the step it waits at in cube notation.
QString CounterLine(const QString& counter, const MainWindow& form) {
  return counter + QString::fromUtf8(" · ") + ToQString(FormatMove(*form.GetWalk().CurrentStep()));
}

// The three windows the program creates at start-up, on one settings file; the state is
// kept where the program keeps it, in $XDG_STATE_HOME, which each test points at its own
// temporary folder.
struct Program {
  explicit Program(const std::string& settingsPath)
      : form(settingsPath, FindStatePath()), config(&form, settingsPath), about(&form) {
    form.AttachDialogs(config, about);
  }
  MainWindow form;
  SpeedDialog config;
  AboutBox about;
};

// Accessibility events the window sends, for the test that listens to them.
std::vector<std::pair<QObject*, QAccessible::Event>> g_accessibleEvents;
void RecordAccessibleEvent(QAccessibleEvent* event) {
  g_accessibleEvents.emplace_back(event->object(), event->type());
}

// The factory cube drawn off screen in a square of `side` pixels.
class ReferencePicture : public PictureControl {
 public:
  explicit ReferencePicture(int side) : canvas_(side, side), observer_(cube_, *this, side) {}
  Canvas& GetCanvas() override { return canvas_; }
  void RepaintNow() override {}
  const QImage& Image() const { return canvas_.Image(); }

 private:
  Cube cube_;
  ImageCanvas canvas_;
  CubeView observer_;
};

int CountTwists(const std::string& text) {
  int twists = 0;
  for (std::size_t i = 0; i < text.size(); i += 3) twists += text[i] == 'T';
  return twists;
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir;
  // The window's own settings store lives here, never in the user's configuration.
  QTemporaryDir configDir;
  std::vector<std::string> errors;
  NoPauseScope noPause;

  std::string SettingsFile() const { return (dir->path() + "/rotix.INI").toStdString(); }
  void WriteSettingsText(const QByteArray& text) const {
    QFile file(QString::fromStdString(SettingsFile()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QStringList SettingsLines() const {
    QFile file(QString::fromStdString(SettingsFile()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
  }
  std::unique_ptr<Program> Start() {
    auto program = std::make_unique<Program>(SettingsFile());
    program->form.show();
    program->form.activateWindow();
    return program;
  }
  // A walk on a scrambled cube that needs a few twists.
  static void StartWalk(MainWindow& form, std::uint32_t seed = 7) {
    form.ReplaceCube(ScrambledCube(seed));
    form.Solve();
  }
  // Rows of the language command and its code, one per language.
  static void AddLanguageRows() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("code");
    QTest::newRow("Dutch") << "FileNederlands" << 101;
    QTest::newRow("English") << "FileEnglish" << 100;
    QTest::newRow("French") << "FileFrancais" << 102;
    QTest::newRow("Italian") << "FileItaliano" << 103;
  }
  static QAction* Action(MainWindow& form, const char* name) {
    return form.findChild<QAction*>(name);
  }

 private slots:
  void initTestCase() {
    QVERIFY(configDir.isValid());
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    SetErrorDisplay([this](const std::string& message) { errors.push_back(message); });
  }
  void cleanupTestCase() { SetErrorDisplay({}); }
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    errors.clear();
    // Never the user's state folder, and no cube kept by the test before.
    qputenv("XDG_STATE_HOME", (dir->path() + "/state").toUtf8());
    // Each test starts at the designed size, whatever the last one left.
    QSettings("rotix", "rotix").clear();
  }

  // --- twists and the view -------------------------------------------------------------

  void twistKeysTurnTheSideWithThatCentre_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("rotation");  // RotateCube code applied first, -1 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("clockwise");
    QTest::newRow("F1 on the factory cube turns the Top")
        << QByteArray() << -1 << int(Qt::Key_F1) << 0 << int(Side::Top) << 1;
    // Code 1 turns the Top to the Front.
    QTest::newRow("F1 after white came to the Front turns the Front")
        << QByteArray() << 1 << int(Qt::Key_F1) << 0 << int(Side::Front) << 1;
    QTest::newRow("Shift+F3 turns red counter-clockwise")
        << QByteArray() << -1 << int(Qt::Key_F3) << int(Qt::ShiftModifier) << int(Side::Left) << 0;
    QTest::newRow("F6 turns green at the Back")
        << QByteArray() << -1 << int(Qt::Key_F6) << 0 << int(Side::Back) << 1;
    QTest::newRow("F1 with white stored at the Bottom turns the Bottom")
        << QByteArray("[Cube]\nTopColor=1\nBottomColor=0\n") << -1 << int(Qt::Key_F1) << 0
        << int(Side::Bottom) << 1;
  }
  void twistKeysTurnTheSideWithThatCentre() {
    QFETCH(QByteArray, settings);
    QFETCH(int, rotation);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, side);
    QFETCH(int, clockwise);
    if (!settings.isEmpty()) WriteSettingsText(settings);
    auto program = Start();
    QVERIFY(QTest::qWaitForWindowActive(&program->form));
    Cube cube = program->form.GetCube();
    if (rotation >= 0) cube.RotateCube(rotation);
    program->form.ReplaceCube(cube);
    Cube expected = cube;
    expected.TwistLayer(side, clockwise, 1);

    QTest::keyClick(&program->form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // The twist is shown from the event loop; reading the cube completes it.
    QVERIFY(program->form.GetCube() == expected);
  }

  void dragWithEitherButtonTurnsTheViewAlike() {
    auto program = Start();
    MainWindow& form = program->form;
    auto drag = [&](Qt::MouseButton button) {
      form.ResetView();
      QTest::mousePress(form.picture, button, {}, QPoint(100, 100));
      QTest::mouseMove(form.picture, QPoint(130, 90));
      QTest::mouseMove(form.picture, QPoint(150, 110));
      QTest::mouseRelease(form.picture, button, {}, QPoint(150, 110));
      return form.GetView().GetEye();
    };
    form.ResetView();
    const Vector initial = form.GetView().GetEye();
    const Vector left = drag(Qt::LeftButton);
    const Vector right = drag(Qt::RightButton);
    QVERIFY(!(left == initial));
    QVERIFY(left == right);

    // Moves without a held button leave the view alone; F7 restores it.
    QTest::mouseMove(form.picture, QPoint(20, 20));
    QVERIFY(form.GetView().GetEye() == right);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F7);
    QVERIFY(form.GetView().GetEye() == initial);
  }

  // --- the solve run and its walk --------------------------------------------------------

  void solveOnTheFactoryCubeTurnsOrangeToTheFrontAndFinishes() {
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Cube expected;
    expected.RotateCube(2);

    QTest::keyClick(&form, Qt::Key_F12);

    QVERIFY(form.GetCube() == expected);
    QCOMPARE(form.GetCube().FindSideByColor(4), int(Side::Front));
    QCOMPARE(form.stepSentence->text(), Caption("FinishedText", 100));
    QVERIFY(form.stepCounter->isHidden());
    QVERIFY(!form.previousButton->isEnabled());
    QVERIFY(!form.nextButton->isEnabled());
  }

  void walkGoesForwardAndBackThroughTheSolution_data() {
    QTest::addColumn<uint>("seed");
    QTest::newRow("seed 7") << 7u;
    QTest::newRow("seed 12") << 12u;
  }
  void walkGoesForwardAndBackThroughTheSolution() {
    QFETCH(uint, seed);
    auto program = Start();
    MainWindow& form = program->form;
    StartWalk(form, seed);

    const std::string text = form.GetSolutionText();
    const int n = CountTwists(text);
    QVERIFY(n > 1);
    // The leading rotations have been played: the walk waits at the first twist.
    QCOMPARE(text[3 * form.GetStepIndex()], 'T');
    for (int i = 0; i < form.GetStepIndex(); ++i) QCOMPARE(text[3 * i], 'R');
    QCOMPARE(form.stepCounter->text(), CounterLine(QString("Step 1 / %1").arg(n), form));
    QCOMPARE(form.stepProgress->maximum(), n);
    QCOMPARE(form.stepProgress->value(), 1);
    QVERIFY(!form.previousButton->isEnabled());
    QVERIFY(form.nextButton->isEnabled());

    for (int done = 0; done < n; ++done) {
      QCOMPARE(form.stepCounter->text(),
               CounterLine(QString("Step %1 / %2").arg(done + 1).arg(n), form));
      QCOMPARE(form.stepSentence->text(),
               ToQString(DescribeStep(std::string_view(text).substr(3 * form.GetStepIndex(), 3),
                                      100, form.GetCube())));
      // Next then Previous puts every facelet back, half turns included.
      const Cube before = form.GetCube();
      QTest::mouseClick(form.nextButton, Qt::LeftButton);
      QVERIFY(form.previousButton->isEnabled());
      QTest::mouseClick(form.previousButton, Qt::LeftButton);
      QVERIFY(form.GetCube() == before);
      QCOMPARE(form.previousButton->isEnabled(), done > 0);
      QTest::mouseClick(form.nextButton, Qt::LeftButton);
    }

    QVERIFY(form.GetCube().IsSolved());
    QCOMPARE(form.stepSentence->text(), Caption("FinishedText", 100));
    QVERIFY(form.stepCounter->isHidden());
    QVERIFY(!form.nextButton->isEnabled());
    QVERIFY(form.previousButton->isEnabled());
    QCOMPARE(form.stepProgress->value(), n);

    QTest::mouseClick(form.previousButton, Qt::LeftButton);
    QCOMPARE(form.stepCounter->text(), CounterLine(QString("Step %1 / %1").arg(n), form));
    QVERIFY(form.stepCounter->isVisible());
    QVERIFY(form.nextButton->isEnabled());
    QVERIFY(!form.GetCube().IsSolved());
  }

  void commandsThatReplaceTheCubeEndTheWalk_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("twist") << "TwistWhite";
    QTest::newRow("reset cube") << "FileReset";
    QTest::newRow("reset colours") << "FileResetColors";
    QTest::newRow("open file") << "open";
  }
  void commandsThatReplaceTheCubeEndTheWalk() {
    QFETCH(QString, command);
    auto program = Start();
    MainWindow& form = program->form;
    const std::string cubeFile = (dir->path() + "/factory.cub").toStdString();
    WriteCubeFile(cubeFile, Cube());
    StartWalk(form);
    QTest::mouseClick(form.nextButton, Qt::LeftButton);
    QVERIFY(form.previousButton->isEnabled());

    if (command == "open") {
      form.OpenCubeFileAt(cubeFile);
    } else {
      Action(form, command.toLatin1().constData())->trigger();
    }

    QVERIFY(errors.empty());
    QVERIFY(!form.nextButton->isEnabled());
    QVERIFY(!form.previousButton->isEnabled());
    QVERIFY(form.stepSentence->isHidden());
    QVERIFY(form.stepCounter->isHidden());
    QCOMPARE(form.stepProgress->value(), 0);
    // The old steps are not replayed on the new cube.
    const Cube after = form.GetCube();
    form.Next();
    form.Previous();
    QVERIFY(form.GetCube() == after);
  }

  void centresThatRepeatAColourAreRefusedUnturned() {
    auto program = Start();
    MainWindow& form = program->form;
    StartWalk(form);
    Cube broken;
    broken.GetSide(Side::Front).SetFacelet(4, 0);  // two white centres
    form.ReplaceCube(broken);

    form.Solve();

    QVERIFY(form.GetCube() == broken);
    // Below the screwdriver, why: here the colours are off before the centres are.
    QCOMPARE(form.stepSentence->text(), Caption("ScrewdriverText", 100) + "\n" +
                                            "10 white facelets: every colour belongs on nine.");
    QVERIFY(form.stepCounter->isHidden());
    QVERIFY(!form.previousButton->isEnabled());
    QVERIFY(!form.nextButton->isEnabled());
  }

  // --- languages -------------------------------------------------------------------------

  void languageSwitchDuringAWalkRewritesTheLabels() {
    auto program = Start();
    MainWindow& form = program->form;
    Action(form, "FileNederlands")->trigger();
    StartWalk(form);
    const int n = CountTwists(form.GetSolutionText());
    QTest::mouseClick(form.nextButton, Qt::LeftButton);
    QTest::mouseClick(form.nextButton, Qt::LeftButton);
    QCOMPARE(form.stepCounter->text(), CounterLine(QString("Stap 3 / %1").arg(n), form));

    Action(form, "FileEnglish")->trigger();

    QCOMPARE(form.stepCounter->text(), CounterLine(QString("Step 3 / %1").arg(n), form));
    const std::string step = form.GetSolutionText().substr(3 * form.GetStepIndex(), 3);
    QCOMPARE(form.stepSentence->text(), ToQString(DescribeStep(step, 100, form.GetCube())));
    QVERIFY(form.stepSentence->text() != ToQString(DescribeStep(step, 101, form.GetCube())));
  }

  void finishedTextStaysInItsLanguage() {
    auto program = Start();
    MainWindow& form = program->form;
    form.Solve();
    Action(form, "FileNederlands")->trigger();
    QCOMPARE(form.stepSentence->text(), Caption("FinishedText", 100));
  }

  void checkMarkFollowsTheLanguage_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("command");  // empty: none
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("code");
    QTest::newRow("Dutch") << QByteArray() << "FileNederlands"
                           << "FileNederlands" << 101;
    QTest::newRow("French") << QByteArray() << "FileFrancais"
                            << "FileFrancais" << 102;
    QTest::newRow("Italian") << QByteArray() << "FileItaliano"
                             << "FileItaliano" << 103;
    QTest::newRow("English again")
        << QByteArray("[Default Language]\nLanguage=102\n") << "FileEnglish"
        << "FileEnglish" << 100;
    QTest::newRow("checked item chosen again")
        << QByteArray("[Default Language]\nLanguage=101\n") << "FileNederlands"
        << "FileNederlands" << 101;
    QTest::newRow("stored 0 is English") << QByteArray("[Default Language]\nLanguage=0\n") << ""
                                         << "FileEnglish" << 0;
    QTest::newRow("stored 104 is English") << QByteArray("[Default Language]\nLanguage=104\n") << ""
                                           << "FileEnglish" << 104;
  }
  void checkMarkFollowsTheLanguage() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, command);
    QFETCH(QString, checked);
    QFETCH(int, code);
    if (!settings.isEmpty()) WriteSettingsText(settings);
    auto program = Start();
    MainWindow& form = program->form;
    if (!command.isEmpty()) Action(form, command.toLatin1().constData())->trigger();

    QCOMPARE(form.GetLanguageCode(), code);
    for (const char* name : {"FileNederlands", "FileEnglish", "FileFrancais", "FileItaliano"}) {
      QCOMPARE(Action(form, name)->isChecked(), checked == name);
    }
  }

  void everyWindowTextFollowsTheLanguage_data() { AddLanguageRows(); }
  void everyWindowTextFollowsTheLanguage() {
    QFETCH(QString, command);
    QFETCH(int, code);
    auto program = Start();
    MainWindow& form = program->form;
    Action(form, command.toLatin1().constData())->trigger();

    for (const TextRow& row : MainCaptions()) {
      const QString name = ToQString(row.component);
      const QString expected = ToQString(Pick(row.texts, code));
      QObject* target = form.findChild<QObject*>(name);
      if (auto* action = qobject_cast<QAction*>(target)) {
        QCOMPARE(action->text(), expected);
      } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        QCOMPARE(menu->title(), expected);
      } else if (auto* label = qobject_cast<QLabel*>(target)) {
        QCOMPARE(label->text(), expected);
      } else if (auto* button = qobject_cast<QPushButton*>(target)) {
        QCOMPARE(button->text(), expected);
      } else if (name == "WindowTitle") {
        QCOMPARE(form.windowTitle(), expected + "1.53");
      } else if (name == "FinishedText") {
        form.ReplaceCube(Cube());
        form.Solve();
        QCOMPARE(form.stepSentence->text(), expected);
      } else if (name == "ScrewdriverText") {
        Cube broken = form.GetCube();
        broken.GetSide(Side::Top).SetFacelet(4, 1);
        form.ReplaceCube(broken);
        form.Solve();
        QVERIFY(form.stepSentence->text().startsWith(expected + "\n"));
      } else if (name == "StepText") {
        StartWalk(form);
        QVERIFY(form.stepCounter->text().startsWith(expected + "1 / "));
      } else if (name == "StateNotRestoredText") {
        // A start that finds a damaged state file says so in the language of the settings.
        QVERIFY(QDir().mkpath(dir->path() + "/state/rotix"));
        QFile damaged(QString::fromStdString(FindStatePath()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("x");
        damaged.close();
        WriteSettingsText("[Default Language]\r\nLanguage=" + QByteArray::number(code) + "\r\n");
        Program second(SettingsFile());
        QVERIFY(second.form.statusBar()->currentMessage().startsWith(expected));
      } else {
        QFAIL(qPrintable("no component for the caption row " + name));
      }
    }
    for (const TextRow& row : MainHints()) {
      const QString name = ToQString(row.component);
      const QString expected = ToQString(Pick(row.texts, code));
      QObject* target = form.findChild<QObject*>(name);
      if (auto* action = qobject_cast<QAction*>(target)) {
        QCOMPARE(action->statusTip(), expected);
      } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        QCOMPARE(menu->menuAction()->statusTip(), expected);
      } else if (auto* button = qobject_cast<QPushButton*>(target)) {
        QCOMPARE(button->toolTip(), expected);
      } else {
        QFAIL(qPrintable("no component for the hint row " + name));
      }
    }
  }

  // Qt's own buttons and dialogs speak the program's language, also those already open.
  void qtTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Dutch") << "FileNederlands"
                           << "nl"
                           << "Annuleren";
    QTest::newRow("French") << "FileFrancais"
                            << "fr"
                            << "Annuler";
    QTest::newRow("Italian") << "FileItaliano"
                             << "it"
                             << "Annulla";
  }
  void qtTextsFollowTheLanguage() {
    QFETCH(QString, command);
    QFETCH(QString, locale);
    QFETCH(QString, cancel);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + locale +
                       ".qm")) {
      QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
    }
    auto program = Start();
    MainWindow& form = program->form;
    QDialogButtonBox openBox(QDialogButtonBox::Cancel);
    auto cancelText = [&] { return openBox.button(QDialogButtonBox::Cancel)->text().remove('&'); };
    QCOMPARE(cancelText(), QString("Cancel"));

    Action(form, command.toLatin1().constData())->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(cancelText(), cancel);
    QDialogButtonBox newBox(QDialogButtonBox::Cancel);
    QCOMPARE(newBox.button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);

    Action(form, "FileEnglish")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(cancelText(), QString("Cancel"));
  }

  void helpAboutShowsTheBoxInTheCurrentLanguage() {
    auto program = Start();
    MainWindow& form = program->form;
    Action(form, "FileItaliano")->trigger();
    QString title;
    QTimer::singleShot(0, &form, [&] {
      auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      box->accept();
    });
    Action(form, "HelpAbout")->trigger();
    QCOMPARE(title, ToQString(TextFor(AboutTexts(), "Title", 103)));
  }

  // Every dialog gives the keyboard back to the main window when it closes: F12 works at
  // once, with no click on the window first.
  void focusReturnsToTheWindowAfterEachDialog_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"HelpAbout", "FileConfig", "TwistMoves", "FileNew", "FileEditCube",
                                "FileOpen", "FileSave"}) {
      QTest::newRow(command) << command;
    }
  }
  void focusReturnsToTheWindowAfterEachDialog() {
    QFETCH(QString, command);
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    bool closed = false;
    std::function<void(int)> closeWhenOpen = [&](int attempts) {
      QTimer::singleShot(10, &form, [&, attempts] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          dialog->reject();
          closed = true;
        } else if (attempts > 0) {
          closeWhenOpen(attempts - 1);
        }
      });
    };
    closeWhenOpen(200);
    Action(form, command.toUtf8().constData())->trigger();
    QVERIFY(closed);
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QWidget* keyboard = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QCOMPARE(keyboard->window(), &form);
    QTest::keyClick(keyboard, Qt::Key_F12);
    QCOMPARE(form.stepSentence->text(), Caption("FinishedText", form.GetLanguageCode()));
  }

  // --- settings --------------------------------------------------------------------------

  // --- keys ------------------------------------------------------------------------------

  // Ctrl+Q quits as Exit does, settings written; the menu's Ctrl+X stays.
  void quitKeysCloseAndWriteTheSettings_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X);
  }
  void quitKeysCloseAndWriteTheSettings() {
    QFETCH(QKeySequence, keys);
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keySequence(&form, keys);
    QVERIFY(!form.isVisible());
    QVERIFY(errors.empty());
    QCOMPARE(SettingsLines().value(0), QString("[Default Language]"));
  }

  // Right/Space press Next and Left/Backspace press Previous, only while that button is
  // enabled: outside a walk, at its first twist and at its end they change nothing.
  void walkKeysStepOnlyWhereTheButtonIsEnabled_data() {
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("back");
    QTest::newRow("arrows") << int(Qt::Key_Right) << int(Qt::Key_Left);
    QTest::newRow("Space and Backspace") << int(Qt::Key_Space) << int(Qt::Key_Backspace);
  }
  void walkKeysStepOnlyWhereTheButtonIsEnabled() {
    QFETCH(int, forward);
    QFETCH(int, back);
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto press = [&](int key) { QTest::keyClick(&form, Qt::Key(key)); };

    const Cube idle = form.GetCube();
    press(forward);
    press(back);
    QVERIFY(form.GetCube() == idle);

    StartWalk(form);
    const int first = form.GetStepIndex();
    const Cube atFirst = form.GetCube();
    press(back);
    QCOMPARE(form.GetStepIndex(), first);
    QVERIFY(form.GetCube() == atFirst);

    press(forward);
    QVERIFY(form.GetStepIndex() > first);
    QVERIFY(form.previousButton->isEnabled());
    // With the focus on a button the keys still walk rather than press that button.
    form.previousButton->setFocus();
    press(back);
    QCOMPARE(form.GetStepIndex(), first);
    QVERIFY(form.GetCube() == atFirst);

    while (form.nextButton->isEnabled()) press(forward);
    QVERIFY(form.GetCube().IsSolved());
    press(forward);
    QVERIFY(form.GetCube().IsSolved());
    QVERIFY(errors.empty());
  }

  void firstStartUsesDefaultsAndQuittingWritesThemAll() {
    auto program = Start();
    MainWindow& form = program->form;
    QCOMPARE(form.windowTitle(), QString("Rotix Version 1.53"));
    QVERIFY(form.GetCube() == Cube());
    QCOMPARE(form.GetView().GetSpeed(), 3);
    QCOMPARE(program->config.speedSlider->value(), 5);
    QVERIFY(!QFile::exists(QString::fromStdString(SettingsFile())));

    Action(form, "FileExit")->trigger();

    QVERIFY(!form.isVisible());
    QVERIFY(errors.empty());
    QCOMPARE(SettingsLines(),
             QStringList({"[Default Language]", "Language=100", "[Cube]", "TopColor=0",
                          "BottomColor=1", "LeftColor=2", "FrontColor=3", "RightColor=4",
                          "BackColor=5", "[System]", "Speed=5"}));
    // The second start animates at the speed written.
    Program second(SettingsFile());
    QCOMPARE(second.form.GetView().GetSpeed(), 5);
  }

  void storedValuesAreReadAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("cubeSpeed");
    QTest::addColumn<int>("sliderSpeed");
    QTest::addColumn<int>("topColor");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("writtenLanguage");
    QTest::newRow("hexadecimal 0x0A")
        << QByteArray("[System]\nSpeed=0x0A\n") << 10 << 10 << 0 << "Rotix Version 1.53"
        << "Language=100";
    QTest::newRow("hexadecimal $4")
        << QByteArray("[System]\nSpeed=$4\n") << 4 << 4 << 0 << "Rotix Version 1.53"
        << "Language=100";
    QTest::newRow("text is the default")
        << QByteArray("[System]\nSpeed=fast\n") << 3 << 5 << 0 << "Rotix Version 1.53"
        << "Language=100";
    QTest::newRow("99 is clamped")
        << QByteArray("[System]\nSpeed=99\n") << 10 << 10 << 0 << "Rotix Version 1.53"
        << "Language=100";
    QTest::newRow("0 is clamped") << QByteArray("[System]\nSpeed=0\n") << 1 << 1 << 0
                                  << "Rotix Version 1.53"
                                  << "Language=100";
    QTest::newRow("unknown language stays")
        << QByteArray("[Default Language]\nLanguage=105\n") << 3 << 5 << 0 << "Rotix Version 1.53"
        << "Language=105";
    QTest::newRow("Italian") << QByteArray("[Default Language]\nLanguage=103\n") << 3 << 5 << 0
                             << "Rotix Versione 1.53"
                             << "Language=103";
    QTest::newRow("yellow on top")
        << QByteArray("[Cube]\nTopColor=1\nBottomColor=0\n") << 3 << 5 << 1 << "Rotix Version 1.53"
        << "Language=100";
    QTest::newRow("repeated colour gives the factory arrangement")
        << QByteArray("[Cube]\nTopColor=3\n") << 3 << 5 << 0 << "Rotix Version 1.53"
        << "Language=100";
  }
  void storedValuesAreReadAndWrittenBack() {
    QFETCH(QByteArray, settings);
    QFETCH(int, cubeSpeed);
    QFETCH(int, sliderSpeed);
    QFETCH(int, topColor);
    QFETCH(QString, title);
    QFETCH(QString, writtenLanguage);
    WriteSettingsText(settings);
    auto program = Start();
    MainWindow& form = program->form;
    QCOMPARE(form.GetView().GetSpeed(), cubeSpeed);
    QCOMPARE(program->config.speedSlider->value(), sliderSpeed);
    QCOMPARE(form.windowTitle(), title);
    QVERIFY(form.GetCube().IsSolved());
    QCOMPARE(form.GetCube().GetSide(Side::Top).GetFacelet(4), topColor);

    form.close();

    const QStringList lines = SettingsLines();
    QVERIFY(lines.contains(writtenLanguage));
    QVERIFY(lines.contains(QString("Speed=%1").arg(sliderSpeed)));
    QVERIFY(lines.contains(QString("TopColor=%1").arg(topColor)));
  }

  void unwritableSettingsShowTheMessageAndTheWindowStillCloses() {
    // A regular file where the folder should be: refused even to root.
    QFile blocker(dir->path() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::string path = (dir->path() + "/blocker/rotix.INI").toStdString();
    Program program(path);
    program.form.show();
    program.form.ReplaceCube(ScrambledCube(3));

    // A command that writes reports the error through the error display and goes on.
    Action(program.form, "FileResetColors")->trigger();
    QCOMPARE(errors.size(), std::size_t(1));
    QCOMPARE(errors[0], "Unable to write to " + path + ": Not a directory");
    QVERIFY(program.form.GetCube() == Cube());

    QVERIFY(program.form.close());
    QCOMPARE(errors.size(), std::size_t(2));
    QCOMPARE(errors[1], "Unable to write to " + path + ": Not a directory");
    QVERIFY(!program.form.isVisible());
  }

  void resetKeepsTheLanguageAndRebuildsTheStoredArrangement() {
    WriteSettingsText("[Default Language]\nLanguage=100\n[Cube]\nTopColor=1\nBottomColor=0\n");
    auto program = Start();
    MainWindow& form = program->form;
    const Cube stored = form.GetCube();
    Action(form, "FileNederlands")->trigger();
    form.Twist(0, true);
    form.GetView().RotateView(30, 10);
    const Vector defaultEye = Program(SettingsFile()).form.GetView().GetEye();

    Action(form, "FileReset")->trigger();

    QVERIFY(form.GetCube() == stored);
    QCOMPARE(form.GetLanguageCode(), 101);
    QVERIFY(form.GetView().GetEye() == defaultEye);

    // Reset Colors stores the factory arrangement, which Reset then builds.
    Action(form, "FileResetColors")->trigger();
    form.Twist(2, false);
    Action(form, "FileReset")->trigger();
    QVERIFY(form.GetCube() == Cube());
    QVERIFY(SettingsLines().contains("TopColor=0"));
    QVERIFY(SettingsLines().contains("Language=101"));
  }

  // --- dialogs ---------------------------------------------------------------------------

  void speedDialogOkAppliesAndClosingRestores() {
    auto program = Start();
    MainWindow& form = program->form;
    Action(form, "FileNederlands")->trigger();
    QString title;
    QTimer::singleShot(0, &form, [&] {
      title = program->config.windowTitle();
      program->config.speedSlider->setValue(8);
      QTest::mouseClick(program->config.okButton, Qt::LeftButton);
    });
    Action(form, "FileConfig")->trigger();
    QCOMPARE(title, QString("Animatie Snelheid"));
    QCOMPARE(form.GetView().GetSpeed(), 8);

    QTimer::singleShot(0, &form, [&] {
      program->config.speedSlider->setValue(2);
      program->config.close();
    });
    Action(form, "FileConfig")->trigger();
    QCOMPARE(program->config.speedSlider->value(), 8);
    QCOMPARE(form.GetView().GetSpeed(), 8);
    QVERIFY(!QFile::exists(QString::fromStdString(SettingsFile())));
  }

  void cancelledEntryChangesNothing() {
    auto program = Start();
    MainWindow& form = program->form;
    StartWalk(form);
    const Cube before = form.GetCube();
    QTimer::singleShot(0, &form, [] {
      auto* entry = qobject_cast<EntryDialog*>(QApplication::activeModalWidget());
      QVERIFY(entry);
      entry->reject();
    });
    Action(form, "FileNew")->trigger();
    QVERIFY(form.GetCube() == before);
    QVERIFY(form.nextButton->isEnabled());
    QVERIFY(!QFile::exists(QString::fromStdString(SettingsFile())));
  }

  void acceptedEntryReplacesTheCubeAndStoresItsArrangement() {
    auto program = Start();
    MainWindow& form = program->form;
    StartWalk(form);
    QTimer::singleShot(0, &form, [] {
      auto* entry = qobject_cast<EntryDialog*>(QApplication::activeModalWidget());
      QVERIFY(entry);
      // Each pass of nine facelets is one side: give the k-th side visited colour k.
      const auto panels = entry->findChildren<ColorPanel*>();
      for (int color = 0; color < 6; ++color) {
        auto panel = std::find_if(panels.begin(), panels.end(),
                                  [color](ColorPanel* p) { return p->TabOrder() == color; });
        QVERIFY(panel != panels.end());
        for (int f = 0; f < 9; ++f) entry->PanelClick(*panel);
      }
      entry->OKButtonClick();
    });
    Action(form, "FileNew")->trigger();

    const Cube& cube = form.GetCube();
    QVERIFY(cube.IsSolved());
    QVERIFY(!form.nextButton->isEnabled());
    const QStringList lines = SettingsLines();
    const char* keys[] = {"TopColor",   "BottomColor", "LeftColor",
                          "FrontColor", "RightColor",  "BackColor"};
    for (int p = 0; p < 6; ++p) {
      QVERIFY(lines.contains(QString("%1=%2").arg(keys[p]).arg(cube.GetSide(p).GetFacelet(4))));
    }
    QVERIFY(lines.contains("Speed=5"));
  }

  // --- animation on the event loop ------------------------------------------------------

  void turnsRunFromTheEventLoopAndANewCommandCompletesTheRunningOne() {
    WriteSettingsText("[System]\nSpeed=1\n");
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QTest::keyClick(&form, Qt::Key_F1);
    // The key returns at once; the frames follow from the timer while events go on.
    QVERIFY(form.Animating());
    QTRY_VERIFY(form.GetView().GetTurnAngle() >= 5);
    QVERIFY(form.Animating());

    QTest::keyClick(&form, Qt::Key_F3);
    // The white twist reached the cube before the red one started: the picture's
    // description, written as each turn lands, already tells of it.
    Cube white;
    white.TwistLayer(Side::Top, 1, 1);
    QCOMPARE(form.picture->accessibleDescription(), ToQString(DescribeCube(white, 100)));
    QVERIFY(form.Animating());

    Cube both = white;
    both.TwistLayer(Side::Left, 1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 5000);
    QVERIFY(form.GetCube() == both);
    QCOMPARE(form.GetView().GetTurnAngle(), 0);
  }

  void aBurstOfKeysLeavesTheCubeOfAllOfThemAndNothingToReplay() {
    WriteSettingsText("[System]\nSpeed=1\n");
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Cube expected;
    for (int k = 0; k < 10; ++k) {
      QTest::keyClick(&form, Qt::Key_F1);
      expected.TwistLayer(Side::Top, 1, 1);
    }
    // Only the last twist is still being shown: it ends within one quarter at speed 1.
    QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 2000);
    QVERIFY(form.GetCube() == expected);
  }

  void walkStepsDuringTheirAnimationFollowEachOther() {
    auto program = Start();
    MainWindow& form = program->form;
    StartWalk(form);
    QTRY_VERIFY(!form.Animating());
    Cube expected = form.GetCube();
    const Walk& walk = form.GetWalk();
    Walk model = walk;
    for (int k = 0; k < 3; ++k) {
      for (Turn turn : model.Forward()) ApplyTurn(expected, turn);
      QTest::mouseClick(form.nextButton, Qt::LeftButton);
    }
    for (Turn turn : model.Back()) ApplyTurn(expected, turn);
    QTest::mouseClick(form.previousButton, Qt::LeftButton);
    QCOMPARE(form.stepCounter->text(),
             CounterLine(QString("Step 3 / %1").arg(walk.TwistCount()), form));
    // The sentence describes the cube as it will stand, not the one still turning.
    QCOMPARE(form.stepSentence->text(),
             ToQString(DescribeMove(*walk.CurrentStep(), 100, expected)));
    QVERIFY(form.GetCube() == expected);
  }

  void closingDuringAnAnimationClosesWithTheTurnDone() {
    WriteSettingsText("[System]\nSpeed=1\n");
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F12);  // the factory cube turns orange to the Front
    QVERIFY(form.Animating());

    QVERIFY(form.close());

    QVERIFY(!form.isVisible());
    QVERIFY(!form.Animating());
    QVERIFY(SettingsLines().contains("FrontColor=4"));
  }

  // --- layout and the sharp picture -------------------------------------------------------

  void layoutAtTheDesignedSizeAndAtTwiceIt() {
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QWidget* client = form.centralWidget();
    QCOMPARE(client->size(), QSize(296, 433));
    QCOMPARE(form.minimumSize(), form.size());
    const std::pair<QWidget*, QRect> designed[] = {
        {form.picture, QRect(16, 8, 265, 250)},     {form.dragHint, QRect(16, 264, 273, 33)},
        {form.stepPanel, QRect(16, 296, 265, 129)}, {form.stepCounter, QRect(8, 16, 249, 18)},
        {form.stepSentence, QRect(8, 40, 249, 30)}, {form.previousButton, QRect(14, 72, 91, 25)},
        {form.nextButton, QRect(160, 72, 89, 25)},  {form.stepProgress, QRect(16, 104, 233, 16)},
    };
    for (const auto& [widget, rect] : designed) {
      QCOMPARE(widget->geometry(), rect);
    }
    QCOMPARE(form.GetView().GetSide(), 250);
    QCOMPARE(form.picture->Image().size(), QSize(265, 250));

    form.resize(form.width() * 2, form.height() + client->height());
    QTRY_COMPARE(client->size(), QSize(592, 866));
    const int side = form.picture->height();
    QVERIFY(side > 400);
    QCOMPARE(form.picture->width(), side + 15);
    QCOMPARE(form.GetView().GetSide(), side);
    QCOMPARE(form.picture->Image().size(), QSize(side + 15, side));
    QCOMPARE(form.stepPanel->size(), QSize(265, 129));
    QCOMPARE(form.stepPanel->y(), form.picture->y() + side + 38);
    // The cube fills the larger square: drawn for it, not stretched from 250 pixels.
    ReferencePicture expected(side);
    for (const QPoint& probe : {QPoint(side / 2, side / 10), QPoint(side / 3, side * 3 / 5),
                                QPoint(side * 3 / 4, side / 2), QPoint(side - 2, side - 2)}) {
      QCOMPARE(form.picture->Image().pixel(probe), expected.Image().pixel(probe));
    }
  }

  void dragTurnsTheCubeAsFarAtEverySize() {
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto drag = [&](int scale) {
      form.ResetView();
      QTest::mousePress(form.picture, Qt::LeftButton, {}, QPoint(100, 100) * scale);
      for (int k = 1; k <= 30; ++k)
        QTest::mouseMove(form.picture, QPoint(100 + k, 100 - k / 2) * scale);
      QTest::mouseRelease(form.picture, Qt::LeftButton, {}, QPoint(130, 85) * scale);
      return form.GetView().GetEye();
    };
    const Vector atDesigned = drag(1);
    form.resize(form.width() + 250, form.height() + 250);
    QTRY_COMPARE(form.picture->height(), 500);
    QVERIFY(drag(2) == atDesigned);
  }

  // --- undo and redo ----------------------------------------------------------------------

  void undoAndRedoRestoreEveryFacelet() {
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAction* undo = Action(form, "Undo");
    QAction* redo = Action(form, "Redo");
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    form.ReplaceCube(ScrambledCube(5));
    std::vector<Cube> states = {form.GetCube()};
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F1, {}}, {Qt::Key_F3, Qt::ShiftModifier}, {Qt::Key_F6, {}}, {Qt::Key_F2, {}}};
    for (auto [key, modifiers] : keys) {
      QTest::keyClick(&form, Qt::Key(key), modifiers);
      states.push_back(form.GetCube());
    }
    QVERIFY(undo->isEnabled());

    for (int k = 3; k >= 0; --k) {
      QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
      QVERIFY2(form.GetCube() == states[k], qPrintable(QString("undo to %1").arg(k)));
    }
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(form.GetCube() == states[1]);
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form.GetCube() == states[2]);
    // A new twist drops what could be redone.
    QTest::keyClick(&form, Qt::Key_F4);
    QVERIFY(!redo->isEnabled());
    redo->trigger();
    undo->trigger();
    QVERIFY(form.GetCube() == states[2]);
  }

  void undoFindsTheLayerByItsCentreAfterTheCubeTurnedAndEndsAWalk() {
    auto program = Start();
    MainWindow& form = program->form;
    form.ReplaceCube(ScrambledCube(7));
    const Cube scrambled = form.GetCube();
    form.Twist(0, true);  // white
    form.Solve();         // whole-cube turns, then a walk
    QVERIFY(form.nextButton->isEnabled());
    Cube expected = form.GetCube();
    expected.TwistLayer(expected.FindSideByColor(0), 0, 1);

    Action(form, "Undo")->trigger();

    QVERIFY(form.GetCube() == expected);
    QVERIFY(!form.nextButton->isEnabled());
    QVERIFY(form.stepSentence->isHidden());
    // The cube is the scrambled one, seen from another side.
    Cube turned = scrambled;
    bool found = false;
    for (int a = 0; a < 4 && !found; ++a) {
      for (int b = 0; b < 4 && !found; ++b) {
        for (int c = 0; c < 4 && !found; ++c) {
          found = turned == expected;
          turned.RotateCube(0);
        }
        turned.RotateCube(2);
      }
      turned.RotateCube(a % 2 == 0 ? 4 : 1);
    }
    QVERIFY(found);
  }

  void replacingTheCubeClearsTheHistory_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("open file") << "open";
    QTest::newRow("reset cube") << "FileReset";
    QTest::newRow("reset colours") << "FileResetColors";
  }
  void replacingTheCubeClearsTheHistory() {
    QFETCH(QString, command);
    auto program = Start();
    MainWindow& form = program->form;
    const std::string cubeFile = (dir->path() + "/scrambled.cub").toStdString();
    WriteCubeFile(cubeFile, ScrambledCube(9));
    form.Twist(2, true);
    form.Twist(3, false);
    Action(form, "Undo")->trigger();
    QVERIFY(Action(form, "Redo")->isEnabled());

    if (command == "open") {
      form.OpenCubeFileAt(cubeFile);
    } else {
      Action(form, command.toLatin1().constData())->trigger();
    }

    QVERIFY(!Action(form, "Undo")->isEnabled());
    QVERIFY(!Action(form, "Redo")->isEnabled());
    const Cube replaced = form.GetCube();
    form.Undo();
    form.Redo();
    QVERIFY(form.GetCube() == replaced);
  }

  // --- window state -----------------------------------------------------------------------

  void sizePlaceAndMaximisedStateAreRememberedApartFromTheSettingsFile() {
    {
      auto program = Start();
      QVERIFY(QTest::qWaitForWindowExposed(&program->form));
      program->form.resize(520, 700);
      program->form.move(40, 30);
      QTRY_COMPARE(program->form.size(), QSize(520, 700));
      program->form.close();
    }
    const QByteArray settingsFile = [&] {
      QFile file(QString::fromStdString(SettingsFile()));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!settingsFile.contains("eometry"));
    QVERIFY(QFile::exists(configDir.path() + "/rotix/rotix.conf"));
    {
      Program second(SettingsFile());
      QCOMPARE(second.form.size(), QSize(520, 700));
      second.form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&second.form));
      QTRY_VERIFY(second.form.picture->height() > 250);
      second.form.showMaximized();
      QTRY_VERIFY(second.form.isMaximized());
      second.form.close();
    }
    Program third(SettingsFile());
    QVERIFY(third.form.isMaximized());
  }

  // --- the cube kept between runs ---------------------------------------------------------

  void quitAndStartAgainBringBackTheCubeTheViewAndTheWalk() {
    Cube cube;
    Vector eye;
    QString counter;
    QString sentence;
    {
      auto program = Start();
      MainWindow& form = program->form;
      StartWalk(form);
      form.Next();
      form.Next();
      form.GetView().RotateView(30, -12);
      cube = form.GetCube();
      eye = form.GetView().GetEye();
      counter = form.stepCounter->text();
      sentence = form.stepSentence->text();
      QVERIFY(form.close());
    }
    // Written where the environment says, never beside the settings file.
    QVERIFY(QFile::exists(dir->path() + "/state/rotix/state"));
    Program second(SettingsFile());
    QVERIFY(second.form.GetCube() == cube);
    QCOMPARE(second.form.GetView().GetEye(), eye);
    QCOMPARE(second.form.stepCounter->text(), counter);
    QCOMPARE(second.form.stepSentence->text(), sentence);
    QVERIFY(second.form.nextButton->isEnabled());
    QVERIFY(second.form.previousButton->isEnabled());
    // The walk goes on from there to the solved cube.
    while (second.form.nextButton->isEnabled()) second.form.Next();
    QVERIFY(second.form.GetCube().IsSolved());
    QVERIFY(errors.empty());
  }

  void aStateFileThatCannotBeTakenIsSaidOnTheStatusLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    QTest::newRow("not a state file") << QByteArray("[Cube]\r\nTop=1\r\n") << "line 1";
    QTest::newRow("cut short") << QByteArray("Rotix state 1\ncube 0000") << "line 2";
    // The start view, the factory cube, and a walk that turns a solved cube.
    QTest::newRow("a walk not of this cube")
        << QByteArray("Rotix state 1\ncube " + QByteArray(9, '0') + QByteArray(9, '1') +
                      QByteArray(9, '2') + QByteArray(9, '3') + QByteArray(9, '4') +
                      QByteArray(9, '5') + "\neye 1 0 0\nright 0 1 0\nup 0 0 1\nwalk R U\ndone 0\n")
        << "does not belong";
  }
  void aStateFileThatCannotBeTakenIsSaidOnTheStatusLine() {
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QVERIFY(QDir().mkpath(dir->path() + "/state/rotix"));
    {
      QFile file(dir->path() + "/state/rotix/state");
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    auto program = Start();
    QVERIFY(program->form.GetCube() == Cube());
    QVERIFY(!program->form.GetWalk().Active());
    const QString message = program->form.statusBar()->currentMessage();
    QVERIFY2(message.startsWith(Caption("StateNotRestoredText", 100)), qPrintable(message));
    QVERIFY2(message.contains(why), qPrintable(message));
    QVERIFY(errors.empty());
    // The next quit writes the state anew.
    program->form.Twist(Colour::Red, true);
    QVERIFY(program->form.close());
    Program second(SettingsFile());
    QVERIFY(second.form.statusBar()->currentMessage().isEmpty());
    QVERIFY(!(second.form.GetCube() == Cube()));
  }

  // --- assistive technology ---------------------------------------------------------------

  void everyControlHasAnAccessibleNameInTheLanguage_data() { AddLanguageRows(); }
  void everyControlHasAnAccessibleNameInTheLanguage() {
    QFETCH(QString, command);
    QFETCH(int, code);
    auto program = Start();
    MainWindow& form = program->form;
    StartWalk(form);
    Action(form, command.toLatin1().constData())->trigger();

    for (QWidget* widget : form.centralWidget()->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(&form)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(accessible);
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
    for (const TextRow& row : MainAccessibleNames()) {
      auto* widget = form.findChild<QWidget*>(ToQString(row.component));
      QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
               ToQString(Pick(row.texts, code)));
    }
    for (const TextRow& row : MainAccessibleDescriptions()) {
      auto* widget = form.findChild<QWidget*>(ToQString(row.component));
      QCOMPARE(widget->accessibleDescription(), ToQString(Pick(row.texts, code)));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(form.picture)->text(QAccessible::Description),
             ToQString(DescribeCube(form.GetCube(), code)));
  }

  void theStepSentenceIsWhatAssistiveTechnologyReadsAndItIsAnnounced() {
    auto program = Start();
    MainWindow& form = program->form;
    StartWalk(form);
    // Without a screen reader Qt sends no accessibility events at all; ask for them.
    QAccessible::setActive(true);
    const bool eventsFlow = QAccessible::isActive();
    g_accessibleEvents.clear();
    const auto previous = QAccessible::installUpdateHandler(&RecordAccessibleEvent);
    const auto announcements = [&] {
      return std::count(
          g_accessibleEvents.begin(), g_accessibleEvents.end(),
          std::pair<QObject*, QAccessible::Event>(form.stepSentence, QAccessible::NameChanged));
    };
    const auto spoken = [&] {
      return QAccessible::queryAccessibleInterface(form.stepSentence)->text(QAccessible::Name);
    };

    const QString first = spoken();
    QTest::mouseClick(form.nextButton, Qt::LeftButton);
    const QString second = spoken();
    const auto afterNext = announcements();
    QTest::mouseClick(form.previousButton, Qt::LeftButton);
    const auto afterPrev = announcements();
    QAccessible::installUpdateHandler(previous);
    QAccessible::setActive(false);

    QCOMPARE(first, form.stepSentence->text());
    QVERIFY(second != first);
    QCOMPARE(spoken(), first);
    if (!eventsFlow) QSKIP("this platform has no accessibility bridge to deliver events to");
    QVERIFY(afterNext >= 1);
    QVERIFY(afterPrev > afterNext);
  }

  // --- cube files ------------------------------------------------------------------------

  void savedCubeReopensFaceletForFacelet() {
    auto program = Start();
    MainWindow& form = program->form;
    const Cube scrambled = ScrambledCube(11);
    form.ReplaceCube(scrambled);
    const std::string path = (dir->path() + "/saved.cub").toStdString();
    form.SaveCubeFileAt(path);
    Action(form, "FileReset")->trigger();
    QVERIFY(form.GetCube() == Cube());

    form.OpenCubeFileAt(path);

    QVERIFY(form.GetCube() == scrambled);
  }

  void refusedCubeFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("language");
    QTest::newRow("missing file") << QByteArray() << "Cannot open file" << 100;
    QTest::newRow("missing file, said in Dutch") << QByteArray() << "Kan bestand" << 101;
    QTest::newRow("not a number") << QByteArray("0\r\nx\r\n") << "'x' is not a valid integer value"
                                  << 100;
    QTest::newRow("too short") << QByteArray("0\r\n0\r\n") << "List index out of bounds (2)" << 100;
  }
  void refusedCubeFileChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(int, language);
    auto program = Start();
    MainWindow& form = program->form;
    form.SetLanguage(language);
    const QString path = dir->path() + "/bad.cub";
    if (!content.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    StartWalk(form);
    const Cube before = form.GetCube();

    RunGuarded([&] { form.OpenCubeFileAt(path.toStdString()); });

    QCOMPARE(errors.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(errors[0]).startsWith(message), errors[0].c_str());
    QVERIFY(form.GetCube() == before);
    QVERIFY(form.nextButton->isEnabled());
  }

  // --- notation, facelet strings, fewest twists ------------------------------------------

  // Ctrl+M opens the moves dialog; each accepted text is played as one command.
  void movesDialogPlaysNotationAsOneUndoableCommand() {
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int round = 1; round <= 6; ++round) {
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<MovesDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        dialog->MovesEdit->setText("R U R' U'");
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
      });
      QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);
      QCOMPARE(form.GetCube().IsSolved(), round == 6);
    }
    // Undo takes back the whole last sequence, not one move of it.
    Action(form, "Undo")->trigger();
    Cube expected;
    ApplyMoves(expected, ParseMoves("(R U R' U')5"));
    QVERIFY(form.GetCube() == expected);
    // Slices and rotations too, and the cube they give is the one notation gives.
    form.PlayMoves(ParseMoves("M2 E S' x y' z (Rw U)2"));
    ApplyMoves(expected, ParseMoves("M2 E S' x y' z (Rw U)2"));
    QVERIFY(form.GetCube() == expected);
  }

  void copyCubeAndPasteCubeRoundTripAndARefusedPasteChangesNothing() {
    auto program = Start();
    MainWindow& form = program->form;
    form.ReplaceCube(ScrambledCube(31));
    Action(form, "FileCopyCube")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.size(), 54);
    Action(form, "FileReset")->trigger();
    QVERIFY(form.GetCube().IsSolved());
    Action(form, "FilePasteCube")->trigger();
    QVERIFY(form.GetCube() == ScrambledCube(31));
    QVERIFY(errors.empty());

    // Cube-file text pastes as well; an unreadable text is refused whole.
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatCubeText(ScrambledCube(4))));
    Action(form, "FilePasteCube")->trigger();
    QVERIFY(form.GetCube() == ScrambledCube(4));
    StartWalk(form);
    const Cube before = form.GetCube();
    QGuiApplication::clipboard()->setText(copied.left(53));
    Action(form, "FilePasteCube")->trigger();
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(errors[0], std::string("a facelet string has 54 letters, this one has 53"));
    QVERIFY(form.GetCube() == before);
    QVERIFY2(form.nextButton->isEnabled(), "a refused paste leaves the walk going");
    // The refusal is said in the window's language.
    Action(form, "FileNederlands")->trigger();
    Action(form, "FilePasteCube")->trigger();
    QCOMPARE(errors.size(), std::size_t{2});
    QCOMPARE(errors[1], std::string("een reeks vlakjes heeft 54 letters, deze heeft er 53"));
  }

  void copySolutionPutsTheRestOfTheWalkInNotation() {
    auto program = Start();
    MainWindow& form = program->form;
    auto* solveMenu = form.findChild<QMenu*>("SolveMenu");
    emit solveMenu->aboutToShow();
    QVERIFY(!Action(form, "SolveCopySolution")->isEnabled());
    StartWalk(form);
    emit solveMenu->aboutToShow();
    QVERIFY(Action(form, "SolveCopySolution")->isEnabled());
    QTest::mouseClick(form.nextButton, Qt::LeftButton);
    Action(form, "SolveCopySolution")->trigger();
    const std::string rest = form.GetSolutionText().substr(3 * form.GetStepIndex());
    QCOMPARE(QGuiApplication::clipboard()->text(), ToQString(StepsToNotation(rest)));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        form.stepCounter->text().section(" · ", 1)));
  }

  // Shift+F12 walks a short solution of face turns only, to "Finished!".
  void fewestTwistsWalkEndsWithTheCubeSolved() {
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ReplaceCube(ScrambledCube(19));
    QTest::keyClick(&form, Qt::Key_F12, Qt::ShiftModifier);
    const std::string steps = form.GetSolutionText();
    QVERIFY(!steps.empty());
    QVERIFY(steps.size() / 3 <= 21);
    for (std::size_t i = 0; i < steps.size(); i += 3) QCOMPARE(steps[i], 'T');
    QVERIFY(form.nextButton->isEnabled());
    for (std::size_t k = 0; k < steps.size() / 3; ++k) {
      QTest::mouseClick(form.nextButton, Qt::LeftButton);
    }
    QVERIFY(form.GetCube().IsSolved());
    QCOMPARE(form.stepSentence->text(), Caption("FinishedText", 100));
    QVERIFY(!form.nextButton->isEnabled());

    // A cube that cannot be solved gets the screwdriver and its reason instead.
    Cube flipped = form.GetCube();
    flipped.GetSide(Side::Front).SetFacelet(1, Side::Top);
    flipped.GetSide(Side::Top).SetFacelet(7, Side::Front);
    form.ReplaceCube(flipped);
    QTest::keyClick(&form, Qt::Key_F12, Qt::ShiftModifier);
    QVERIFY(form.stepSentence->text().startsWith(Caption("ScrewdriverText", 100) + "\n"));
    QVERIFY(!form.nextButton->isEnabled());
  }

  // Ctrl+R scrambles at the fastest speed; one Undo takes the whole scramble back.
  void scrambleIsFastAndUndoneAsOneCommand() {
    auto program = Start();
    MainWindow& form = program->form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.GetView().SetSpeed(2);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(form.GetView().GetSpeed(), 10);
    QVERIFY(!form.GetCube().IsSolved());
    QCOMPARE(form.GetView().GetSpeed(), 2);
    Action(form, "Undo")->trigger();
    QVERIFY(form.GetCube().IsSolved());
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

// Widget tests of the moves dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "dialogs/MovesDialog.h"
#include "lang/Language.h"

class TestMovesDialog : public QObject {
  Q_OBJECT

 private slots:
  void readableTextIsAcceptedWithItsMoves();
  void faultShowsItsColumnSelectsItAndKeepsTheDialogOpen_data();
  void faultShowsItsColumnSelectsItAndKeepsTheDialogOpen();
  void emptyTextIsNotAccepted();
};

void TestMovesDialog::readableTextIsAcceptedWithItsMoves() {
  MovesDialog form(nullptr);
  form.MovesEdit->setText("(R U R' U')6 x2");
  QTest::mouseClick(form.OKButton, Qt::LeftButton);
  QCOMPARE(form.result(), int(QDialog::Accepted));
  QCOMPARE(form.GetMoves().size(), std::size_t{25});
}

void TestMovesDialog::faultShowsItsColumnSelectsItAndKeepsTheDialogOpen_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("selected");
  QTest::addColumn<int>("length");
  QTest::newRow("English") << kEnglishCode << "R U Q"
                           << "cannot read the moves at column 5: unexpected 'Q'" << 4 << 1;
  QTest::newRow("Dutch") << kDutchCode << "RUR'U'é"
                         << "Kan de zetten niet lezen bij kolom 7: onverwachte 'é'" << 6 << 1;
  QTest::newRow("unclosed group") << kFrenchCode << "R (U R"
                                  << "Impossible de lire les mouvements à la colonne 3 : '(' "
                                     "n'est pas fermé par ')'"
                                  << 2 << 1;
  QTest::newRow("one part, after a comment")
      << kItalianCode << "/* è */ [R U]"
      << "Impossibile leggere le mosse alla colonna 9: '[' richiede "
         "due parti, come [A, B] o [A: B]"
      << 8 << 5;
}

void TestMovesDialog::faultShowsItsColumnSelectsItAndKeepsTheDialogOpen() {
  QFETCH(int, code);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(int, selected);
  QFETCH(int, length);
  MovesDialog form(nullptr);
  form.ApplyLanguage(code);
  form.show();
  form.MovesEdit->setText(text);
  QTest::mouseClick(form.OKButton, Qt::LeftButton);
  QVERIFY(form.isVisible());
  QCOMPARE(form.result(), int(QDialog::Rejected));
  QCOMPARE(form.ErrorLabel->text(), message);
  QCOMPARE(form.MovesEdit->selectionStart(), selected);
  QCOMPARE(form.MovesEdit->selectedText().size(), length);
  // Typing again takes the message away.
  QTest::keyClick(form.MovesEdit, Qt::Key_Backspace);
  QVERIFY(form.ErrorLabel->text().isEmpty());
}

void TestMovesDialog::emptyTextIsNotAccepted() {
  MovesDialog form(nullptr);
  form.show();
  form.MovesEdit->setText("   ");
  QTest::mouseClick(form.OKButton, Qt::LeftButton);
  QVERIFY(form.isVisible());
  QCOMPARE(form.ErrorLabel->text(), QString("Type one or more moves first."));
}

QTEST_MAIN(TestMovesDialog)
#include "tst_MovesDialog.moc"

#include "dialogs/MovesDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lang/MovesTexts.h"
#include "lang/NotationTexts.h"
#include "notation/Notation.h"
#include "platform/qt/WindowText.h"

MovesDialog::MovesDialog(QWidget* owner) : QDialog(owner) {
  setObjectName("MovesForm");
  setFont(DesignedFont());
  Prompt = new QLabel(this);
  Prompt->setObjectName("Prompt");
  Prompt->setWordWrap(true);
  MovesEdit = new QLineEdit(this);
  MovesEdit->setObjectName("MovesEdit");
  // Wide enough for the prompt with its examples on one line in every language.
  MovesEdit->setMinimumWidth(470);
  Prompt->setBuddy(MovesEdit);
  ErrorLabel = new QLabel(this);
  ErrorLabel->setObjectName("ErrorLabel");
  ErrorLabel->setWordWrap(true);
  ErrorLabel->setStyleSheet("color: #b00000");
  OKButton = new QPushButton(this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName("CancelButton");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Prompt);
  layout->addWidget(MovesEdit);
  layout->addWidget(ErrorLabel);
  layout->addLayout(buttons);

  connect(OKButton, &QPushButton::clicked, this, &MovesDialog::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(MovesEdit, &QLineEdit::textEdited, ErrorLabel, &QLabel::clear);
  ApplyLanguage(0);
}

void MovesDialog::ApplyLanguage(int languageCode) {
  languageCode_ = languageCode;
  const auto text = [languageCode](std::string_view row) {
    return ToQString(TextFor(MovesTexts(), row, languageCode));
  };
  setWindowTitle(text("Title"));
  Prompt->setText(text("Prompt"));
  OKButton->setText(text("OKButton"));
  CancelButton->setText(text("CancelButton"));
  ErrorLabel->clear();
}

void MovesDialog::OKButtonClick() {
  const QByteArray utf8 = MovesEdit->text().toUtf8();
  try {
    moves_ = ParseMoves(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  } catch (const NotationError& error) {
    ErrorLabel->setText(
        ToQString(NotationMessage(error.Kind(), languageCode_, error.GetLine(), error.GetColumn(),
                                  error.GetFound(), error.GetOther())));
    MovesEdit->setFocus();
    MovesEdit->setSelection(error.Place().offset, error.Place().length);
    return;
  }
  if (moves_.empty()) {
    ErrorLabel->setText(ToQString(TextFor(MovesTexts(), "Empty", languageCode_)));
    MovesEdit->setFocus();
    return;
  }
  accept();
}

// The moves dialog: the user types or pastes moves in the cubing world's notation; OK hands
// them to the window only when the whole text can be read.
#pragma once

#include <QDialog>
#include <vector>

#include "model/Move.h"

class QLabel;
class QLineEdit;
class QPushButton;

class MovesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MovesDialog(QWidget* owner);

  void ApplyLanguage(int languageCode);
  // The moves read when the dialog ended with OK.
  const std::vector<Move>& GetMoves() const { return moves_; }

  QLineEdit* MovesEdit;
  QLabel* ErrorLabel;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // Reads the text; on a fault shows where it is, selects it and stays open.
  void OKButtonClick();

 private:
  QLabel* Prompt;
  int languageCode_ = 0;
  std::vector<Move> moves_;
};

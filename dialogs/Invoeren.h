// The cube entry dialog: the user copies a real cube's colours facelet by facelet.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "model/Kubus.h"
#include "view/Waarnemer.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QFrame;
class PictureWidget;

class TInvoerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TInvoerForm(QWidget* owner);
  ~TInvoerForm() override;

  void ApplyLanguage(int languageCode);
  Waarnemer& GetObserver() { return *Observer; }
  const TCube& GetCube() const { return *Cube; }

 private:
  // Filled in by the dialog's implementation.
  std::unique_ptr<TCube> Cube;
  std::unique_ptr<Waarnemer> Observer;
};

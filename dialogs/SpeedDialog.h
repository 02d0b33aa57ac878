// The animation speed dialog: one slider 1..10, degrees per animation frame. Its position
// is also where the program keeps the speed setting between uses of the dialog.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QSlider;

class SpeedDialog : public QDialog {
  Q_OBJECT

 public:
  // Sets the slider from "Speed" in "System" of the settings file, default 5.
  SpeedDialog(QWidget* owner, const std::string& settingsPath);

  // Window title and heading, slowLabel, fastLabel; the OK button keeps "OK".
  void ApplyLanguage(int languageCode);

  // The controls, named as in the window's design.
  QLabel* heading;
  QSlider* speedSlider;  // clamps every position into 1..10
  QLabel* slowLabel;
  QLabel* fastLabel;
  QPushButton* okButton;  // ends the dialog with OK
};

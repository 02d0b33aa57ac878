// Types a cube into the entry dialog the way a user copies a real one, side by side.
#pragma once

#include <QString>
#include <QtTest>
#include <vector>

#include "dialogs/EntryDialog.h"
#include "platform/qt/ColorPanel.h"

// The whole-cube turns the dialog makes when the entry reaches side `sideNumber` (1..6
// forwards; 6 wraps to a new pass).
inline void TurnForSide(Cube& cube, int sideNumber) {
  static const std::vector<std::vector<int>> kForward = {{}, {4}, {4}, {4}, {1}, {0, 0}, {1, 2}};
  for (int code : kForward[sideNumber]) cube.RotateCube(code);
}

inline ColorPanel* FindColorPanel(EntryDialog& form, int color) {
  return form.findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(color));
}

// Clicks the colours of `target` in the order the dialog asks for them, from the start of a
// pass, turning a copy the way the dialog turns its cube. Returns that copy: the cube the
// dialog should then hold.
inline Cube EnterCube(EntryDialog& form, const Cube& target) {
  Cube copy = target;
  for (int n = 0; n < 54; ++n) {
    QTest::mouseClick(FindColorPanel(form, copy.GetSide(Side::Front).GetFacelet(n % 9)),
                      Qt::LeftButton);
    if (n % 9 == 8) TurnForSide(copy, n / 9 + 1);
  }
  return copy;
}

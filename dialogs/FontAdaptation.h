// Font adaptation of the main window and the About box to newer Windows versions.
#pragma once

class QWidget;

// True on Windows Vista and later (major version 6 or more). Elsewhere false: "Segoe UI"
// is a Windows font, so the windows keep their designed font and the system's font
// matching stands in for it with the desktop's sans-serif face.
bool IsVista();

// Gives the window "Segoe UI" one point larger than its font, unless it already has it.
// Children that take their font from the window follow; those with a font of their own stay.
void AdaptFont(QWidget& window);

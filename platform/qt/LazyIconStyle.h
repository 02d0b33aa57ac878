// The program's style: the platform's own, except that standard icons are looked up only
// when first drawn or measured.
#pragma once

#include <QProxyStyle>

// A standard icon costs an icon theme lookup and, the first time, the loading of every
// image format plugin. Qt asks for some at start-up that may never be shown (the menu bar's
// overflow button) and the dialogs ask for theirs when they are built; with this style
// those costs come when an icon is really needed, not before the first picture.
class LazyIconStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

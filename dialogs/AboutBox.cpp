#include "dialogs/AboutBox.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <string_view>

#include "dialogs/FontAdaptation.h"
#include "dialogs/ProgramIcon.h"
#include "lang/AboutTexts.h"
#include "lang/MainTexts.h"
#include "platform/qt/WindowText.h"

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
  setFixedSize(356, 347);
  setFont(DesignedFont());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  panel = new QFrame(this);
  panel->setObjectName("panel");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 8, 337, 289);

  ProgramIcon = new QLabel(panel);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(24, 16, 41, 49);
  ProgramIcon->setAlignment(Qt::AlignCenter);
  ProgramIcon->setPixmap(ProgramIconPixmap(41));

  ProductName = AddLabel("ProductName", 88, 16);
  QFont bold = ProductName->font();
  bold.setFamily(bold.family());  // a font of its own: not adapted with the box's font
  bold.setBold(true);
  bold.setPixelSize(16);
  ProductName->setFont(bold);
  ProductName->setText(ToQString(kAboutProductName));

  Version = AddLabel("Version", 88, 40);
  Copyright = AddLabel("Copyright", 8, 80);
  Copyright->setText(ToQString(kAboutCopyright));
  spacer = AddLabel("spacer", 8, 104, 321);
  spacer->setFixedHeight(26);
  latestVersionLabel = AddLabel("latestVersionLabel", 8, 152, 321);
  websiteLink = AddLink("websiteLink", 8, 184);
  Comments = AddLabel("Comments", 8, 208, 321);
  emailLink = AddLink("emailLink", 8, 224);
  emailLink->setText(ToQString(kAboutEmail));
  FrenchTranslationLabel = AddLabel("FrenchTranslationLabel", 8, 248);
  ItalianTranslationLabel = AddLabel("ItalianTranslationLabel", 8, 264);

  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(151, 308, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

  ApplyLanguage(kEnglishCode, std::string(kVersionText));
  FormCreate();
}

void AboutBox::FormCreate() {
  if (IsVista()) AdaptFont(*this);
}

QLabel* AboutBox::AddLabel(const char* name, int left, int top, int wrapWidth) {
  auto* label = new QLabel(panel);
  label->setObjectName(name);
  label->move(left, top);
  if (wrapWidth > 0) {
    label->setWordWrap(true);
    label->setFixedWidth(wrapWidth);
  }
  return label;
}

QLabel* AboutBox::AddLink(const char* name, int left, int top) {
  QLabel* label = AddLabel(name, left, top);
  QFont font = label->font();
  // A font of its own, like ProductName's: family and size do not follow the box's font.
  font.setFamily(font.family());
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize());
  } else {
    font.setPointSizeF(font.pointSizeF());
  }
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(this);
  return label;
}

void AboutBox::FitLabels() {
  for (QLabel* label : panel->findChildren<QLabel*>()) {
    if (label == ProgramIcon || label == spacer) continue;
    if (label->wordWrap() && label->minimumWidth() > 0) {
      label->setFixedHeight(label->heightForWidth(label->width()));
    } else {
      label->adjustSize();
    }
  }
}

void AboutBox::ApplyLanguage(int languageCode, const std::string& version) {
  const auto text = [languageCode](std::string_view row) {
    return ToQString(TextFor(AboutTexts(), row, languageCode));
  };
  setWindowTitle(text("Title"));
  ProductName->setText(ToQString(kAboutProductName));
  Version->setText(text("Version") + QString::fromStdString(version));
  spacer->setText(text("spacer"));
  latestVersionLabel->setText(text("latestVersionLabel"));
  Comments->setText(text("Comments"));
  websiteLink->setText(text("websiteLink"));
  FrenchTranslationLabel->setText(text("FrenchTranslationLabel"));
  ItalianTranslationLabel->setText(text("ItalianTranslationLabel"));
  FitLabels();
}

void AboutBox::WebsiteClick() { OpenUrl(QUrl(websiteLink->text())); }

void AboutBox::EmailClick() { OpenUrl(QUrl(QStringLiteral("mailto:") + ToQString(kAboutEmail))); }

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == websiteLink) {
      WebsiteClick();
      return true;
    }
    if (watched == emailLink) {
      EmailClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "lang/Language.h"

namespace {

const char* LocaleName(Language language) {
  switch (language) {
    case Language::Dutch: return "nl";
    case Language::French: return "fr";
    case Language::Italian: return "it";
    case Language::English: break;
  }
  return nullptr;
}

}  // namespace

void UseQtTranslations(int languageCode) {
  static std::unique_ptr<QTranslator> installed;
  static const char* installedLocale = nullptr;
  const char* locale = LocaleName(LanguageFromCode(languageCode));
  if (locale == installedLocale) return;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  installedLocale = nullptr;
  if (locale == nullptr) return;

  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(locale),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return;
  }
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  installedLocale = locale;
}

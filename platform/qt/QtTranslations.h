// Qt's own texts (file dialogs, standard buttons) in the program's language, from the
// system's Qt translations (Debian: qt6-translations-l10n).
#pragma once

// Installs the translations for the language of this code, replacing the previous ones;
// English, or a language whose files are missing, leaves Qt's English texts. Windows
// already open are retranslated at once.
void UseQtTranslations(int languageCode);

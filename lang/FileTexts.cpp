#include "lang/FileTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian.
constexpr std::array kMessages = {
    TextRow{"cannot-open",
            {"Kan bestand {1} niet openen: {2}", "Cannot open file {1}: {2}",
             "Impossible d'ouvrir le fichier {1} : {2}", "Impossibile aprire il file {1}: {2}"}},
    TextRow{"cannot-create",
            {"Kan bestand {1} niet maken: {2}", "Cannot create file {1}: {2}",
             "Impossible de créer le fichier {1} : {2}", "Impossibile creare il file {1}: {2}"}},
    TextRow{
        "too-large",
        {"Bestand {1} is te groot voor een kubusbestand", "File {1} is too large to be a cube file",
         "Le fichier {1} est trop grand pour être un fichier de cube",
         "Il file {1} è troppo grande per essere un file del cubo"}},
    TextRow{"neither",
            {"de tekst is geen reeks vlakjes ({1}) en geen kubusbestand ({2})",
             "the text is neither a facelet string ({1}) nor a cube file ({2})",
             "le texte n'est ni une chaîne de facettes ({1}) ni un fichier de cube ({2})",
             "il testo non è né una stringa di faccette ({1}) né un file del cubo ({2})"}},
    TextRow{"settings-unreadable",
            {"Het instellingenbestand {1} kan niet worden gelezen: {2}; het is bewaard als {3} "
             "en de standaardinstellingen gelden",
             "The settings file {1} cannot be read: {2}; it was kept as {3} and the defaults "
             "are used",
             "Le fichier de réglages {1} ne peut pas être lu : {2} ; il a été gardé sous {3} et "
             "les réglages par défaut s'appliquent",
             "Il file di impostazioni {1} non può essere letto: {2}; è stato conservato come {3} "
             "e valgono le impostazioni predefinite"}},
    TextRow{"settings-not-kept",
            {"Het instellingenbestand {1} kan niet worden gelezen: {2}; de "
             "standaardinstellingen gelden en het bestand wordt niet overschreven",
             "The settings file {1} cannot be read: {2}; the defaults are used and the file "
             "is not overwritten",
             "Le fichier de réglages {1} ne peut pas être lu : {2} ; les réglages par défaut "
             "s'appliquent et le fichier n'est pas écrasé",
             "Il file di impostazioni {1} non può essere letto: {2}; valgono le impostazioni "
             "predefinite e il file non viene sovrascritto"}},
    TextRow{"settings-write",
            {"Kan niet schrijven naar {1}: {2}", "Unable to write to {1}: {2}",
             "Impossible d'écrire dans {1} : {2}", "Impossibile scrivere in {1}: {2}"}},
};

constexpr std::array kReasons = {
    TextRow{"ENOENT",
            {"Bestand of map bestaat niet", "No such file or directory",
             "Aucun fichier ou dossier de ce nom", "File o directory non esistente"}},
    TextRow{
        "EACCES",
        {"Toegang geweigerd", "Permission denied", "Permission non accordée", "Permesso negato"}},
    TextRow{"EPERM",
            {"Bewerking niet toegestaan", "Operation not permitted", "Opération non permise",
             "Operazione non permessa"}},
    TextRow{"ENOSPC",
            {"Geen ruimte meer over op apparaat", "No space left on device",
             "Aucun espace disponible sur le périphérique", "Spazio esaurito sul device"}},
    TextRow{"EDQUOT",
            {"Schijfquotum overschreden", "Disk quota exceeded", "Quota de disque dépassé",
             "Quota del disco superata"}},
    TextRow{"EROFS",
            {"Bestandssysteem is alleen-lezen", "Read-only file system",
             "Système de fichiers accessible en lecture seulement", "File system in sola lettura"}},
    TextRow{"EISDIR", {"Is een map", "Is a directory", "est un dossier", "È una directory"}},
    TextRow{"ENOTDIR",
            {"Is geen map", "Not a directory", "N'est pas un dossier", "Non è una directory"}},
    TextRow{"EIO",
            {"Invoer/uitvoer-fout", "Input/output error", "Erreur d'entrée/sortie",
             "Errore di input/output"}},
    TextRow{"ELOOP",
            {"Te veel niveaus van symbolische koppelingen", "Too many levels of symbolic links",
             "Trop de niveaux de liens symboliques", "Troppi livelli di collegamenti simbolici"}},
    TextRow{"ENAMETOOLONG",
            {"Bestandsnaam is te lang", "File name too long", "Nom de fichier trop long",
             "Nome file troppo lungo"}},
    TextRow{
        "EFBIG",
        {"Bestand is te groot", "File too large", "Fichier trop volumineux", "File troppo grande"}},
    TextRow{"ETXTBSY",
            {"Tekstbestand is bezet", "Text file busy", "Fichier texte occupé",
             "File di testo occupato"}},
    TextRow{"not-regular",
            {"Geen gewoon bestand", "Not a regular file", "N'est pas un fichier ordinaire",
             "Non è un file regolare"}},
    TextRow{"hard-links",
            {"Het bestand heeft nog andere harde koppelingen", "The file has other hard links",
             "Le fichier a d'autres liens physiques", "Il file ha altri collegamenti fisici"}},
    TextRow{"out-of-memory",
            {"Kan geen geheugen reserveren", "Cannot allocate memory",
             "Impossible d'allouer de la mémoire", "Impossibile allocare memoria"}},
    TextRow{"not-settings",
            {"Geen instellingenbestand", "Not a settings file", "N'est pas un fichier de réglages",
             "Non è un file di impostazioni"}},
};

}  // namespace

std::span<const TextRow> FileMessageTexts() { return kMessages; }
std::span<const TextRow> FileReasonTexts() { return kReasons; }

std::string FileMessage(std::string_view row, int code, std::string_view first,
                        std::string_view second, std::string_view third) {
  // One pass, so a file name that holds "{2}" stays as it is.
  const std::string_view pattern = TextFor(kMessages, row, code);
  const std::string_view fields[] = {first, second, third};
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '3') {
      text += fields[pattern[i + 1] - '1'];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

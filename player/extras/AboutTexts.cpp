/*
 * Builds the texts anew at each call, looking them up under the translation context "AboutTexts",
 * so they follow the translators installed at that moment. The two About labels join a translated
 * description to the untranslated version line.
 */
#include "player/extras/AboutTexts.h"

#include <QCoreApplication>

namespace AboutTexts {

QString VersionLine() {
    // The version must be Latin-1 text, because QLatin1StringView reads each byte as one
    // character.
    return QStringLiteral(" Version ") + QLatin1StringView(SUITE_VERSION);
}

QString OvalLabel() {
    // The line break and the version stay outside the translated text, so a new version number
    // leaves existing translations valid.
    return QCoreApplication::translate(
               "AboutTexts", "Velmora'98 - the MP3 and multimedia player of the Velmora suite") +
           QLatin1Char('\n') + VersionLine();
}

QString ScallopedLabel() {
    return QCoreApplication::translate(
               "AboutTexts", "Velmora'98 - plays your MP3s, videos and MIDI files, by Tarvish") +
           QLatin1Char('\n') + VersionLine();
}

QString Credit() {
    // Used by the oval style, which sizes its label to this text and then centres it, so a
    // translation may be longer or shorter; the scalloped style leaves that label empty.
    return QCoreApplication::translate("AboutTexts", "Written by Tarvish - click to go on");
}

QString ContactTitle() {
    return QCoreApplication::translate("AboutTexts", "Contact the author:");
}

QString ContactText() {
    // Whole texts, lines and paragraphs in place, so a translation can break them its own way.
    return QCoreApplication::translate("AboutTexts",
                                       "Velmora'98, Quillet'98 and Dorvane'98 are written by "
                                       "Tarvish.\n\nBug reports, questions and ideas are welcome "
                                       "on the\nproject's issue tracker. Please say which program "
                                       "and\nversion you use (Help, About) and what you did.");
}

QString QuilletTitle() {
    return QCoreApplication::translate("AboutTexts", "About Quillet");
}

QString QuilletText() {
    return QCoreApplication::translate("AboutTexts",
                                       "Quillet v2.0 - Win32 API Edition\n\nThis tool will rename "
                                       "all or only the selected files in the selected directory "
                                       "using the ID3 Tags (if present).");
}

QString DorvaneTitle() {
    return QCoreApplication::translate("AboutTexts", "About Dorvane98");
}

QString DorvaneText() {
    // The English text is also the key for finding its translation: after a change to even one
    // word, the English shows until the translations are updated.
    return QCoreApplication::translate(
        "AboutTexts",
        "Dorvane v2.0 - Win32 API Edition\n\nThis tool will scan a drive (including "
        "subdirectories) for MP3s and creates a text database containing the list with all MP3s "
        "founded, using the ID3 Tags. This database can then be imported in any word-processing "
        "app like WinWord saving you a lot of time when u want to archive your MP3s, or if u want "
        "to create a cover for MP3-CDs.");
}

} // namespace AboutTexts

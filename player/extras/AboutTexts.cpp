#include "player/extras/AboutTexts.h"

#include <QStringList>

namespace AboutTexts {

namespace {

// The lines of a message box; a line break is a single newline on this platform.
QString Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

// A sentence written over several lines, as one paragraph: a message box wraps it to its own
// width, where fixed line breaks would leave single words on a line of their own.
QString Paragraph(const QStringList& lines) {
    return lines.join(QLatin1Char(' '));
}

} // namespace

QString VersionLine() {
    return QStringLiteral(" Version ") + QLatin1StringView(SUITE_VERSION);
}

QString OvalLabel() {
    return QStringLiteral("Velmora'98 - the MP3 and multimedia player of the Velmora suite") +
           QLatin1Char('\n') + VersionLine();
}

QString ScallopedLabel() {
    return QStringLiteral("Velmora'98 - plays your MP3s, videos and MIDI files, by Tarvish") +
           QLatin1Char('\n') + VersionLine();
}

QString Credit() {
    return QStringLiteral("Written by Tarvish - click to go on");
}

QString ContactTitle() {
    return QStringLiteral("Contact the author:");
}

QString ContactText() {
    return Lines({QStringLiteral("Velmora'98, Quillet'98 and Dorvane'98 are written by Tarvish."),
                  QString(), QStringLiteral("Bug reports, questions and ideas are welcome on the"),
                  QStringLiteral("project's issue tracker. Please say which program and"),
                  QStringLiteral("version you use (Help, About) and what you did.")});
}

QString QuilletTitle() {
    return QStringLiteral("About Quillet");
}

QString QuilletText() {
    return Lines({QStringLiteral("Quillet v2.0 - Win32 API Edition"), QString(),
                  Paragraph({QStringLiteral("This tool will rename all or only the selected "
                                            "files in the selected directory"),
                             QStringLiteral("using the ID3 Tags (if present).")})});
}

QString DorvaneTitle() {
    return QStringLiteral("About Dorvane98");
}

QString DorvaneText() {
    return Lines(
        {QStringLiteral("Dorvane v2.0 - Win32 API Edition"), QString(),
         Paragraph(
             {QStringLiteral(
                  "This tool will scan a drive (including subdirectories) for MP3s and creates"),
              QStringLiteral(
                  "a text database containing the list with all MP3s founded, using the ID3 Tags."),
              QStringLiteral(
                  "This database can then be imported in any word-processing app like WinWord"),
              QStringLiteral(
                  "saving you a lot of time when u want to archive your MP3s, or if u want to"),
              QStringLiteral("create a cover for MP3-CDs.")})});
}

} // namespace AboutTexts

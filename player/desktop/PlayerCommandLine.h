#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// velmora [FILE | DIRECTORY | PLAYLIST]...: what the user, a file manager or `xdg-open` asks the
// player to open. Desktop entries pass URIs (%U), so file:// URIs are accepted as paths.
class PlayerCommandLine {
public:
    enum class Kind { File, Directory, Playlist, Missing, Remote };

    struct Item {
        QString path; // absolute and clean; for Remote the argument as given
        Kind kind = Kind::Missing;

        friend bool operator==(const Item&, const Item&) = default;
    };

    struct Parsed {
        bool help = false;
        bool version = false;
        QString error; // a wrong option: print it with the usage and end with status 2
        // A player of its own even when one runs on this desktop.
        bool newInstance = false;
        // For the running player, in the given order: "play-pause", "next", "previous".
        QStringList commands;
        QStringList arguments;
    };

    [[nodiscard]] static QString Usage();
    [[nodiscard]] static QString Version();

    // `arguments` without the program's name. "--" ends the options.
    [[nodiscard]] static Parsed Parse(const QStringList& arguments);
    // How many of `arguments` (without the program's name) the toolkit may read for options of
    // its own: those before the first "--".
    [[nodiscard]] static qsizetype ToolkitArgumentsEnd(const QStringList& arguments);

    // A path made absolute against `workingDirectory` and cleaned; a URI as given.
    [[nodiscard]] static QString Absolute(const QString& argument, const QString& workingDirectory);
    [[nodiscard]] static Item Classify(const QString& argument, const QString& workingDirectory);
    [[nodiscard]] static QList<Item> ClassifyAll(const QStringList& arguments,
                                                 const QString& workingDirectory);

    // ".pl3", ".m3u" or ".m3u8", in any letter case.
    [[nodiscard]] static bool IsPlaylistName(const QString& path);

    // The most characters of one path a message shows: a path or URI may be megabytes long,
    // and a message box lays out every character it is given.
    static constexpr qsizetype kShownAtMost = 240;
    // `path` with its middle left out ("…") when it is longer than kShownAtMost.
    [[nodiscard]] static QString Elided(const QString& path);

    // The one message about what could not be opened, or an empty text when all could. Each
    // path is Elided.
    [[nodiscard]] static QString NotOpenedMessage(const QList<Item>& items);

    Q_DECLARE_TR_FUNCTIONS(PlayerCommandLine)
};

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class Main_Module;
class MainForm;
class MessageBoxes;

// Media the desktop hands the player: the command line, drops from a file manager onto either
// window, URIs from the media controls. Files and folders become playlist entries; whatever
// could not be opened is told in one message and the rest still opens.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    DesktopOpener(Main_Module& module, MessageBoxes& messages, QObject* parent = nullptr);

    // Takes drops on the main window, the playlist window and its list.
    void AcceptDrops(MainForm& window);

    void OpenArguments(const QStringList& arguments, const QString& workingDirectory);
    // At `position` of the playlist, or at its end for -1.
    void OpenUrls(const QList<QUrl>& urls, int position);

private:
    Main_Module& m_module;
    MessageBoxes& m_messages;
};

#pragma once

#include "common/services/ProcessStarter.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// A desktop whose PATH holds what the test says, and that starts nothing.
class FakeDesktop : public ProcessStarter {
public:
    QString viewerOnPath; // the path FindExecutable answers for notepad98.exe
    bool startSucceeds = true;
    bool openSucceeds = true;

    QStringList started; // program followed by its arguments, joined by '|'
    QList<QUrl> opened;

    QString FindExecutable(const QString& name) override {
        return name == QStringLiteral("notepad98.exe") ? viewerOnPath : QString();
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        started << (QStringList{program} + arguments).join(u'|');
        return startSucceeds;
    }
    bool OpenUrl(const QUrl& url) override {
        opened << url;
        return openSucceeds;
    }
};

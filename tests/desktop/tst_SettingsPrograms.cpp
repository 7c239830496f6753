/*
 * Runs StartSettingsProgram against a scripted starter, so no program is really looked up or
 * started. Each row sets which programs are installed and which fail; the starter then holds the
 * command lines that were started, to be compared with the result the function returns. The last
 * test covers an empty PATH and the message that names the programs tried.
 */
#include "common/desktop/SettingsPrograms.h"
#include "common/services/ProcessStarter.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SystemTools::Applet)

namespace {

// PATH holds just the programs named; starts are recorded, never made.
class ScriptedPath final : public ProcessStarter {
public:
    // Bare names, as FindExecutable is asked for them.
    QStringList installed;
    // Full paths, unlike the installed list, because StartDetached is given what FindExecutable
    // returned.
    QStringList failing;
    QStringList started;

    // A failing start leaves no trace in the record. A successful one is kept as a single line,
    // such as "/usr/bin/gnome-control-center display".
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        if (failing.contains(program)) {
            return false;
        }
        started << (QStringList{program} + arguments).join(u' ');
        return true;
    }
    // An empty string means not installed.
    QString FindExecutable(const QString& name) override {
        return installed.contains(name) ? u"/usr/bin/"_s + name : QString();
    }
    bool OpenUrl(const QUrl&) override { return false; }
};

} // namespace

class tst_SettingsPrograms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstInstalledOneStarts_data();
    void firstInstalledOneStarts();
    void noneInstalled();
};

void tst_SettingsPrograms::firstInstalledOneStarts_data() {
    QTest::addColumn<SystemTools::Applet>("applet");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("started");

    // The control centre stands first in the installed list and still loses: the order of
    // preference belongs to the applet, not to this list.
    QTest::newRow("audio: the mixer before the control centre")
        << SystemTools::Applet::Audio << QStringList{u"gnome-control-center"_s, u"pavucontrol"_s}
        << QStringList() << u"/usr/bin/pavucontrol"_s;
    QTest::newRow("display: the control centre's page")
        << SystemTools::Applet::Screen << QStringList{u"gnome-control-center"_s, u"arandr"_s}
        << QStringList() << u"/usr/bin/gnome-control-center display"_s;
    QTest::newRow("system information on KDE")
        << SystemTools::Applet::SystemInfo << QStringList{u"kinfocenter"_s} << QStringList()
        << u"/usr/bin/kinfocenter"_s;
    // The control centre is found but does not start, so the search goes on to arandr instead of
    // giving up.
    QTest::newRow("one that fails to start is passed over")
        << SystemTools::Applet::Screen << QStringList{u"gnome-control-center"_s, u"arandr"_s}
        << QStringList{u"/usr/bin/gnome-control-center"_s} << u"/usr/bin/arandr"_s;
}

void tst_SettingsPrograms::firstInstalledOneStarts() {
    QFETCH(SystemTools::Applet, applet);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, failing);
    QFETCH(QString, started);
    ScriptedPath path;
    path.installed = installed;
    path.failing = failing;
    const SystemTools::AppletStart result = StartSettingsProgram(applet, path);
    QVERIFY(result.started);
    // Comparing the whole list also shows that nothing else was started after the first success.
    QCOMPARE(path.started, QStringList{started});
    // The result names the program without its arguments, so only the part before the first blank
    // is compared.
    QCOMPARE(result.program, started.section(u' ', 0, 0));
}

void tst_SettingsPrograms::noneInstalled() {
    ScriptedPath path;
    const SystemTools::AppletStart result = StartSettingsProgram(SystemTools::Applet::Audio, path);
    QVERIFY(!result.started);
    QVERIFY(path.started.isEmpty());
    // With nothing installed, every candidate of the applet must be reported as looked for. The
    // cast gives both sides the type QCOMPARE needs.
    QCOMPARE(result.lookedFor.size(),
             qsizetype(SettingsPrograms(SystemTools::Applet::Audio).size()));
    QCOMPARE(
        NoSettingsProgramMessage(SystemTools::Applet::Audio, {u"pavucontrol"_s, u"xfce4-mixer"_s}),
        u"No audio settings program could be started. Velmora looked for: pavucontrol, "
        u"xfce4-mixer."_s);
}

QTEST_APPLESS_MAIN(tst_SettingsPrograms)
#include "tst_SettingsPrograms.moc"

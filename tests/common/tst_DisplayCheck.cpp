/*
 * Checks when a display counts as reachable, given an environment and a command line. Each row
 * lists its variables as text; reachable() puts them in a map, and DisplayReachable() asks for
 * them through Lookup() instead of the process's own environment.
 */
#include "common/DisplayCheck.h"

#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The environment of the case being run.
std::map<std::string, std::string> g_environment;

// Like getenv(), gives null for an unset name but an empty string for one set to nothing. The
// pointer belongs to the map and lasts until the next row clears it.
const char* Lookup(const char* name) {
    const auto found = g_environment.find(name);
    return found == g_environment.end() ? nullptr : found->second.c_str();
}

} // namespace

class tst_DisplayCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reachable_data();
    void reachable();
};

void tst_DisplayCheck::reachable_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("nothing") << QStringList{} << QStringList{} << false;
    QTest::newRow("empty DISPLAY") << QStringList{u"DISPLAY="_s} << QStringList{} << false;
    QTest::newRow("X") << QStringList{u"DISPLAY=:0"_s} << QStringList{} << true;
    QTest::newRow("Wayland") << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << QStringList{}
                             << true;
    QTest::newRow("-display") << QStringList{} << QStringList{u"-display"_s, u":1"_s} << true;
    QTest::newRow("offscreen") << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << QStringList{}
                               << true;
    // The platform decides which variable counts: xcb needs DISPLAY, so a Wayland display does not
    // help.
    QTest::newRow("xcb without X")
        << QStringList{u"QT_QPA_PLATFORM=xcb"_s, u"WAYLAND_DISPLAY=w"_s} << QStringList{} << false;
    QTest::newRow("wayland without Wayland")
        << QStringList{u"QT_QPA_PLATFORM=wayland"_s, u"DISPLAY=:0"_s} << QStringList{} << false;
    // One usable entry is enough: wayland fails for want of WAYLAND_DISPLAY, then xcb finds
    // DISPLAY.
    QTest::newRow("a list, the second reachable")
        << QStringList{u"QT_QPA_PLATFORM=wayland;xcb"_s, u"DISPLAY=:0"_s} << QStringList{} << true;
    // The variable alone would give false, as xcb has no DISPLAY here.
    QTest::newRow("-platform over the variable")
        << QStringList{u"QT_QPA_PLATFORM=xcb"_s} << QStringList{u"--platform"_s, u"offscreen"_s}
        << true;
    QTest::newRow("-platform after --")
        << QStringList{} << QStringList{u"--"_s, u"-platform"_s, u"offscreen"_s} << false;
}

void tst_DisplayCheck::reachable() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, args);
    QFETCH(bool, reachable);
    g_environment.clear();
    for (const auto& pair : environment) {
        // Splits at the first "=", so "DISPLAY=" becomes the name DISPLAY with an empty value.
        const auto eq = pair.indexOf(u'=');
        g_environment[pair.left(eq).toStdString()] = pair.mid(eq + 1).toStdString();
    }
    std::vector<std::string> arguments;
    for (const auto& arg : args) {
        arguments.push_back(arg.toStdString());
    }
    QCOMPARE(common::DisplayReachable(arguments, Lookup), reachable);
}

QTEST_GUILESS_MAIN(tst_DisplayCheck)
#include "tst_DisplayCheck.moc"

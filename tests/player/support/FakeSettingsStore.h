#pragma once

#include "Journal.h"
#include "common/services/SettingsStore.h"

#include <QMap>

// Settings in memory; reads and writes go into the journal. Reads of the code page are left
// out: the window shows the page again whenever it comes to the front, which says nothing of
// the order of the calls the tests check.
class FakeSettingsStore final : public SettingsStore {
public:
    explicit FakeSettingsStore(Journal& journal)
        : m_journal(journal) {}
    QMap<QString, QString> values; // "section/key" -> value

    [[nodiscard]] QString Value(const QString& section, const QString& key) override {
        if (key != QStringLiteral("CodePage")) {
            m_journal.add(QStringLiteral("settings: read %1").arg(key));
        }
        return values.value(section + QLatin1Char('/') + key);
    }
    void SetValue(const QString& section, const QString& key, const QString& value) override {
        m_journal.add(QStringLiteral("settings: write %1=\"%2\"").arg(key, value));
        values[section + QLatin1Char('/') + key] = value;
    }

private:
    Journal& m_journal;
};

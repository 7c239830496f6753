#include "common/desktop/QtSettingsStore.h"

#include <QSettings>

QtSettingsStore::QtSettingsStore(QString application)
    : m_application(std::move(application)) {}

QString QtSettingsStore::Value(const QString& section, const QString& key) {
    // A fresh QSettings per call: it rereads the file, so two running players see each
    // other's colours as the next start would.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_application);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

void QtSettingsStore::SetValue(const QString& section, const QString& key, const QString& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_application);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
}

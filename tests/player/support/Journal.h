#pragma once

#include <QStringList>

// One ordered record of what the doubles of a test were asked to do.
struct Journal {
    QStringList entries;
    void add(const QString& entry) { entries << entry; }
    // Entries that start with `prefix`, in order.
    [[nodiscard]] QStringList starting(const QString& prefix) const {
        QStringList found;
        for (const QString& e : entries) {
            if (e.startsWith(prefix)) {
                found << e;
            }
        }
        return found;
    }
};

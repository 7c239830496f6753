#pragma once

#include <QStringList>

#include <initializer_list>

// A list of texts written as UTF-8 literals, for tables of expected entries.
[[nodiscard]] inline QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) {
        list << QString::fromUtf8(t);
    }
    return list;
}

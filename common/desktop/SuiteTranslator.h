#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// A program's texts and Qt's own (dialog buttons, the file dialogs) in the user's language, when
// translations for it exist; otherwise everything stays as written, in English.
class SuiteTranslator {
public:
    // `program`: the name of the program's translations, "velmora" for :/i18n/velmora_de.qm.
    // The shared layer's (:/i18n/suite_de.qm) load beside them.
    SuiteTranslator(const QString& program, const QLocale& locale = QLocale());
    ~SuiteTranslator();
    SuiteTranslator(const SuiteTranslator&) = delete;
    SuiteTranslator& operator=(const SuiteTranslator&) = delete;

    [[nodiscard]] bool ProgramLoaded() const { return m_programLoaded; }
    [[nodiscard]] bool QtLoaded() const { return m_qtLoaded; }
    [[nodiscard]] bool SuiteLoaded() const { return m_suiteLoaded; }

private:
    QTranslator m_qt;
    QTranslator m_suite;
    QTranslator m_program;
    bool m_qtLoaded = false;
    bool m_suiteLoaded = false;
    bool m_programLoaded = false;
};

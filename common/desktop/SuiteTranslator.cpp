#include "common/desktop/SuiteTranslator.h"

#include "common/CommandLineText.h"

#include <QCoreApplication>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

SuiteTranslator::SuiteTranslator(const QString& program, const QLocale& locale) {
    // The texts of common/ a window shows (the code pages' scripts, a run's reasons) come from
    // the command lines' catalogue.
    common::StartCommandLineTexts();
    // The distribution installs Qt's translations beside Qt; the program's are built in.
    m_qtLoaded = m_qt.load(locale, u"qtbase"_s, u"_"_s,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&m_qt);
    m_suiteLoaded = m_suite.load(locale, u"suite"_s, u"_"_s, u":/i18n"_s) &&
                    QCoreApplication::installTranslator(&m_suite);
    m_programLoaded = m_program.load(locale, program, u"_"_s, u":/i18n"_s) &&
                      QCoreApplication::installTranslator(&m_program);
}

SuiteTranslator::~SuiteTranslator() {
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_suite);
    QCoreApplication::removeTranslator(&m_qt);
}

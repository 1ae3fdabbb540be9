#include "checklist/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A translator that lives as long as the application, found by the translator installed last.
void install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void follow_language(const QLocale &locale)
{
    // With no locale chosen (C, POSIX) numbers read as they always did, without grouping.
    if (locale.language() == QLocale::C)
        QLocale::setDefault(QLocale::c());
    // English is the source language and needs only its plural forms ("1 item", "2 items"); it
    // goes in first, beneath the user's language, for any message that language lacks.
    install(QLocale(QLocale::English), QStringLiteral("checklist"), QStringLiteral(":/i18n"));
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(locale, QStringLiteral("checklist"), QStringLiteral(":/i18n"));
}

#pragma once

// The window's command line: --help, --version, --language, and the usage
// for anything else, before the window is made; and the window's language.

#include <QProcessEnvironment>
#include <QStringList>
#include <QTranslator>
#include <optional>

namespace molvane {

// What main returns when the program must end without opening the window:
// 0 after --help or --version, 64 with the usage on stderr for an unknown
// option or an argument. Nothing when the window should open. Qt's own
// options (-platform, -style, ...) are accepted and left to QApplication, so
// main can judge the command line before the window's application exists,
// without a display.
std::optional<int> HandleCommandLine(const QStringList& arguments);

// The CODE of --language CODE, empty without it.
QString RequestedLanguage(const QStringList& arguments);

// The languages to look for a catalogue in, best first: the requested one
// alone, or the locale's (LANGUAGE's colon-separated list, then the first of
// LC_ALL, LC_MESSAGES, LANG), as catalogue codes ("pt_BR"). The C locale
// adds none; empty means English.
QStringList WindowLanguages(const QString& requested, const QProcessEnvironment& environment);

// Installs the window's catalogue for the first of `languages` that has one,
// with Qt's own for the same language, and lays the window out right to left
// when the catalogue says its language is written so. English when none has
// a catalogue. Needs the window's application, which owns what it returns:
// the translators installed, the window's first.
QList<QTranslator*> InstallTranslations(const QStringList& languages);

}  // namespace molvane
